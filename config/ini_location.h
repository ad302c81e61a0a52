// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Where the INI file is when no path is given: the start-up lookup that the
// editor and the command line share.

// The INI file's name as the analysis program expects it.
inline constexpr std::string_view kIniFileName = "ZENTROVA.INI";

// dir + name with exactly one "/" between them: the root "/" gives
// "/ZENTROVA.INI". An unknown directory ("") leaves the name relative.
std::string JoinIniPath(std::string_view dir, std::string_view name);

// Which entry of the current directory the INI file is. The exact name comes
// first; else a readable regular file whose name equals it regardless of
// ASCII case (copies from FAT disks are often "zentrova.ini"), the first in
// byte order if there are several. "" when there is none.
std::string FindReadableIniEntry();

// The name a newly created INI file gets in the current directory: an
// existing case-variant regular file when there is no entry of the exact
// name (so a save replaces that file instead of adding a second one), else
// the exact name.
std::string DefaultIniEntry();
