// SPDX-License-Identifier: MIT
#include "tui/filedialog/file_dialog.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "os/current_directory.h"
#include "tui/controls/msgbox.h"
#include "tui/core/commands.h"
#include "tui/core/program.h"
#include "tui/filedialog/directory_reader.h"
#include "tui/filedialog/file_info_pane.h"
#include "tui/filedialog/file_input_line.h"
#include "tui/filedialog/file_list.h"
#include "tui/filedialog/file_name_check.h"
#include "tui/filedialog/history.h"
#include "tui/filedialog/wildcard.h"

namespace {

// Without a current directory (it was removed) the root is listed.
std::string DirectoryToList() {
    std::string dir = CurrentDirectory();
    if (dir.empty() || dir.front() != '/')
        dir = "/";
    // The trailing slash lets entry names be appended directly: "/home/a" becomes "/home/a/",
    // while "/" stays as it is.
    if (dir.back() != '/')
        dir.push_back('/');
    return dir;
}

}  // namespace

// Takes the current directory once, so a later change of it does not move the dialog. Nothing is
// listed here: the part pointers stay null until SetParts(), and ReadDirectory() fills the list
// after that.
TFileDialog::TFileDialog(const TRect& bounds, std::string title, std::string_view wildcard,
                         uint16_t openCommand)
    : TDialog(bounds, std::move(title)),
      wildcard_(wildcard),
      directory_(DirectoryToList()),
      openCommand_(openCommand) {
    Options |= ofCentered;
    Flags |= wfClose;
}

void TFileDialog::SetParts(TFileInputLine* nameField, TFileList* fileList,
                           TFileInfoPane* infoPane) {
    // Must be set before NameHistories() runs, which compares each history's link with nameField_.
    // A history inserted after this call keeps its own RecordOnPress setting.
    nameField_ = nameField;
    fileList_ = fileList;
    infoPane_ = infoPane;
    // Only an accepted name is worth keeping, not whatever the field held
    // when some button was pressed.
    for (THistory* h : NameHistories()) h->RecordOnPress = false;
    if (fileList_ != nullptr) {
        // Both callbacks capture this, so the list must not call them once the dialog is gone.
        fileList_->OnFocused = [this](const TFileEntry* e) { FileFocused(e); };
        fileList_->OnChosen = [this](const TFileEntry* e) { FileChosen(e); };
    }
}

// Searches the children on each call, so the histories need not be handed over with SetParts().
// Those linked to another field are left out, and without a name field the result is empty.
std::vector<THistory*> TFileDialog::NameHistories() const {
    std::vector<THistory*> out;
    for (TView* v : Children()) {
        auto* h = dynamic_cast<THistory*>(v);
        if (h != nullptr && nameField_ != nullptr && h->Link() == nameField_)
            out.push_back(h);
    }
    return out;
}

// Without a program there is nowhere to show a box and the text is dropped; ReadDirectory() keeps
// its too-many warning for Execute() in that case.
void TFileDialog::ShowError(std::string_view text) {
    if (TProgram* program = Program())
        MessageBox(*program, text, mfError | mfOKButton);
}

bool TFileDialog::ReadDirectory() {
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide.
    TDirectoryListing listing = ::ReadDirectory(directory_, wildcard_, MaxEntries);
    // Returns before any state is touched, so the old list stays on show. Without a program the
    // method carries on with the listing it got and returns false only at the end.
    if (listing.Status == TReadStatus::Unreadable && Program() != nullptr) {
        ShowError(kInvalidDirectory);
        return false;
    }
    listed_ = true;
    listedDirectory_ = directory_;
    listedWildcard_ = wildcard_;
    // The pane builds the path it looks up from its own directory, so it needs the new directory
    // before it is given an entry of the new list.
    if (infoPane_ != nullptr)
        infoPane_->SetDirectory(directory_, wildcard_);
    if (fileList_ != nullptr)
        fileList_->SetEntries(std::move(listing.Entries));
    // For an empty list this passes null, which clears the entry of the previous directory.
    if (infoPane_ != nullptr && fileList_ != nullptr)
        infoPane_->SetEntry(fileList_->FocusedEntry());
    // A cut list is still shown and still counts as success.
    if (listing.Status == TReadStatus::TooMany) {
        if (Program() != nullptr)
            ShowError(kTooManyFiles);
        else
            warnPending_ = true;
    }
    return listing.Status != TReadStatus::Unreadable;
}

void TFileDialog::SetFileName(std::string_view name) {
    if (nameField_ == nullptr)
        return;
    const size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (HasWildcard(last)) {
        TNameCheck check = CheckFileName(name, directory_, wildcard_);
        if (check.Kind == TNameKind::ChangeWildcard) {
            directory_ = check.Directory;
            wildcard_ = check.Wildcard;
            // The same directory and pattern are not read twice, but the name field is still
            // filled and focused below.
            if (!listed_ || listedDirectory_ != directory_ || listedWildcard_ != wildcard_)
                ReadDirectory();
            nameField_->SetText(wildcard_);
            nameField_->SelectAll(true);
            nameField_->Focus();
            return;
        }
    }
    // A pattern that fails the check, for instance because its directory cannot be read, also ends
    // up here as typed.
    nameField_->SetText(std::string(name));
}

void TFileDialog::FileFocused(const TFileEntry* entry) {
    // Only a move made in the list itself shows in the name field; a new
    // listing leaves what the user typed there.
    if (entry != nullptr && nameField_ != nullptr && fileList_ != nullptr &&
        fileList_->GetState(sfFocused))
        nameField_->ShowEntry(*entry, wildcard_);
    if (infoPane_ != nullptr)
        infoPane_->SetEntry(entry);
}

void TFileDialog::FileChosen(const TFileEntry* entry) {
    if (entry == nullptr || nameField_ == nullptr)
        return;
    // The chosen entry is taken by its real name: a '*' or '?' in it is part
    // of the name here, not a pattern.
    TNameCheck check;
    if (entry->IsDirectory) {
        nameField_->SetText(entry->Name + "/" + wildcard_);
        check = CheckFileName(entry->Name + "/", directory_, wildcard_);
    } else {
        // Skips CheckFileName(), so no extension is added and no other letter case is tried for a
        // name that came from the listing.
        check.Kind = TNameKind::File;
        check.Path = directory_ + entry->Name;
    }
    Apply(check);
}

bool TFileDialog::OpenName() {
    if (nameField_ == nullptr)
        return false;
    return Apply(CheckFileName(nameField_->Text(), directory_, wildcard_));
}

// Returns true only when the dialog was ended. It uses nameField_ without a test because
// FileChosen() and OpenName() return early when it is null.
bool TFileDialog::Apply(const TNameCheck& check) {
    switch (check.Kind) {
        case TNameKind::InvalidName:
            ShowError(kInvalidFileName);
            return false;
        case TNameKind::InvalidDirectory:
            ShowError(kInvalidDirectory);
            return false;
        case TNameKind::ChangeDirectory:
        case TNameKind::ChangeWildcard: {
            // ReadDirectory() works on the members, so the new values go in first and these copies
            // bring the old ones back if it fails. The members then match the list still on show.
            const std::string oldDirectory = directory_;
            const std::string oldWildcard = wildcard_;
            directory_ = check.Directory;
            if (check.Kind == TNameKind::ChangeWildcard)
                wildcard_ = check.Wildcard;
            if (!ReadDirectory()) {
                directory_ = oldDirectory;
                wildcard_ = oldWildcard;
                return false;
            }
            nameField_->SetText(wildcard_);
            nameField_->SelectAll(true);
            nameField_->DrawView();
            // False although the listing worked, because the dialog stays open.
            return false;
        }
        case TNameKind::File:
            break;
    }
    fileName_ = check.Path;
    // The history keeps the full path, so it is found again from anywhere.
    nameField_->SetText(fileName_);
    for (THistory* h : NameHistories()) h->Record();
    EndModal(openCommand_);
    return true;
}

uint16_t TFileDialog::Execute() {
    if (warnPending_) {
        // Cleared before the box is shown, so running the dialog again does not repeat the
        // warning.
        warnPending_ = false;
        ShowError(kTooManyFiles);
    }
    return TDialog::Execute();
}

void TFileDialog::HandleEvent(TEvent& event) {
    if (event.What == evCommand && event.Message.Command == openCommand_) {
        // The command is used up here whether or not the name is accepted. The base class does not
        // see it, and only an accepted name in Apply() ends the dialog.
        ClearEvent(event);
        OpenName();
        return;
    }
    TDialog::HandleEvent(event);
}

uint16_t ExecFileDialog(TProgram& app, std::unique_ptr<TFileDialog> dialog, std::string& fileName) {
    if (dialog == nullptr)
        return cmCancel;
    // Loaded before the dialog runs, so a pattern is already listed when it opens.
    dialog->SetFileName(fileName);
    const auto run = app.ExecDialog(std::move(dialog));
    // The name is still empty if some other command ended the dialog before a file was accepted;
    // the caller's string then keeps its value.
    if (run.Command != cmCancel && !run.Dialog->FileName().empty())
        fileName = run.Dialog->FileName();
    return run.Command;
}
