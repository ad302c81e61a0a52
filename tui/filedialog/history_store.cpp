// SPDX-License-Identifier: MIT
#include "tui/filedialog/history_store.h"

#include <algorithm>

// Keeps each id's list free of duplicates and empty texts by removing an equal entry before
// inserting at the front, then cutting the tail.
void THistoryStore::Add(uint8_t id, std::string_view text) {
    if (text.empty())
        return;
    auto& list = lists_[id];
    auto it = std::find(list.begin(), list.end(), text);
    if (it != list.end())
        list.erase(it);
    list.insert(list.begin(), std::string(text));
    if (list.size() > kMaxEntries)
        list.resize(kMaxEntries);
}

void THistoryStore::Clear() {
    for (auto& list : lists_) list.clear();
}

THistoryStore& ProcessHistory() {
    // Built on the first call; every caller shares this one instance.
    static THistoryStore store;
    return store;
}
