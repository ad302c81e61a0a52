// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "config/file_snapshot.h"
#include "config/save_lock.h"
#include "config/save_result.h"
#include "config/settings.h"

// What the reader and the writer need from the user interface. The store
// knows nothing of the screen; the application answers with message boxes.
class TIniUserInterface {
  public:
    virtual ~TIniUserInterface() = default;
    // An error box ("Fehler", "O~K~"); the text is UTF-8.
    virtual void ShowError(std::string_view text) = 0;
    // An error box that names a file: `before` + path + `after`. The path is
    // given as tried; a screen may shorten it in the middle to make the box
    // fit, never the other parts.
    virtual void ShowFileError(std::string_view before, std::string_view path,
                               std::string_view after) {
        std::string text(before);
        text += path;
        text += after;
        ShowError(text);
    }
    // A failed save: the error box "Fehler beim Erstellen der Datei
    // ZENTROVA.INI!" with the path and the reason below it. The command line
    // names the file and the reason on one line instead.
    virtual void ShowSaveError(const TSaveResult& failed);
    // An information box ("Information", "O~K~"); the text is UTF-8.
    virtual void ShowInformation(std::string_view text) = 0;
    // The version question ("Bestätigung", "~J~a"/"~N~ein"); true only for Ja.
    virtual bool AskConvertVersion(std::string_view text) = 0;
    // Points IniPath at the current directory's file after the defaults were
    // set, and tells the user that the file still has to be saved.
    virtual void UseDefaultIniPath() = 0;
    // The reader is about to handle line `number` of the file (counted from
    // 1); 0 once no line applies any more. Reports that name the line of a
    // problem listen; the screen has no use for it.
    virtual void AtLine(unsigned /*number*/) {}
};

enum class TReadResult {
    Ok,    // the record holds what was read
    Quit,  // the file could not be opened or the version was refused: end the program
};

// Clears the record and fills it from the file named by s.IniPath. `seen`,
// when given, gets the bytes read and the file they came from, so that a
// later save can tell whether the file was changed since (an empty snapshot
// when the file could not be read).
TReadResult ReadIniFile(TIniUserInterface& ui, TSettings& s, TFileSnapshot* seen = nullptr);

// Writes the whole file to s.IniPath without ever destroying the previous file
// and keeps that file's content as the backup beside it (ReplaceFileSafely);
// the same bytes already there are not written again. The caller holds the
// writers' lock (TSaveLock) from before it read what the record is based on,
// and has mended a torn file under it (MendTornFile). On any failure the
// save's error (ShowSaveError) is shown, and the old file stays as it was.
// The result tells which file was written, the backup's name, or why it
// failed. With `expected`, a file that is no longer that one is left alone
// (ChangedOnDisk, no box): the caller asks the user.
TSaveResult WriteIniFileLocked(const TSaveLock& lock, TIniUserInterface& ui, const TSettings& s,
                               const TFileSnapshot* expected = nullptr);
