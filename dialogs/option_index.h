// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_table.h"
#include "dialogs/option_entry.h"
#include "dialogs/option_index_owner.h"

// Every option that the dialogs behind the roots edit, in the order of the
// file, walked from the dialog tables: a new control or dialog is found
// without being listed here.
class TOptionIndex {
  public:
    explicit TOptionIndex(const std::vector<TOptionRoot>& roots);

    const std::vector<TOptionEntry>& Entries() const { return entries_; }
    // The entries whose key, label or help text holds every word of the
    // query (each word in any of them), as indexes into Entries(): first
    // those whose label begins with the first word and holds every word,
    // then those whose label holds every word, then those whose label and
    // key do, then the rest; in file order within each.
    std::vector<size_t> Find(std::string_view query) const;
    void Find(std::string_view query, std::vector<size_t>& out) const;
    // The entry of the key line at this place of IniKeyLines(), or nullptr
    // when no dialog edits it.
    const TOptionEntry* EntryOfKey(size_t keyIndex) const;

  private:
    void Walk(const TDialogTable& table, const TOptionDialogDef* optionDialog,
              const std::string& title, const std::string& path,
              const std::vector<uint16_t>& commands,
              const std::vector<const TDialogTable*>& tables);
    void Add(TOptionEntry entry);

    std::vector<TOptionEntry> entries_;
    // The help texts, folded, each once: a comment block explains the whole
    // run of key lines below it, and is searched once per key.
    std::vector<std::string> helps_;
    std::vector<const char*> helpStarts_;  // where each begins in the layout
};

// A title as plain text: hot-key marks, a closing "..." and trailing blanks
// removed.
std::string PlainTitle(std::string_view title);
