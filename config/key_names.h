// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "config/ini_layout.h"

// Keys as the command line names them: the key as written before "=", in
// UTF-8, in any letter case (the reader's German upper-casing), with or
// without the dots that pad it.

// The key of a key line without its padding dots, in UTF-8 ("Mainboard",
// "DATEINAME10", "Dump angepasst").
std::string KeyLabel(const TIniLine& line);
// The key as written, in UTF-8 ("Mainboard......").
std::string KeyAsWritten(const TIniLine& line);

struct TKeyMatch {
    std::optional<size_t> Index;  // into IniKeyLines()
    std::string Nearest;          // when not found: a close key's label, or ""
};

TKeyMatch FindKey(std::string_view utf8Name);
// The same for a name in code page 437, as a file holds it.
TKeyMatch FindKeyCp437(std::string_view cp437Name);

// "unbekannter Schlüssel „NAME“", with the close key when there is one.
std::string UnknownKeyText(std::string_view utf8Name, const TKeyMatch& match);
