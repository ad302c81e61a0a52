// SPDX-License-Identifier: MIT
#include "config/file_problems.h"

#include <cerrno>

#include "text/shown_input.h"

// Builds the German sentences that tell a user why a file could not be read or written. One
// function describes a link that is not followed, passing both of its names through EscapeControls
// before they enter the text; the other maps an errno value to a fixed sentence. Neither keeps
// state or reads errno itself.
std::string PlantedLinkReason(std::string_view link, std::string_view pointsTo) {
    // Anyone who may write to the folder chose these names.
    return "Die symbolische Verknüpfung " + EscapeControls(link) + " (zeigt auf " +
           EscapeControls(pointsTo) +
           ") gehört einem anderen Benutzer; in einem Verzeichnis, in das auch andere "
           "schreiben dürfen, wird ihr nicht gefolgt.";
}

// The caller hands over errno, so it must still hold the error of the failed call; WriteBack in
// the journal code restores it after closing for that reason.
std::string ReasonForError(int error) {
    switch (error) {
        case ENOSPC:
            return "Kein Platz mehr auf dem Datenträger.";
        case EDQUOT:
            return "Das Speicherkontingent (Quota) ist erschöpft.";
        case EACCES:
        case EPERM:
            return "Keine Berechtigung.";
        case EROFS:
            return "Das Dateisystem ist schreibgeschützt (nur lesbar eingebunden).";
        case ENOENT:
            // Names the directory because creating a file gives ENOENT when a directory on its
            // path is missing.
            return "Das Verzeichnis existiert nicht.";
        case ENOTDIR:
            return "Ein Teil des Pfades ist kein Verzeichnis.";
        case EISDIR:
            return std::string(kReasonIsDirectory);
        case ELOOP:
            return "Zu viele symbolische Verknüpfungen (Schleife).";
        case ENAMETOOLONG:
            return "Der Pfad oder der Dateiname ist zu lang.";
        case EIO:
            return "Ein-/Ausgabefehler des Datenträgers.";
        case EXDEV:
            return "Die Datei liegt auf einem anderen Dateisystem als ihr Verzeichnis.";
        case EBUSY:
        case ETXTBSY:
            return "Die Datei ist in Benutzung.";
        case EFBIG:
            return "Die Datei würde größer als erlaubt (Grenze für die Dateigröße, "
                   "ulimit -f, oder des Dateisystems).";
        case EMFILE:
        case ENFILE:
            return "Zu viele offene Dateien.";
        default:
            // The number is kept so that an error without its own sentence can still be
            // identified.
            return "Unerwarteter Systemfehler (errno " + std::to_string(error) + ").";
    }
}
