// SPDX-License-Identifier: MIT
#include "dialogs/pending_changes_rewrites.h"

#include <algorithm>
#include <optional>
#include <string>

#include "text/cp437.h"
#include "text/shown_input.h"

namespace {

constexpr char kCtrlZ = '\x1A';
// Beyond this many cells of the comparison table the lines are paired by
// their place: a file that large is no INI file the writer wrote.
constexpr size_t kMaxTable = 4'000'000;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// A line longer than this is shown with its start only: the reader reads no
// more of it.
constexpr size_t kShownMax = 255;

struct TLine {
    std::string_view Text;  // code page 437
    bool CrLf = false;      // ended by CR LF, as the writer ends every line
    bool Recoded = false;   // Text was converted from the file's UTF-8
};

// CR LF, CR and LF each end a line; Ctrl+Z ends the file, as for the reader.
std::vector<TLine> SplitLines(std::string_view bytes, size_t& afterCtrlZ) {
    afterCtrlZ = 0;
    if (const size_t z = bytes.find(kCtrlZ); z != std::string_view::npos) {
        afterCtrlZ = bytes.size() - z;
        bytes = bytes.substr(0, z);
    }
    std::vector<TLine> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back({bytes.substr(pos), false});
            break;
        }
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        lines.push_back({bytes.substr(pos, end - pos), crLf});
        pos = end + (crLf ? 2 : 1);
    }
    return lines;
}

std::string Quoted(std::string_view cp437) {
    return QuotedFileText(cp437, kShownMax);
}

std::string Zeile(size_t index) {
    return "Zeile " + std::to_string(index + 1);
}

// The longest common run of lines by their text, as pairs of places; the
// lines outside it differ.
std::vector<std::pair<size_t, size_t>> Common(const std::vector<TLine>& a,
                                              const std::vector<TLine>& b) {
    std::vector<std::pair<size_t, size_t>> pairs;
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head].Text == b[head].Text) {
        pairs.emplace_back(head, head);
        ++head;
    }
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail].Text == b[b.size() - 1 - tail].Text)
        ++tail;
    const size_t n = a.size() - head - tail;
    const size_t m = b.size() - head - tail;
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMaxTable) {
        // lengths[i][j]: the longest common run of a[head+i..] and b[head+j..].
        std::vector<unsigned> lengths((n + 1) * (m + 1), 0);
        const auto at = [&](size_t i, size_t j) -> unsigned& { return lengths[i * (m + 1) + j]; };
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                at(i, j) = a[head + i].Text == b[head + j].Text
                               ? at(i + 1, j + 1) + 1
                               : std::max(at(i + 1, j), at(i, j + 1));
        size_t i = 0;
        size_t j = 0;
        while (i < n && j < m) {
            if (a[head + i].Text == b[head + j].Text) {
                pairs.emplace_back(head + i, head + j);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (size_t k = tail; k-- > 0;) pairs.emplace_back(a.size() - 1 - k, b.size() - 1 - k);
    return pairs;
}

}  // namespace

std::vector<std::string> RewrittenLines(std::string_view onDisk, std::string_view written) {
    // A file that begins with the UTF-8 mark is read as UTF-8 and written in
    // code page 437: its lines are compared, and shown, by their characters.
    const bool utf8 = onDisk.starts_with(kUtf8Bom);
    if (utf8)
        onDisk.remove_prefix(kUtf8Bom.size());
    size_t afterCtrlZ = 0;
    std::vector<TLine> before = SplitLines(onDisk, afterCtrlZ);
    std::vector<std::string> converted;
    if (utf8) {
        converted.reserve(before.size());
        for (TLine& line : before) {
            const std::optional<std::string> cp437 = Utf8ToCp437(line.Text);
            if (!cp437 || *cp437 == line.Text)
                continue;
            converted.push_back(*cp437);
            line.Text = converted.back();
            line.Recoded = true;
        }
    }
    size_t none = 0;
    const std::vector<TLine> after = SplitLines(written, none);
    std::vector<std::string> out;
    size_t lineEnds = 0;
    size_t recoded = 0;
    size_t i = 0;
    size_t j = 0;
    // Between two common lines: the file's lines there are written as the
    // writer's, one for one, and the rest dropped or added.
    const auto differing = [&](size_t toI, size_t toJ) {
        for (; i < toI && j < toJ; ++i, ++j)
            out.push_back(Zeile(i) + ": " + Quoted(before[i].Text) + " -> " +
                          Quoted(after[j].Text));
        for (; i < toI; ++i) out.push_back(Zeile(i) + ": " + Quoted(before[i].Text) + " entfällt");
        for (; j < toJ; ++j)
            out.push_back((i == 0 ? std::string("vor Zeile 1") : "nach " + Zeile(i - 1)) +
                          " neu: " + Quoted(after[j].Text));
    };
    for (const auto& [a, b] : Common(before, after)) {
        differing(a, b);
        if (!before[a].CrLf)
            ++lineEnds;
        if (before[a].Recoded)
            ++recoded;
        i = a + 1;
        j = b + 1;
    }
    differing(before.size(), after.size());
    if (utf8)
        out.emplace_back("Die UTF-8-Kennung am Dateianfang entfällt");
    if (recoded > 0)
        out.push_back(std::to_string(recoded) + (recoded == 1 ? " Zeile wird" : " Zeilen werden") +
                      " in Codepage 437 statt in UTF-8 geschrieben");
    if (lineEnds > 0)
        out.push_back(std::to_string(lineEnds) +
                      (lineEnds == 1 ? " Zeile bekommt" : " Zeilen bekommen") +
                      " das Zeilenende CR LF");
    if (afterCtrlZ == 1)
        out.emplace_back("Strg+Z am Ende entfällt");
    else if (afterCtrlZ > 1)
        out.push_back("Strg+Z und die " + std::to_string(afterCtrlZ - 1) +
                      " Bytes danach entfallen");
    return out;
}
