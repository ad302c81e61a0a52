// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/ini_layout.h"

// How the reader sorts the lines of a file, shared by the reader and by the
// check that tells the user what the reader made of each line.

// The byte-order mark some editors put before UTF-8 text.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// Where the version stands in the header line, and where an address line's
// value starts, wherever its key stands.
inline constexpr size_t kVersionStart = 44;
inline constexpr size_t kVersionLength = 4;
inline constexpr size_t kAddressValueStart = 16;

// The rest of a line from `from` on; empty when the line is shorter.
inline std::string_view LineRest(std::string_view line, size_t from) {
    return from < line.size() ? line.substr(from) : std::string_view();
}

// The header is recognised by its mark anywhere in the line, as it stands.
inline bool IsHeaderLine(std::string_view line) {
    return line.find(kHeaderMark) != std::string_view::npos;
}
inline std::string_view HeaderVersion(std::string_view line) {
    return LineRest(line, kVersionStart).substr(0, kVersionLength);
}

// Empty lines and lines that start with ";" or a blank are never read.
inline bool IsCommentLine(std::string_view line) {
    return line.empty() || line[0] == ';' || line[0] == ' ';
}

// A key line as the reader tests it against the layout.
struct TKeyLineMatch {
    std::string_view Text;   // the line in CP437 (converted when it was UTF-8)
    std::string_view Upper;  // UpperCaseGerman of Text
    bool Converted = false;  // read as UTF-8
    // Positions in IniKeyLines() of every key the line matches, in file order.
    std::span<const uint16_t> Hits() const { return {hits_.data(), count_}; }

  private:
    friend class TKeyLineMatcher;
    std::array<uint16_t, 8> hits_{};
    size_t count_ = 0;
};

// Matches the key lines of one file, in order. A line that matches no key as
// it stands but does when its bytes are read as UTF-8 is taken converted; an
// editor that saved the file as UTF-8 made it so. Once the file has shown
// itself to be UTF-8 so, a key line with a byte outside ASCII (a file name)
// is taken converted as well.
class TKeyLineMatcher {
  public:
    // A line that is neither the header nor a comment. The result points
    // into `line` and into the matcher, valid until the next call.
    const TKeyLineMatch& Match(std::string_view line);

    bool ReadAsUtf8() const { return utf8_; }
    void MarkUtf8() { utf8_ = true; }

  private:
    TKeyLineMatch match_;
    std::string upper_;  // kept between lines, so no line allocates
    std::string converted_;
    std::string upperConverted_;
    bool utf8_ = false;
};
