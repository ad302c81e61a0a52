// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Why a file could not be read or written, as German sentences for the
// message boxes and for stderr.

inline constexpr std::string_view kReasonNoName = "Kein gültiger Dateiname.";
inline constexpr std::string_view kReasonIsDirectory =
    "An der Stelle der Datei steht ein Verzeichnis.";
inline constexpr std::string_view kReasonNotRegular =
    "Die Datei ist keine gewöhnliche Datei (Gerät, FIFO oder Socket).";
inline constexpr std::string_view kReasonDirectoryProtected =
    "Das Verzeichnis ist schreibgeschützt.";
inline constexpr std::string_view kReasonFileProtected = "Die Datei ist schreibgeschützt.";
inline constexpr std::string_view kReasonPseudoFiles =
    "Die Datei liegt in einem Dateisystem des Kernels (/proc, /sys), dessen Dateien "
    "keine Einstellungen halten und sich nicht ersetzen lassen.";
inline constexpr std::string_view kReasonNoNewFiles =
    "In diesem Verzeichnis lassen sich keine Dateien anlegen (etwa /proc oder /sys).";
inline constexpr std::string_view kReasonSwapped =
    "Die Datei wurde während des Speicherns ausgetauscht.";
// A link planted by another user in a directory that others may write to:
// the link as reached and the text it holds.
std::string PlantedLinkReason(std::string_view link, std::string_view pointsTo);

// The reason for an errno value in the words a user understands.
std::string ReasonForError(int error);
