// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tui/core/dialog.h"

class TFileInputLine;
class TFileList;
class TFileInfoPane;
class THistory;
struct TFileEntry;
struct TNameCheck;
class TProgram;

// A dialog for choosing a file. It lists a directory with a wildcard and
// keeps both; the directory is absolute and ends with "/". The derived
// dialog inserts the parts (name field, file list, information pane and
// whatever else it wants) in its own layout, hands them over with
// SetParts() and then calls ReadDirectory().
//
// The open command (the open button, Enter on the default button, Enter or
// a double click in the list) checks the name field: a directory or a
// wildcard is listed and the dialog stays open; a name that cannot be used
// gives a message box; any other name ends the dialog with the open command
// and FileName() holds its full path, which is also recorded in the
// history. Esc, the cancel button and the close icon end with cmCancel.
class TFileDialog : public TDialog {
  public:
    // No limit of its own: only running out of memory cuts a list.
    static constexpr size_t kDefaultMaxEntries = SIZE_MAX;

    TFileDialog(const TRect& bounds, std::string title, std::string_view wildcard,
                uint16_t openCommand);

    const std::string& Wildcard() const { return wildcard_; }
    const std::string& Directory() const { return directory_; }
    uint16_t OpenCommand() const { return openCommand_; }
    TFileInputLine* NameField() const { return nameField_; }
    TFileList* FileList() const { return fileList_; }
    TFileInfoPane* InfoPane() const { return infoPane_; }

    // Lists the dialog's directory with its wildcard. Gives "Zu viele
    // Dateien." when the list had to be cut (at once when the dialog runs,
    // else when it starts running); keeps the old list and gives "Invalid
    // drive or directory." when the directory cannot be read while running.
    bool ReadDirectory();
    // Loads a name: with a wildcard in it the dialog lists with that pattern
    // (and its directory, when one is given) and the name field gets the
    // focus; any other name is put into the name field as it is.
    void SetFileName(std::string_view name);
    // The full path of the accepted name; empty before a name is accepted.
    const std::string& FileName() const { return fileName_; }

    // Runs the name check as the open command does; true when the dialog
    // ended (a file name was accepted).
    bool OpenName();

    uint16_t Execute() override;
    void HandleEvent(TEvent& event) override;

    // Entries listed at most before the list is cut with a warning (a
    // smaller figure stands in for a full memory in tests).
    size_t MaxEntries = kDefaultMaxEntries;

    static constexpr std::string_view kInvalidFileName = "Invalid file name.";
    static constexpr std::string_view kInvalidDirectory = "Invalid drive or directory.";
    static constexpr std::string_view kTooManyFiles = "Zu viele Dateien.";

  protected:
    void SetParts(TFileInputLine* nameField, TFileList* fileList, TFileInfoPane* infoPane);

  private:
    // Lists, warns or ends the dialog as the checked name asks.
    bool Apply(const TNameCheck& check);
    std::vector<THistory*> NameHistories() const;
    void ShowError(std::string_view text);
    void FileFocused(const TFileEntry* entry);
    void FileChosen(const TFileEntry* entry);

    std::string wildcard_;
    std::string directory_;
    std::string fileName_;
    uint16_t openCommand_;
    TFileInputLine* nameField_ = nullptr;
    TFileList* fileList_ = nullptr;
    TFileInfoPane* infoPane_ = nullptr;
    bool warnPending_ = false;
    // What the list shows, so that loading the same pattern again (as the
    // dialog's data does right after the constructor listed it) does not
    // read the directory a second time.
    std::string listedDirectory_;
    std::string listedWildcard_;
    bool listed_ = false;
};

// Loads `fileName` into the dialog, runs it modally on the program's
// desktop, stores the chosen full path back into `fileName` unless it ended
// with cmCancel, deletes the dialog and returns the command that ended it.
uint16_t ExecFileDialog(TProgram& app, std::unique_ptr<TFileDialog> dialog, std::string& fileName);
