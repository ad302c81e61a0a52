#pragma once

#include <string>
#include <vector>

#include "config/settings.h"

// The value of every key line as the writer writes it, converted to UTF-8,
// in the order of IniKeyLines(). Taken from the writer's own output, so what
// the command line shows is what a save puts into the file.
std::vector<std::string> KeyValues(const TSettings& s);
