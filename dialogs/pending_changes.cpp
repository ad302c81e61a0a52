// SPDX-License-Identifier: MIT
#include "dialogs/pending_changes.h"

#include "config/ini_check.h"
#include "config/ini_format.h"
#include "config/ini_layout.h"
#include "config/ini_reader.h"
#include "config/key_values.h"
#include "dialogs/option_index.h"
#include "dialogs/pending_changes_rewrites.h"
#include "dialogs/text_window.h"
#include "text/cp437.h"

namespace {
constexpr std::string_view kNoChanges = "Keine Änderungen.";
constexpr std::string_view kNotSavedYet = "Noch nicht gespeichert: ";
// After the dialog's title, for the edits in a dialog that is still open.
constexpr std::string_view kWaitsForOk = ", wartet auf OK";
constexpr std::string_view kRewritten =
    "Beim Speichern neu geschrieben, weil nicht so gelesen, wie sie dastehen:";
constexpr std::string_view kFindings = "Was beim Lesen der Datei anders war:";
}  // namespace

namespace {

// "Label: alt -> neu (Dialog)" for every key line whose value differs, in
// file order; `mark` after the dialog's title.
void AddEdits(const TRunState& state, const TSettings& from, const TSettings& to,
              std::string_view mark, std::vector<std::string>& lines) {
    const std::vector<std::string> before = KeyValues(from);
    const std::vector<std::string> now = KeyValues(to);
    const auto keys = IniKeyLines();
    for (size_t i = 0; i < keys.size() && i < before.size() && i < now.size(); ++i) {
        if (before[i] == now[i])
            continue;
        const TOptionEntry* entry = state.Options.Index().EntryOfKey(i);
        std::string line = entry != nullptr ? entry->Label : Cp437ToUtf8(keys[i].Text.AsWritten());
        line += ": " + before[i] + " -> " + now[i];
        if (entry != nullptr)
            line += " (" + entry->DialogTitle + std::string(mark) + ")";
        lines.push_back(std::move(line));
    }
}

// Reads without a word to the user: the file was read (or was not) when the
// run came to it, and its messages were shown then.
class TQuietUi : public TIniUserInterface {
  public:
    void ShowError(std::string_view /*text*/) override {}
    void ShowInformation(std::string_view /*text*/) override {}
    bool AskConvertVersion(std::string_view /*text*/) override { return true; }
    void UseDefaultIniPath() override {}
};

// What the file on disk holds as the reader reads it: the defaults set over
// an existing file replace that file's lines on the next save.
TSettings ReadOnDisk(const TFileSnapshot& onDisk) {
    TSettings read;
    ClearSettings(read);
    TQuietUi ui;
    ReadIniBytes(ui, read, onDisk.Bytes, "");
    return read;
}

}  // namespace

std::vector<std::string> ChangeLines(const TRunState& state, const TSettings& closed,
                                     const TSettings& shown) {
    std::vector<std::string> lines;
    const bool onDisk = state.OnDisk && state.OnDisk->Exists;
    if (!state.Saved && !onDisk) {
        lines.push_back(std::string(kNotSavedYet) + closed.IniPath);
        return lines;
    }
    const TSettings base = state.Saved ? *state.Saved : ReadOnDisk(*state.OnDisk);
    AddEdits(state, base, closed, {}, lines);
    AddEdits(state, closed, shown, kWaitsForOk, lines);
    if (onDisk && (state.OnDiskRewritten || !state.Saved)) {
        const std::vector<std::string> rewritten =
            RewrittenLines(state.OnDisk->Bytes, FormatIniFile(base));
        if (!rewritten.empty()) {
            if (!lines.empty())
                lines.emplace_back();
            lines.emplace_back(kRewritten);
            lines.insert(lines.end(), rewritten.begin(), rewritten.end());
        }
    }
    if (lines.empty())
        lines.emplace_back(kNoChanges);
    const std::vector<TIniFinding> findings =
        state.OnDisk ? CheckIniBytes(state.OnDisk->Bytes, false) : std::vector<TIniFinding>();
    if (!findings.empty()) {
        lines.emplace_back();
        lines.emplace_back(kFindings);
    }
    for (const TIniFinding& f : findings)
        lines.push_back(f.Line ? "Zeile " + std::to_string(*f.Line) + ": " + f.Text : f.Text);
    return lines;
}

void ShowChanges(TGroup& desktop, const TRunState& state, const TSettings& closed,
                 const TSettings& shown) {
    ShowTextWindow(desktop, "Änderungen", ChangeLines(state, closed, shown));
}

void SettleFile(TRunState& state, TFileSnapshot onDisk, std::optional<TSettings> saved) {
    state.OnDiskRewritten = saved && FormatIniFile(*saved) != onDisk.Bytes;
    state.OnDisk = std::move(onDisk);
    state.Saved = std::move(saved);
}
