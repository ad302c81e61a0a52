// SPDX-License-Identifier: MIT
#include "text/shown_input.h"

#include <cstdio>

#include "text/cp437.h"
#include "text/utf8.h"

namespace {

// Turns outside text into a form that is fit for messages. EscapeControls and ShownInput walk
// UTF-8 one sequence at a time through AppendShown, while QuotedFileText walks CP437 bytes and
// converts the runs between control bytes. HasNoControls applies the same tests as AppendShown, so
// the two must change together.
bool IsControl(char32_t ch) {
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

// One sequence of `utf8` at `i`: appends its shown form, returns its length.
size_t AppendShown(std::string& out, std::string_view utf8, size_t i) {
    const size_t n = Utf8SequenceLength(utf8, i);
    const std::string_view seq = utf8.substr(i, n);
    const auto first = static_cast<unsigned char>(seq.front());
    char escape[12];
    if (n == 1 && first >= 0x80) {
        std::snprintf(escape, sizeof escape, "\\x%02X", first);  // not UTF-8
        out += escape;
    } else if (const char32_t ch = Utf8CodePoint(seq); IsControl(ch)) {
        std::snprintf(escape, sizeof escape, ch < 0x80 ? "\\x%02X" : "\\u%04X",
                      static_cast<unsigned>(ch));
        out += escape;
    } else {
        out += seq;
    }
    return n;
}

}  // namespace

std::string EscapeControls(std::string_view utf8) {
    if (HasNoControls(utf8)) {
        return std::string(utf8);
    }
    std::string out;
    out.reserve(utf8.size() + 8);
    for (size_t i = 0; i < utf8.size();) {
        i += AppendShown(out, utf8, i);
    }
    return out;
}

std::string ShownInput(std::string_view utf8, size_t maxChars) {
    std::string out;
    size_t i = 0;
    // An escape counts as one character here, so the result can be longer than maxChars.
    for (size_t shown = 0; i < utf8.size() && shown < maxChars; ++shown) {
        i += AppendShown(out, utf8, i);
    }
    if (i < utf8.size()) {
        out += "\u2026";
    }
    return out;
}

bool HasNoControls(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = Utf8SequenceLength(utf8, i);
        const std::string_view seq = utf8.substr(i, n);
        if ((n == 1 && static_cast<unsigned char>(seq.front()) >= 0x80) ||
            IsControl(Utf8CodePoint(seq))) {
            return false;
        }
        i += n;
    }
    return true;
}

std::string QuotedFileText(std::string_view cp437, size_t maxBytes) {
    // Must be noted before the next line shortens the view.
    const bool cut = cp437.size() > maxBytes;
    cp437 = cp437.substr(0, maxBytes);
    std::string out = "\u201E";
    // Start of the run not yet converted. For "ab", tab, "cd" the tab at 2 flushes "ab" and moves
    // this to 3, and the tail "cd" is converted after the loop.
    size_t plain = 0;
    for (size_t i = 0; i < cp437.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp437[i]);
        if (byte >= 0x20) {
            continue;
        }
        out += Cp437ToUtf8(cp437.substr(plain, i - plain));
        if (byte == '\t') {
            out += "\\t";
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        }
        plain = i + 1;
    }
    out += Cp437ToUtf8(cp437.substr(plain));
    return out + (cut ? "\u2026\u201C" : "\u201C");
}
