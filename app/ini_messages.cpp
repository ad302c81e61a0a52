// SPDX-License-Identifier: MIT
#include "app/ini_messages.h"

#include "app/path_in_box.h"
#include "config/backup_name.h"
#include "config/link_guard.h"
#include "tui/core/desktop.h"
#include "tui/core/program.h"

#include "tui/controls/msgbox.h"
#include "tui/core/commands.h"

// Puts the INI code's messages and questions into message boxes of the program, which is held by
// reference and so must outlive this object. A text that names a path is put together from the
// words before it, the path and the words after it, and the path is first shortened to the room
// those words leave. A question counts as agreed only when its box returns cmYes; every other
// result is a no. The callback may be empty, and asking for the default path then does nothing.
TIniMessages::TIniMessages(TProgram& program, std::function<void()> useDefaultIniPath)
    : program_(program), useDefaultIniPath_(std::move(useDefaultIniPath)) {}

void TIniMessages::ShowError(std::string_view text) {
    MessageBox(program_, text, mfError | mfOKButton);
}

void TIniMessages::ShowFileError(std::string_view before, std::string_view path,
                                 std::string_view after) {
    // With no desktop, the program's own size is the measure for the box.
    const TPoint room =
        program_.Desktop() != nullptr ? program_.Desktop()->Size() : program_.Size();
    std::string text(before);
    text += ShortenInMiddle(path, PathRoomInMessageBox(room, before, after));
    text += after;
    ShowError(text);
}

void TIniMessages::ShowInformation(std::string_view text) {
    MessageBox(program_, text, mfInformation | mfOKButton);
}

bool TIniMessages::AskConvertVersion(std::string_view text) {
    // The long question gets a box of its own size.
    return MessageBoxRect(program_, TRect(10, 7, 70, 17), text,
                          mfConfirmation | mfYesButton | mfNoButton) == cmYes;
}

void TIniMessages::UseDefaultIniPath() {
    if (useDefaultIniPath_)
        useDefaultIniPath_();
}

bool TIniMessages::AskOverwriteChanged(const TSaveResult& changed) {
    const std::string before = "Die Datei\n";
    std::string after;
    uint16_t options = mfConfirmation | mfYesButton | mfNoButton;
    // Nothing is left on disk that a "Ja" could overwrite, so this branch adds no mfDefaultNo and
    // names no backup.
    if (!changed.Found.Exists) {
        after = "\nwurde gelöscht, seit sie gelesen wurde. Trotzdem speichern?";
    } else {
        // The backup is named after the file really written, which can differ from the path the
        // box shows.
        const std::string written =
            changed.WrittenPath.empty() ? changed.Path : changed.WrittenPath;
        after =
            "\nwurde von einem anderen Programm geändert, seit sie gelesen wurde. "
            "Trotzdem überschreiben? Die andere Fassung kommt in die Sicherungskopie " +
            BackupName(BasePart(written)) + ".";
        // Enter keeps the other program's version: writing over it takes a "Ja".
        options |= mfDefaultNo;
    }
    // Has to be added before the path's room is worked out, because its rows count as taken.
    after += "\nNein: zurück, die Änderungen bleiben erhalten.";
    const TPoint room =
        program_.Desktop() != nullptr ? program_.Desktop()->Size() : program_.Size();
    std::string text = before;
    text += ShortenInMiddle(changed.Path, PathRoomInMessageBox(room, before, after));
    text += after;
    return MessageBox(program_, text, options) == cmYes;
}
