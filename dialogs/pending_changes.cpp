// SPDX-License-Identifier: MIT
#include "dialogs/pending_changes.h"

#include "config/address_rules.h"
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

// An address or range typed in an open dialog, which its OK checks: what
// the OK stores of it and whether it takes it. Empty when the line holds no
// typed text (the toggle emptied it, or it is as the dialog found it).
struct TTyped {
    std::string Text;  // as typed (UTF-8)
    std::string Stored;
    bool Accepted = false;
};
std::optional<TTyped> TypedAddress(const TIniLine& key, const TSettings& from,
                                   const TSettings& to) {
    const bool port = key.Kind == TLineKind::ComAddress || key.Kind == TLineKind::LptAddress;
    if (!port && key.Kind != TLineKind::DumpRange)
        return std::nullopt;
    const std::string& text = key.Field.Of(to);
    if (text.empty() || text == key.Field.Of(from))
        return std::nullopt;
    if (port) {
        TPortRule rule = ApplyPortRule(text);
        return TTyped{Cp437ToUtf8(text), Cp437ToUtf8(rule.Stored), rule.Accepted};
    }
    const TDumpRule rule = ApplyDumpRule(text);
    return TTyped{Cp437ToUtf8(text), Cp437ToUtf8(rule.Stored), rule.Result == 0};
}

// "Label: alt -> neu (Dialog)" for every key line whose value differs, in
// file order; `mark` after the dialog's title. With `typed`, an address
// line shows what its open dialog holds, and says so when its OK will
// refuse it.
void AddEdits(const TRunState& state, const TSettings& from, const TSettings& to,
              std::string_view mark, bool typed, std::vector<std::string>& lines) {
    const std::vector<std::string> before = KeyValues(from);
    const std::vector<std::string> now = KeyValues(to);
    const auto keys = IniKeyLines();
    for (size_t i = 0; i < keys.size() && i < before.size() && i < now.size(); ++i) {
        const std::optional<TTyped> address =
            typed ? TypedAddress(keys[i], from, to) : std::nullopt;
        std::string value = now[i];
        std::string refused;
        if (address && address->Accepted) {
            value = address->Stored;
        } else if (address) {
            value = address->Text;
            refused = "; OK weist „" + address->Text + "“ ab und setzt " + address->Stored;
        }
        if (before[i] == value)
            continue;
        const TOptionEntry* entry = state.Options.Index().EntryOfKey(i);
        std::string line = entry != nullptr ? entry->Label : Cp437ToUtf8(keys[i].Text.AsWritten());
        line += ": " + before[i] + " -> " + value;
        if (entry != nullptr)
            line += " (" + entry->DialogTitle + std::string(mark) + refused + ")";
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
    AddEdits(state, base, closed, {}, false, lines);
    AddEdits(state, closed, shown, kWaitsForOk, true, lines);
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
