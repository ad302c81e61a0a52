// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The name of the backup kept beside a file: its three-letter extension
// replaced by BAK, each letter in the case of the one it replaces
// ("ZENTROVA.INI" -> "ZENTROVA.BAK", "Zentrova.Ini" -> "Zentrova.Bak").
// Other names get ".BAK" appended, ".bak" when they hold lower-case letters.
// Never the name itself (a file called "X.BAK" is kept as "X.BAK.BAK").
std::string BackupName(std::string_view fileName);
