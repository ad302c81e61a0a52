// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "config/settings.h"
#include "config/value_codec.h"  // the value texts the file is made of

// The bytes of the INI file for a record: CP437, every line ended by CR LF.
std::string FormatIniFile(const TSettings& s);
