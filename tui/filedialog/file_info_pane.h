// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "tui/core/view.h"
#include "tui/filedialog/file_entry.h"

// Two rows under a file list. The first shows the listed directory with the
// wildcard (its end, when it is too long). The second shows the focused
// entry: its name, and at the right "Verzeichnis" for a directory, or the
// size in bytes, the date (dd.mm.yyyy) and the time (hh:mm) of the last
// change for a file. A file that has vanished since the listing shows its
// name alone.
class TFileInfoPane : public TView {
  public:
    explicit TFileInfoPane(const TRect& bounds);

    void SetDirectory(std::string directory, std::string wildcard);
    // nullptr: nothing focused (empty list).
    void SetEntry(const TFileEntry* entry);

    // What the second row shows, for tests and for whoever draws it elsewhere.
    bool HasEntry() const { return hasEntry_; }
    const std::string& Name() const { return entry_.Name; }
    // Empty when the entry could not be looked up.
    std::string Details() const;

    void Draw(TCanvas& canvas) override;

  private:
    std::string directory_;
    std::string wildcard_;
    TFileEntry entry_;
    bool hasEntry_ = false;
    bool found_ = false;
    uint64_t size_ = 0;
    std::time_t mtime_ = 0;
};
