// SPDX-License-Identifier: MIT
#include "config/ini_messages.h"

#include "config/settings.h"
#include "text/cp437.h"
#include "text/shown_input.h"

// Builds the messages whose wording depends on a version, a journal name or a reason. Version text
// read from a file is converted from CP437 first, and journal names pass through EscapeControls,
// while a reason goes in unchanged.
std::string VersionQuestion(std::string_view fileVersionCp437) {
    std::string text = "Die INI-Datei basiert auf der Zentrovaxis-Version ";
    text += Cp437ToUtf8(fileVersionCp437);
    text += ". Das vorliegende ZUX ";
    text += IniVersion;
    text += " ist nicht mit dieser INI-Version kompatibel. ";
    text += "Soll eine zur ZUX-Version kompatible INI-Datei erstellt werden ?";
    return text;
}

std::string OtherVersionFact(std::string_view fileVersionCp437) {
    return "Die Datei ist für Version " + Cp437ToUtf8(fileVersionCp437) + ", ZUX liest Version " +
           std::string(IniVersion);
}

std::string MendedMessage(std::string_view journalUtf8) {
    return "Die Datei war von einem abgebrochenen Speichern unvollständig und wurde aus " +
           EscapeControls(journalUtf8) + " wiederhergestellt.";
}

// The sentence after the reason starts with just a blank, so the reason has to bring its own full
// stop. It is copied into a std::string because + does not join a string_view to one.
std::string MendFailedMessage(std::string_view journalUtf8, std::string_view reason) {
    return "Ein abgebrochenes Speichern hat die Datei womöglich unvollständig hinterlassen, und "
           "das Journal " +
           EscapeControls(journalUtf8) +
           " mit ihrer vorigen Fassung lässt sich nicht anwenden: " + std::string(reason) +
           " Nichts geschrieben.";
}

// As in MendFailedMessage, the reason must end its own sentence.
std::string JournalLeftMessage(std::string_view journalUtf8, std::string_view reason) {
    return "Warnung: gespeichert, aber das Journal " + EscapeControls(journalUtf8) +
           " lässt sich nicht entfernen: " + std::string(reason) +
           " Das nächste Speichern entfernt es.";
}
