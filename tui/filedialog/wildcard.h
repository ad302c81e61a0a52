#pragma once

#include <string_view>

// File-name patterns in the DOS manner: '*' stands for any run of characters,
// '?' for exactly one. Letters match without regard to case (ASCII and the
// Latin-1 letters, so "*.INI" lists "zentrova.ini" and "ä" matches "Ä").
// "NAME.*" also takes "NAME" without extension, so "*.*" lists every file.
// Names are UTF-8; a malformed byte counts as one character of its own.
bool MatchWildcard(std::string_view pattern, std::string_view name);
// Whether a name is a pattern rather than the name of one file.
bool HasWildcard(std::string_view name);
// The extension a pattern gives a name typed without one: ".INI" for "*.INI";
// empty when the pattern has no plain extension ("*", "*.*", "*.I?I").
std::string_view WildcardExtension(std::string_view pattern);
