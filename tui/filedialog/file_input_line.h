// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "tui/controls/input_line.h"
#include "tui/filedialog/file_entry.h"

// The name field of a file dialog: a UTF-8 input line long enough for any
// path. While it does not have the focus it shows the entry focused in the
// file list; a directory is shown with the wildcard behind it, so that
// choosing it lists that directory.
class TFileInputLine : public TInputLine {
  public:
    static constexpr size_t kMaxPath = 4096;
    explicit TFileInputLine(const TRect& bounds, size_t maxChars = kMaxPath);

    void ShowEntry(const TFileEntry& entry, std::string_view wildcard);
};
