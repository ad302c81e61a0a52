// SPDX-License-Identifier: MIT
#include "dialogs/option_index.h"

#include <algorithm>
#include <array>

#include "config/option_help.h"
#include "dialogs/option_dialog_def.h"
#include "dialogs/option_help_window.h"
#include "dialogs/table_dialog.h"
#include "text/cp437.h"
#include "text/search_text.h"

namespace {

// The label row that follows a control names it on the screen.
std::string LabelAfter(const TDialogTable& table, size_t row) {
    // Only the row directly after the control counts. Without a label there the result is empty,
    // and Add falls back to the key.
    if (row + 1 < table.size() && table[row + 1].Kind == TRowKind::Label)
        return PlainTitle(table[row + 1].Text);
    return {};
}

// The blank-separated words of a folded query; at most 64, which is more
// than a search line holds.
std::vector<std::string_view> Words(std::string_view query) {
    // The words are views into the query, so the caller's string must outlive them.
    std::vector<std::string_view> words;
    size_t i = 0;
    // The limit matches the 64 bits of the masks in WordsIn; further words are ignored.
    while (i < query.size() && words.size() < 64) {
        while (i < query.size() && (query[i] == ' ' || query[i] == '\t')) ++i;
        size_t end = i;
        while (end < query.size() && query[end] != ' ' && query[end] != '\t') ++end;
        // Trailing blanks leave end equal to i. An empty word must not be stored, as it would be
        // found in every text.
        if (end > i)
            words.push_back(query.substr(i, end - i));
        i = end;
    }
    return words;
}

// Bit k set: word k is in the text.
uint64_t WordsIn(std::string_view text, const std::vector<std::string_view>& words,
                 uint64_t skip = 0) {
    // Words marked in skip are neither searched nor reported, so the caller has to combine the
    // result with its earlier mask. Of three words, finding the first and the third gives binary
    // 101, which is 5.
    uint64_t found = 0;
    for (size_t k = 0; k < words.size(); ++k)
        if ((skip >> k & 1) == 0 && text.find(words[k]) != std::string_view::npos)
            found |= uint64_t{1} << k;
    return found;
}

}  // namespace

std::string PlainTitle(std::string_view title) {
    std::string plain;
    for (char c : title)
        if (c != '~')
            plain.push_back(c);
    // The dots go before the blanks, so that "~P~nP ..." becomes "PnP ...", then "PnP " and
    // finally "PnP".
    if (plain.ends_with("..."))
        plain.resize(plain.size() - 3);
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

// Collects the entries in dialog order, sorts them into file order and then numbers them; the
// numbering needs the sorted order.
TOptionIndex::TOptionIndex(const std::vector<TOptionRoot>& roots) {
    for (const TOptionRoot& root : roots)
        if (root.Def != nullptr) {
            const TTableDialogDef& def = root.Def();
            // The entries keep pointers to the tables, so the definitions must outlive the index.
            // Commands and tables both start with one element and grow together in Walk.
            Walk(def.Controls, nullptr, def.Title, root.Name, {root.Command}, {&def.Controls});
        }
    // Address order is file order only while IniLayout() keeps its lines in one contiguous block.
    std::sort(entries_.begin(), entries_.end(),
              [](const TOptionEntry& a, const TOptionEntry& b) { return a.Line < b.Line; });
    // IniKeyLines() holds the key lines in layout order: count those above.
    size_t keys = 0;
    // Both sequences are in file order, so one pass is enough. For a header followed by two key
    // lines, the entries get 0 and 1; entries sharing a line get the same number.
    auto next = entries_.begin();
    for (const TIniLine& line : IniLayout()) {
        for (; next != entries_.end() && next->Line == &line; ++next) next->KeyIndex = keys;
        if (line.Kind != TLineKind::Header && line.Kind != TLineKind::Comment &&
            line.Kind != TLineKind::Empty)
            ++keys;
    }
}

// Goes depth first through the opener buttons, carrying the route so far. The recursion ends at
// tables without openers, so dialogs must not open each other in a circle.
void TOptionIndex::Walk(const TDialogTable& table, const TOptionDialogDef* optionDialog,
                        const std::string& title, const std::string& path,
                        const std::vector<uint16_t>& commands,
                        const std::vector<const TDialogTable*>& tables) {
    for (size_t r = 0; r < table.size(); ++r) {
        const TControlRow& row = table[r];
        // Holds what all options of this row share; a cluster copies it for each box, the other
        // controls fill it in directly.
        TOptionEntry entry{.Path = path,
                           .DialogTitle = title,
                           .Commands = commands,
                           .Dialog = &table,
                           .Tables = tables,
                           .OptionDialog = optionDialog,
                           .Row = r};
        switch (row.Kind) {
            case TRowKind::CheckBoxes:
                for (size_t k = 0; k < row.Items.size(); ++k) {
                    TOptionEntry box = entry;
                    // The box's position in the cluster selects its yes/no line, and it is kept as
                    // Item so that the box can be found again.
                    box.Line = OptionLineOf(row, static_cast<int>(k));
                    box.Label = PlainTitle(row.Items[k]);
                    box.Item = static_cast<int>(k);
                    Add(std::move(box));
                }
                break;
            case TRowKind::RadioButtons:
                // Radio buttons other than the screen modes have no line, and Add then drops the
                // entry.
                entry.Line = OptionLineOf(row, 0);
                entry.Label = LabelAfter(table, r);
                Add(std::move(entry));
                break;
            case TRowKind::InputLine:
                entry.Line = OptionLineOf(row, 0);
                entry.Label = LabelAfter(table, r);
                Add(std::move(entry));
                break;
            case TRowKind::Button:
                // Buttons that open no option dialog lead to no further options.
                if (row.Opens != nullptr) {
                    // The route is copied, not extended in place, so the rows after this button
                    // keep the shorter one.
                    std::vector<uint16_t> deeper = commands;
                    deeper.push_back(row.Command);
                    const TOptionDialogDef& def = row.Opens();
                    std::vector<const TDialogTable*> way = tables;
                    way.push_back(&def.Controls);
                    Walk(def.Controls, &def, def.Title, path + " > " + PlainTitle(row.Text), deeper,
                         way);
                }
                break;
            case TRowKind::Label:
            case TRowKind::ToggleButton:
            case TRowKind::StaticText:
            case TRowKind::FrameText:
                break;
        }
    }
}

// Completes an entry with its texts and stores it. Controls without a key line in the file are
// left out of the index.
void TOptionIndex::Add(TOptionEntry entry) {
    if (entry.Line == nullptr)
        return;
    entry.Key = Cp437ToUtf8(entry.Line->Text.AsWritten());
    // A control without a label of its own (the screen modes) is named by
    // its key, without the dots that pad keys in the file.
    if (entry.Label.empty()) {
        entry.Label = entry.Key;
        while (!entry.Label.empty() && entry.Label.back() == '.') entry.Label.pop_back();
    }
    // Folded once here, so a search only has to fold the query.
    entry.FoldedLabel = FoldForSearch(entry.Label);
    entry.FoldedKey = FoldForSearch(entry.Key);
    const std::vector<std::string_view> help = OptionHelp(entry.Line);
    entry.Help = TOptionEntry::kNoHelp;
    if (!help.empty()) {
        std::string_view first = help.front();
        while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
        while (!first.empty() && first.back() == ' ') first.remove_suffix(1);
        entry.FirstHelpLine = Cp437ToUtf8(first);
        // Lines explained by the same comment block are recognised by the address where its first
        // line begins, without comparing texts.
        const auto known = std::find(helpStarts_.begin(), helpStarts_.end(), help.front().data());
        // For a new text this equals the current size, which is the index push_back gives it
        // below. It is taken first because push_back may invalidate the iterator.
        entry.Help = static_cast<size_t>(known - helpStarts_.begin());
        if (known == helpStarts_.end()) {
            std::string text;
            // The line break keeps the last word of one line from running into the first word of
            // the next.
            for (std::string_view line : help) text += Cp437ToUtf8(line) + '\n';
            helps_.push_back(FoldForSearch(text));
            helpStarts_.push_back(help.front().data());
        }
    }
    entries_.push_back(std::move(entry));
}

std::vector<size_t> TOptionIndex::Find(std::string_view query) const {
    std::vector<size_t> found;
    Find(query, found);
    return found;
}

void TOptionIndex::Find(std::string_view query, std::vector<size_t>& out) const {
    // Earlier hits are dropped, so a caller can pass the same vector for each query.
    out.clear();
    // Must stay alive to the end of the search, because the words point into it.
    const std::string folded = FoldForSearch(query);
    const std::vector<std::string_view> words = Words(folded);
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. Three words give 7; an
    // empty query gives 0, which every entry meets, so all are listed with rank 0.
    const uint64_t all = words.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << words.size()) - 1;
    // Each help text is searched once here, however many entries share it.
    std::vector<uint64_t> inHelp(helps_.size());
    for (size_t h = 0; h < helps_.size(); ++h) inHelp[h] = WordsIn(helps_[h], words);
    // The rank of each hit: the label begins with the first word and holds
    // the rest, the label holds every word, the label and the key do, the
    // help text is needed.
    std::array<std::vector<size_t>, 4> ranked;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const TOptionEntry& e = entries_[i];
        const uint64_t label = WordsIn(e.FoldedLabel, words);
        // Only words missing from the label are looked up in the key. With two words, one in the
        // label and one in the key, label is 1 and named is 3, so the entry gets rank 2.
        const uint64_t named = label | WordsIn(e.FoldedKey, words, label);
        const uint64_t help = e.Help == TOptionEntry::kNoHelp ? 0 : inHelp[e.Help];
        if ((named | help) != all)
            continue;
        size_t rank = 3;
        if (label == all)
            rank = words.empty() || e.FoldedLabel.starts_with(words.front()) ? 0 : 1;
        else if (named == all)
            rank = 2;
        ranked[rank].push_back(i);
    }
    // Entries were visited in file order, so each rank keeps that order.
    for (const std::vector<size_t>& hits : ranked) out.insert(out.end(), hits.begin(), hits.end());
}

// When several entries share a key line, the first one is returned.
const TOptionEntry* TOptionIndex::EntryOfKey(size_t keyIndex) const {
    for (const TOptionEntry& e : entries_)
        if (e.KeyIndex == keyIndex)
            return &e;
    return nullptr;
}

// The owner lives with the index it makes: the run state holds one, and
// only this unit needs to know what an index is made of.
TOptionIndexOwner::TOptionIndexOwner() = default;
// Only stores the roots; the dialog tables are not walked until Index() is first called.
TOptionIndexOwner::TOptionIndexOwner(std::vector<TOptionRoot> roots) : roots_(std::move(roots)) {}
TOptionIndexOwner::TOptionIndexOwner(TOptionIndexOwner&&) noexcept = default;
TOptionIndexOwner& TOptionIndexOwner::operator=(TOptionIndexOwner&&) noexcept = default;
// Defined here because destroying the index through its unique_ptr needs the complete type.
TOptionIndexOwner::~TOptionIndexOwner() = default;

// Builds the index on the first call and returns the same object afterwards, so pointers to its
// entries stay valid while the owner keeps it.
const TOptionIndex& TOptionIndexOwner::Index() const {
    if (!index_)
        index_ = std::make_unique<TOptionIndex>(roots_);
    return *index_;
}
