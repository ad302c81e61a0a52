// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Texts the reader and the writer show (UTF-8). The address texts are in
// config/hex_address.h, beside the checks.

inline constexpr std::string_view kCreateErrorMessage =
    "Fehler beim Erstellen der Datei ZENTROVA.INI!";
inline constexpr std::string_view kOpenErrorPrefix = "Fehler beim Öffnen der Konfigurationsdatei ";
inline constexpr std::string_view kReadErrorPrefix = "Fehler beim Lesen der Konfigurationsdatei ";

// Told once after a file that an editor had saved as UTF-8 was read.
inline constexpr std::string_view kUtf8ConvertedMessage =
    "Die Datei war im Zeichensatz UTF-8 gespeichert und wurde beim Lesen umgewandelt. "
    "Sie wird in Codepage 437 gespeichert.";

// Allocation failed somewhere: the run ends, every file as it was or whole.
inline constexpr std::string_view kOutOfMemoryMessage =
    "Nicht genug Arbeitsspeicher; abgebrochen. Die Dateien sind unversehrt.";

// A writer found the file torn by a save that was killed in the middle and put
// its previous bytes back from the journal; or could not.
std::string MendedMessage(std::string_view journalUtf8);
std::string MendFailedMessage(std::string_view journalUtf8, std::string_view reason);
// A good save whose journal could not be removed.
std::string JournalLeftMessage(std::string_view journalUtf8, std::string_view reason);

// The question asked for a file of another version; the version is CP437.
std::string VersionQuestion(std::string_view fileVersionCp437);
// The same fact as a statement, for reports that ask nothing: "Die Datei
// ist für Version 2.70, ZUX liest Version 2.80".
std::string OtherVersionFact(std::string_view fileVersionCp437);
