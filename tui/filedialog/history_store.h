// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Earlier entries of input lines, kept per history id (0 to 255) for as long
// as the store lives. The newest entry comes first; an entry given again
// moves to the front instead of being listed twice.
class THistoryStore {
  public:
    // Entries kept per id; the oldest fall out.
    static constexpr size_t kMaxEntries = 20;

    void Add(uint8_t id, std::string_view text);
    const std::vector<std::string>& Entries(uint8_t id) const { return lists_[id]; }
    void Clear();

  private:
    std::array<std::vector<std::string>, 256> lists_;
};

// The store that history views use unless given another: it lives for the
// whole run of the process, so a dialog built again offers what an earlier
// one recorded. It holds only data and knows nothing of any terminal.
THistoryStore& ProcessHistory();
