// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

// File-name patterns in the DOS manner: '*' stands for any run of characters,
// '?' for exactly one. Letters match without regard to case (ASCII and the
// Latin-1 letters, so "*.INI" lists "zentrova.ini" and "ä" matches "Ä").
// "NAME.*" also takes "NAME" without extension, so "*.*" lists every file.
// Names are UTF-8; a malformed byte counts as one character of its own.
bool MatchWildcard(std::string_view pattern, std::string_view name);

// A pattern prepared once for matching many names (a directory listing):
// the names are read in place, nothing is built per name.
class TWildcard {
  public:
    explicit TWildcard(std::string_view pattern);
    bool Matches(std::string_view name) const;

  private:
    std::u32string folded_;  // the pattern's characters, case folded
    // For "NAME.*": the pattern without ".*", which also takes a name
    // without any dot.
    std::unique_ptr<TWildcard> withoutDotStar_;
    // For "*" and a plain ASCII ending ("*.INI"): that ending, folded; a
    // name matches when its last bytes are it.
    std::string asciiSuffix_;
    bool suffixOnly_ = false;
};

// Whether a name is a pattern rather than the name of one file.
bool HasWildcard(std::string_view name);
// The extension a pattern gives a name typed without one: ".INI" for "*.INI";
// empty when the pattern has no plain extension ("*", "*.*", "*.I?I").
std::string_view WildcardExtension(std::string_view pattern);
