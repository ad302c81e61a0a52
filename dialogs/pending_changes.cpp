// SPDX-License-Identifier: MIT
#include "dialogs/pending_changes.h"

#include "config/ini_check.h"
#include "config/ini_format.h"
#include "config/ini_layout.h"
#include "config/key_values.h"
#include "dialogs/option_index.h"
#include "dialogs/text_window.h"
#include "text/cp437.h"

namespace {
constexpr std::string_view kNoChanges = "Keine Änderungen.";
constexpr std::string_view kNotSavedYet = "Noch nicht gespeichert: ";
}  // namespace

std::vector<std::string> ChangeLines(const TRunState& state, const TSettings& record) {
    std::vector<std::string> lines;
    if (!state.Saved) {
        lines.push_back(std::string(kNotSavedYet) + record.IniPath);
        return lines;
    }
    const std::vector<std::string> before = KeyValues(*state.Saved);
    const std::vector<std::string> now = KeyValues(record);
    const auto keys = IniKeyLines();
    for (size_t i = 0; i < keys.size() && i < before.size() && i < now.size(); ++i) {
        if (before[i] == now[i])
            continue;
        const TOptionEntry* entry = state.Options.Index().EntryOfKey(i);
        std::string line = entry != nullptr ? entry->Label : Cp437ToUtf8(keys[i].Text.AsWritten);
        line += ": " + before[i] + " -> " + now[i];
        if (entry != nullptr)
            line += " (" + entry->DialogTitle + ")";
        lines.push_back(std::move(line));
    }
    if (lines.empty())
        lines.emplace_back(kNoChanges);
    const std::vector<TIniFinding> findings =
        state.OnDisk ? CheckIniBytes(state.OnDisk->Bytes, false) : std::vector<TIniFinding>();
    if (!findings.empty())
        lines.emplace_back();
    for (const TIniFinding& f : findings)
        lines.push_back(f.Line ? "Zeile " + std::to_string(*f.Line) + ": " + f.Text : f.Text);
    return lines;
}

void ShowChanges(TGroup& desktop, const TRunState& state, const TSettings& record) {
    ShowTextWindow(desktop, "Änderungen", ChangeLines(state, record));
}

void SettleFile(TRunState& state, TFileSnapshot onDisk, std::optional<TSettings> saved) {
    state.OnDiskRewritten = saved && FormatIniFile(*saved) != onDisk.Bytes;
    state.OnDisk = std::move(onDisk);
    state.Saved = std::move(saved);
}
