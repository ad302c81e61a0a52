#pragma once

#include <optional>
#include <string>

#include "app/ini_messages.h"
#include "config/save_result.h"
#include "dialogs/option_index.h"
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

    // Start-up: load the current directory's INI file, or disable the INI
    // commands and leave the missing-file dialog on the desktop.
    void FindIniFile(const std::string& startFile = {});
    void EnterIniPath();
    void BrowseIniFile();

    // Alt+X and Ctrl+S: the safe save of the whole file; true when the file
    // now holds the record. A failure has shown its box.
    bool SaveIniFile();
    // What the save that ended the run did; empty when the run ended
    // without one.
    const std::optional<TSaveResult>& FinalSave() const { return finalSave_; }
    // The line left on the shell after the run: where the settings went, or
    // that the last edits were not saved; "" when there is nothing to say.
    std::string ExitLine() const;
    // The terminal's title: the file and whether it has unsaved changes.
    std::string Title() const;
    const TOptionIndex& Options() const { return options_; }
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
    void CloseMissingIniDialog();
    // The file has just been read: it is what "Änderungen" compares with.
    void KeepAsLoaded();
    // The keys that have no menu item: their commands, while enabled.
    void MapKey(TEvent& event);
    void FindOption();

    TOptionIndex options_;
    TRunState state_;
    TIniMessages messages_;
    std::optional<TSaveResult> finalSave_;
    // The last save of this run that wrote the file.
    std::optional<TSaveResult> lastWritten_;
    bool quitWithoutSaving_ = false;
    // Counts the times the defaults replaced the record, so a read that
    // ended in them keeps no file as loaded.
    unsigned defaultsSet_ = 0;
    std::string shownTitle_;
    TClockView* clock_ = nullptr;
    TMissingIniDialog* missingIniDialog_ = nullptr;
};
