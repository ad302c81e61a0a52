// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "config/ini_io.h"
#include "config/ini_line_reader.h"

// True when the upper-cased line is the upper-cased key followed by "=JA",
// "=J", "=YES" or "=Y" (IsNoLine: "=NEIN", "=NO", "=N"), as whole texts.
bool IsYesLine(std::string_view upperLine, std::string_view upperKey);
bool IsNoLine(std::string_view upperLine, std::string_view upperKey);

// The reading loop of ReadIniFile on any byte source, after the record was
// cleared and the file opened. `iniPath` only names the file in messages.
TReadResult ReadIniLines(TIniUserInterface& ui, TSettings& s, TByteSource& source,
                         std::string_view iniPath);
// The same on a whole file in memory, without copying a line.
TReadResult ReadIniBytes(TIniUserInterface& ui, TSettings& s, std::string_view bytes,
                         std::string_view iniPath);
