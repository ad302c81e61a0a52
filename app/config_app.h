// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ini_messages.h"
#include "app/message_fit.h"
#include "config/save_result.h"
#include "dialogs/run_state.h"
#include "tui/controls/clock_view.h"
#include "tui/core/program.h"

class TMissingIniDialog;

// The application: menu bar, status line, clock, the command dispatch, and
// finding the INI file while it is constructed (so the program is fully
// drawable before any of the reader's message boxes shows up).
class TConfigApp : public TProgram {
  public:
    // startFile: the file named on the command line, taken as if typed into
    // "Pfad eintragen"; empty for the start-up search.
    TConfigApp(TDisplay& display, TInputSource& input, TClockView::TTimeSource now = nullptr,
               std::string startFile = {});
    ~TConfigApp() override;

    void HandleEvent(TEvent& event) override;
    void Idle() override;
    std::unique_ptr<TView> InitMenuBar(TRect r) override;
    std::unique_ptr<TView> InitStatusLine(TRect r) override;

    // Commands 100 to 103 need a settled INI path and are switched together.
    void EnableIniCommands();
    void DisableIniCommands();
    // Points IniPath at the current directory's file and tells the user it
    // still has to be saved; optionally closes the missing-file dialog.
    void UseDefaultIniPath(bool closeMissingDialog);
    void ExitWithoutSaving();
    void ShowAbout();
    // The one save of the editor (Alt+X, and any other key that saves): writes
    // the record under the writers' lock; when the file was changed on disk
    // since it was read or last saved, asks first. True when the file now
    // holds the record, or when there were no edits to write over a newer
    // file (LastSave() says which); false after a failure (its box shown) or
    // "Nein" to the question: the edits stay for another try.
    bool SaveIniFile();
    const std::optional<TSaveResult>& LastSave() const { return lastSave_; }

    // Start-up: load the current directory's INI file, or disable the INI
    // commands and leave the missing-file dialog on the desktop.
    void FindIniFile(const std::string& startFile = {});
    void EnterIniPath();
    void BrowseIniFile();

    // What the save that ended the run did; empty when the run ended
    // without one.
    const std::optional<TSaveResult>& FinalSave() const { return finalSave_; }
    // The line left on the shell after the run: where the settings went, or
    // that the last edits were not saved; "" when there is nothing to say.
    // A line longer than `cells` shortens its paths in their middle.
    std::string ExitLine(size_t cells = static_cast<size_t>(-1)) const;
    // A save of this run could not remove its journal: the run ends with its
    // own exit code.
    bool JournalLeft() const { return journalLeft_; }
    // The terminal's title: the file and whether it has unsaved changes.
    std::string Title() const;
    // The file as it was loaded or last saved.
    const std::optional<TFileSnapshot>& OnDisk() const { return state_.OnDisk; }
    // The record and the toggle flags of this run, edited by the dialogs.
    TRunState& State() { return state_; }
    const TRunState& State() const { return state_; }
    TClockView* Clock() const { return clock_; }
    TMissingIniDialog* MissingIniDialog() const { return missingIniDialog_; }

  private:
    // While the terminal is too small for the window in front, the status
    // line names the size it needs.
    void ShowSizeHint();
    // The file at path has passed the readability test: settle it and load it.
    void LoadIniFile(std::string path);
    // Reads the record from IniPath and remembers what the file held.
    void ReadSettledIniFile();
    void CloseMissingIniDialog();
    // "/", the search's second key: a character, so no status key.
    void MapKey(TEvent& event);
    void FindOption();
    std::vector<TMessageLine> SaveExitLines() const;

    TRunState state_;
    TIniMessages messages_;
    std::optional<TSaveResult> finalSave_;
    std::optional<TSaveResult> lastSave_;
    // The last save of this run that wrote the file.
    std::optional<TSaveResult> lastWritten_;
    bool quitWithoutSaving_ = false;
    unsigned pathMoves_ = 0;
    std::string shownTitle_;
    TMessageLine saveNote_;
    // Said on the shell before the save's line: files mended on the way.
    std::vector<TMessageLine> exitNotes_;
    bool journalLeft_ = false;
    TClockView* clock_ = nullptr;
    TMissingIniDialog* missingIniDialog_ = nullptr;
};
