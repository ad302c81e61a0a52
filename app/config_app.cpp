// SPDX-License-Identifier: MIT
#include "app/config_app.h"

#include <algorithm>

#include "app/about_box.h"
#include "app/commands.h"
#include "app/enter_path_dialog.h"
#include "app/ini_file_dialog.h"
#include "app/menus.h"
#include "app/missing_ini_dialog.h"
#include "app/option_roots.h"
#include "app/save_report.h"
#include "config/in_place_journal.h"
#include "config/ini_format.h"
#include "config/ini_location.h"
#include "config/ini_messages.h"
#include "config/settings.h"
#include "dialogs/analysis_selection.h"
#include "dialogs/commands.h"
#include "dialogs/file_paths.h"
#include "dialogs/option_dialog.h"
#include "dialogs/option_search.h"
#include "dialogs/pending_changes.h"
#include "dialogs/report_menu.h"
#include "os/current_directory.h"
#include "os/regular_file.h"
#include "tui/controls/menu.h"
#include "tui/controls/msgbox.h"
#include "tui/controls/status_line.h"
#include "tui/core/desktop.h"
#include "tui/core/dialog.h"
#include "tui/core/keys.h"
#include "tui/core/window.h"
#include "tui/filedialog/file_dialog.h"

TConfigApp::TConfigApp(TDisplay& display, TInputSource& input, TClockView::TTimeSource now,
                       std::string startFile)
    : TProgram(display, input), messages_(*this, [this] { UseDefaultIniPath(false); }) {
    state_.Options = TOptionIndexOwner(OptionRoots());
    InitScreen();
    // The right end of the menu-bar row at any width: (71, 0, 80, 1) at 80.
    const int width = Size().X;
    clock_ = Insert(std::make_unique<TClockView>(TRect(width - 9, 0, width, 1), std::move(now)));
    if (const auto* bar = dynamic_cast<const TMenuBar*>(MenuBar()))
        clock_->KeepRightOf(bar->TitleStarts().back());
    clock_->Update();
    FindIniFile(startFile);
}

TConfigApp::~TConfigApp() {
    Destroy(clock_);
    clock_ = nullptr;
    // Gone before the framework's destructor takes the desktop down, while
    // its callback can still reach this object.
    CloseMissingIniDialog();
}

std::unique_ptr<TView> TConfigApp::InitMenuBar(TRect r) {
    r.B.Y = r.A.Y + 1;
    return std::make_unique<TMenuBar>(r, ConfigMenus());
}

std::unique_ptr<TView> TConfigApp::InitStatusLine(TRect r) {
    r.A.Y = r.B.Y - 1;
    return std::make_unique<TStatusLine>(r, ConfigStatusDefs());
}

void TConfigApp::Idle() {
    if (clock_ != nullptr)
        clock_->Update();
    ShowSizeHint();
    if (std::string title = Title(); title != shownTitle_) {
        Display().SetTitle(title);
        shownTitle_ = std::move(title);
    }
    TProgram::Idle();
}

std::string TConfigApp::Title() const {
    const std::string& path = state_.Record.IniPath;
    if (path.empty())
        return "ZUX";
    // Asked on every idle call: while no dialog is open, the record is all
    // there is, and the dialogs' code stays out of the editor's start.
    const TGroup* desktop = Desktop();
    const bool dialogOpen =
        desktop != nullptr &&
        std::any_of(desktop->Children().begin(), desktop->Children().end(),
                    [](const TView* v) { return dynamic_cast<const TDialog*>(v) != nullptr; });
    const TSettings closed =
        dialogOpen ? RecordOfClosedDialogs(*desktop, state_.Record) : state_.Record;
    return "ZUX - " + path + (HasUnsavedChanges(state_, closed) ? " *" : "");
}

namespace {

// The cells of a status-line hint: a blank stays at each end.
size_t HintCells(const TStatusLine& status) {
    return static_cast<size_t>(std::max(1, status.Size().X - 2));
}

}  // namespace

void TConfigApp::ShowSizeHint() {
    auto* status = dynamic_cast<TStatusLine*>(StatusLine());
    if (status == nullptr || Desktop() == nullptr)
        return;
    // The window in front is the last one drawn; a dialog cut off by a small
    // terminal has its buttons out of reach, so say what size it needs.
    const TWindow* front = nullptr;
    for (const TView* view : Desktop()->Children())
        if (view->GetState(sfVisible))
            if (const auto* window = dynamic_cast<const TWindow*>(view))
                front = window;
    std::string hint;
    if (front != nullptr) {
        const TPoint need = front->Size();
        const TPoint room = Desktop()->Size();
        if (need.X > room.X || need.Y > room.Y)
            hint = "Fenster zu klein: " + std::to_string(need.X) + "x" +
                   std::to_string(need.Y + Size().Y - room.Y) + " nötig";
    }
    // Ctrl+S says where the file went until the next key.
    status->SetHint(hint.empty() ? FitLine(saveNote_, HintCells(*status)) : std::move(hint));
}

void TConfigApp::MapKey(TEvent& event) {
    if (event.What != evKeyDown)
        return;
    const TKeyEvent& key = event.KeyDown;
    uint16_t command = 0;
    if (key.CharCode == U'/' && key.Modifiers == 0)
        command = cmFindOption;
    if (command != 0 && CommandEnabled(command))
        event = TEvent::Command(command);
}

void TConfigApp::HandleEvent(TEvent& event) {
    if ((event.What & (evKeyboard | evMouseDown)) != 0)
        saveNote_.clear();
    TProgram::HandleEvent(event);
    MapKey(event);
    if (event.What == evCommand) {
        switch (event.Message.Command) {
            case cmAnalysisOptions:
                RunAnalysisSelection(*this, state_);
                break;
            case cmFilePaths:
                RunFilePathsDialog(*this, state_);
                break;
            case cmReportOptions:
                RunReportSelection(*this, state_);
                break;
            case cmSaveAndExit:
                // A failed save has shown its box; the edits stay so that the
                // user can mend the cause and save again.
                if (SaveIniFile()) {
                    finalSave_ = lastSave_;
                    PutEvent(TEvent::Command(cmQuit));
                }
                break;
            case cmSave:
                if (SaveIniFile() && lastSave_) {
                    const std::vector<TMessageLine> report = SaveReport(*lastSave_);
                    saveNote_ = report.empty() ? TMessageLine() : report.front();
                }
                break;
            case cmFindOption:
                FindOption();
                break;
            case cmShowChanges:
                if (Desktop() != nullptr)
                    ShowChanges(*Desktop(), state_, state_.Record, state_.Record);
                break;
            case cmExitWithoutSaving:
                ExitWithoutSaving();
                break;
            case cmAbout:
                ShowAbout();
                break;
            case cmBrowseIni:
                BrowseIniFile();
                break;
            case cmEnterIniPath:
                EnterIniPath();
                break;
            case cmCreateIni:
                // SetDefaults adds bits to some words, so the edits made after
                // an earlier "INI-Datei neu erstellen..." must go first.
                ClearSettings(state_.Record);
                SetDefaults(state_.Record);
                UseDefaultIniPath(true);
                break;
            case cmRecreateIni:
                ClearSettings(state_.Record);
                SetDefaults(state_.Record);
                UseDefaultIniPath(false);
                break;
            default:
                break;
        }
    }
    ClearEvent(event);
}

// Saving, the search and the changes need a file as much as the menus do.
void TConfigApp::EnableIniCommands() {
    EnableCommands({cmAnalysisOptions, cmFilePaths, cmReportOptions, cmSaveAndExit, cmSave,
                    cmFindOption, cmShowChanges});
}

void TConfigApp::DisableIniCommands() {
    DisableCommands({cmAnalysisOptions, cmFilePaths, cmReportOptions, cmSaveAndExit, cmSave,
                     cmFindOption, cmShowChanges});
}

namespace {

// While a save waits for another writer, the clock goes on and the status
// line says what for; the next idle call puts the usual hint back.
class TRedrawWhileWaiting : public TLockWaiter {
  public:
    explicit TRedrawWhileWaiting(TConfigApp& app) : app_(app) {}
    void Waiting(const std::string& file) override {
        if (app_.Clock() != nullptr)
            app_.Clock()->Update();
        if (auto* status = dynamic_cast<TStatusLine*>(app_.StatusLine()))
            status->SetHint(FitLine(::Waiting(file), HintCells(*status)));
        app_.Redraw();
    }

  private:
    TConfigApp& app_;
};

}  // namespace

bool TConfigApp::SaveIniFile() {
    const TSettings& record = state_.Record;
    const bool edited = HasEdits(state_, record);
    std::optional<TFileSnapshot> expected = state_.OnDisk;
    for (;;) {
        TSaveResult saved;
        TMendReport mend;
        {
            // Held for the check and the write only: never while a box
            // waits for the user, which would stop every other writer.
            TRedrawWhileWaiting waiting(*this);
            const TSaveLock lock(record.IniPath, kSaveLockWait, &waiting);
            TFileSystem fs;
            if (lock.Ok())
                mend = MendTornFile(fs, lock.Target());
            if (mend.Outcome != TMendReport::TOutcome::Failed)
                saved =
                    WriteIniFileLocked(lock, messages_, record, expected ? &*expected : nullptr);
        }
        if (mend.Mended())
            exitNotes_.push_back(Mended(record.IniPath, mend.Journal));
        if (mend.Outcome == TMendReport::TOutcome::Failed) {
            messages_.ShowError(MendFailedMessage(mend.Journal, mend.Reason));
            return false;
        }
        journalLeft_ = !saved.JournalLeft.empty();
        if (saved.Outcome == TSaveOutcome::ChangedOnDisk) {
            if (!edited && saved.Found.Exists) {
                // Nothing of ours to write over the newer file.
                lastSave_ = std::move(saved);
                return true;
            }
            if (!messages_.AskOverwriteChanged(saved)) {
                return false;
            }
            // The version the user was told of goes to the backup; one that
            // came after the question is asked about again.
            expected = std::move(saved.Found);
            continue;
        }
        if (!saved) {
            return false;
        }
        SettleFile(state_, saved.Left, record);
        if (saved.Outcome == TSaveOutcome::Written)
            lastWritten_ = saved;
        lastSave_ = std::move(saved);
        return true;
    }
}

std::string TConfigApp::ExitLine(size_t cells) const {
    std::vector<TMessageLine> lines = exitNotes_;
    const std::vector<TMessageLine> save = SaveExitLines();
    lines.insert(lines.end(), save.begin(), save.end());
    std::string out;
    for (const TMessageLine& line : lines) out += FitLine(line, cells) + "\n";
    return out;
}

std::vector<TMessageLine> TConfigApp::SaveExitLines() const {
    // A Ctrl+S earlier in the run wrote the file and the save that ended it
    // found nothing more to write: the shell hears of the write.
    if (quitWithoutSaving_) {
        if (lastWritten_ && !HasUnsavedChanges(state_, state_.Record))
            return SaveReport(*lastWritten_);
        if (state_.Record.IniPath.empty())
            return {};
        return {NotSaved(state_.Record.IniPath)};
    }
    if (!finalSave_)
        return {};
    if (finalSave_->Outcome == TSaveOutcome::Unchanged && lastWritten_)
        return SaveReport(*lastWritten_);
    return SaveReport(*finalSave_);
}

void TConfigApp::FindOption() {
    if (Desktop() == nullptr)
        return;
    const TOptionEntry* entry =
        RunOptionSearch(*Desktop(), state_.Options.Index(), state_.Record, state_.Record, nullptr);
    if (entry != nullptr)
        OpenOption(*this, *entry, nullptr);
}

void TConfigApp::UseDefaultIniPath(bool closeMissingDialog) {
    // Kept as the system names it: an upper-cased path would be another
    // directory on a case-sensitive file system.
    state_.Record.IniPath = JoinIniPath(CurrentDirectory(), DefaultIniEntry());
    // Whatever is there now is what the first save may replace.
    SettleFile(state_, SnapshotOf(state_.Record.IniPath), std::nullopt);
    ++pathMoves_;
    EnableIniCommands();
    if (closeMissingDialog)
        CloseMissingIniDialog();
    MessageBox(*this, "Standardwerte wurden gesetzt, die Datei muß aber noch abgespeichert werden.",
               mfInformation | mfOKButton);
}

void TConfigApp::ExitWithoutSaving() {
    if (MessageBox(*this, "Beenden ohne Änderungen zu speichern ?",
                   mfConfirmation | mfYesButton | mfNoButton) == cmYes) {
        quitWithoutSaving_ = true;
        PutEvent(TEvent::Command(cmQuit));
    }
}

void TConfigApp::ShowAbout() {
    ShowAboutBox(*this);
}

void TConfigApp::FindIniFile(const std::string& startFile) {
    if (!startFile.empty() && IsReadableFile(startFile)) {
        LoadIniFile(startFile);
        return;
    }
    std::string entry = startFile.empty() ? FindReadableIniEntry() : std::string();
    if (!entry.empty()) {
        state_.Record.IniPath = JoinIniPath(CurrentDirectory(), entry);
        ReadSettledIniFile();
        return;
    }
    DisableIniCommands();
    missingIniDialog_ =
        InsertWindow(std::make_unique<TMissingIniDialog>([this] { missingIniDialog_ = nullptr; }));
    if (!startFile.empty())
        messages_.ShowFileError("Datei ", startFile, " existiert nicht!");
}

void TConfigApp::EnterIniPath() {
    std::string typedPath;
    if (!AskIniPath(*this, typedPath))
        return;
    if (!IsReadableFile(typedPath)) {
        messages_.ShowFileError("Datei ", typedPath, " existiert nicht!");
        return;
    }
    LoadIniFile(std::move(typedPath));
}

void TConfigApp::BrowseIniFile() {
    std::string fileName = "*.INI";
    uint16_t result =
        ExecFileDialog(*this,
                       std::make_unique<TIniFileDialog>("*.INI", "Konfigurationsdatei wählen",
                                                        "Datei~n~ame:", 100),
                       fileName);
    if (result == cmCancel)
        return;
    if (!IsReadableFile(fileName)) {
        messages_.ShowFileError("Fehler beim Öffnen der Datei ", fileName, "");
        return;
    }
    LoadIniFile(std::move(fileName));
}

void TConfigApp::LoadIniFile(std::string path) {
    // The path stays exactly as given: on Linux another case or a cut path
    // would be another file, and the save would go there.
    state_.Record.IniPath = std::move(path);
    EnableIniCommands();
    CloseMissingIniDialog();
    ReadSettledIniFile();
}

void TConfigApp::ReadSettledIniFile() {
    const unsigned movesBefore = pathMoves_;
    TFileSnapshot seen;
    const TReadResult result = ReadIniFile(messages_, state_.Record, &seen);
    // A file of another version converted moves the path on: then the
    // snapshot of the new path stands.
    if (pathMoves_ == movesBefore)
        SettleFile(state_, std::move(seen), state_.Record);
    if (result == TReadResult::Quit)
        PutEvent(TEvent::Command(cmQuit));
}

void TConfigApp::CloseMissingIniDialog() {
    if (missingIniDialog_ != nullptr && Desktop() != nullptr)
        Desktop()->Destroy(missingIniDialog_);
    missingIniDialog_ = nullptr;
}
