// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "config/settings.h"

// The value of every key line as the writer writes it, converted to UTF-8,
// in the order of IniKeyLines(). The writer writes each line's value with the
// same ValueText, so what the command line shows is what a save puts into
// the file.
std::vector<std::string> KeyValues(const TSettings& s);
