// SPDX-License-Identifier: MIT
#include "tui/filedialog/file_info_pane.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "text/utf8.h"
#include "tui/core/colors.h"

namespace {

// Cells a UTF-8 text takes when drawn display-safe: one per sequence.
std::string_view TailFitting(std::string_view s, int cells) {
    // Holds the byte offset at which each sequence starts, so the cut below cannot fall inside a
    // character.
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); i += Utf8SequenceLength(s, i)) starts.push_back(i);
    if (static_cast<int>(starts.size()) <= cells || cells <= 0)
        return s;
    // With 5 sequences and 3 cells this starts at starts[2], dropping the first two and keeping
    // the end of the path.
    return s.substr(starts[starts.size() - static_cast<size_t>(cells)]);
}

}  // namespace

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) {}

// Does not look the current entry up again; SetEntry() has to follow for the second row to match
// the new directory.
void TFileInfoPane::SetDirectory(std::string directory, std::string wildcard) {
    directory_ = std::move(directory);
    wildcard_ = std::move(wildcard);
    DrawView();
}

// Looks the entry up once and keeps the result, so drawing does not touch the file system. size_
// and mtime_ have meaning only while found_ is true, and may otherwise be left from an earlier
// entry.
void TFileInfoPane::SetEntry(const TFileEntry* entry) {
    hasEntry_ = entry != nullptr;
    found_ = false;
    if (hasEntry_) {
        entry_ = *entry;
        struct stat st {};
        const std::string path = directory_ + entry_.Name;
        if (stat(path.c_str(), &st) == 0) {
            found_ = true;
            size_ = static_cast<uint64_t>(st.st_size);
            mtime_ = st.st_mtime;
        }
    } else {
        entry_ = TFileEntry{};
    }
    DrawView();
}

std::string TFileInfoPane::Details() const {
    if (!hasEntry_)
        return {};
    // Tested before found_, so a directory gets its label even if the lookup failed.
    if (entry_.IsDirectory)
        return "Verzeichnis";
    if (!found_)
        return {};
    std::tm tm{};
    localtime_r(&mtime_, &tm);
    char buf[64];
    // tm_mon counts from 0 and tm_year from 1900. A file of 1234 bytes changed on 5 March 2024 at
    // 09:07 gives "1234  05.03.2024  09:07".
    std::snprintf(buf, sizeof buf, "%llu  %02d.%02d.%04d  %02d:%02d",
                  static_cast<unsigned long long>(size_), tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min);
    return buf;
}

void TFileInfoPane::Draw(TCanvas& canvas) {
    const int width = Size().X;
    canvas.Fill(GetExtent(), U' ', Colors::InfoPane);
    // Leaves one blank cell at each side.
    const int inner = width - 2;
    if (inner <= 0)
        return;
    const std::string where = directory_ + wildcard_;
    canvas.Text(1, 0, TailFitting(where, inner), Colors::InfoPane, inner);
    if (!hasEntry_ || Size().Y < 2)
        return;
    const std::string details = Details();
    const int detailCells = static_cast<int>(details.size());  // ASCII only
    // Keeps two blank cells between name and details: with inner 40 and details of 23 cells, the
    // name gets 15 (cells 1 to 15) and the details start at cell 18.
    const int nameCells = details.empty() ? inner : inner - detailCells - 2;
    if (nameCells > 0)
        canvas.Text(1, 1, entry_.Name, Colors::InfoPane, nameCells);
    if (!details.empty() && detailCells <= inner)
        canvas.Text(1 + inner - detailCells, 1, details, Colors::InfoPane);
}
