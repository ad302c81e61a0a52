// SPDX-License-Identifier: MIT
#include "app/save_report.h"

#include "config/ini_location.h"
#include "config/ini_messages.h"
#include "os/current_directory.h"
#include "text/utf8.h"

namespace {

std::string Absolute(const std::string& path) {
    if (path.empty() || path[0] == '/') {
        return path;
    }
    const std::string cwd = CurrentDirectory();
    return cwd.empty() ? path : JoinIniPath(cwd, path);
}

// C0, DEL and the C1 controls (U+0080..U+009F, which a UTF-8 terminal may
// obey) become "?"; everything else keeps its bytes.
std::string Printable(std::string_view path) {
    std::string out;
    for (size_t i = 0; i < path.size();) {
        const size_t n = Utf8SequenceLength(path, i);
        const std::string_view seq = path.substr(i, n);
        const char32_t ch = Utf8CodePoint(seq);
        const bool control = n == 1 ? (static_cast<unsigned char>(seq[0]) < 0x20 ||
                                       static_cast<unsigned char>(seq[0]) >= 0x7F)
                                    : (ch >= 0x80 && ch <= 0x9F);
        out += control ? std::string_view("?") : seq;
        i += n;
    }
    return out;
}

}  // namespace

std::string SaveReportLine(const TSaveResult& result) {
    std::string written =
        Printable(Absolute(result.WrittenPath.empty() ? result.Path : result.WrittenPath));
    if (!result.WrittenPath.empty() && result.WrittenPath != result.Path) {
        written += " (über die Verknüpfung " + Printable(Absolute(result.Path)) + ")";
    }
    switch (result.Outcome) {
        case TSaveOutcome::Written: {
            std::string line = "Konfiguration gespeichert: " + written;
            if (!result.BackupPath.empty()) {
                line += " (vorige Fassung: " + Printable(Absolute(result.BackupPath)) + ")";
            }
            line += "\n";
            if (!result.JournalLeft.empty()) {
                line += Printable(JournalLeftMessage(Absolute(result.JournalLeft),
                                                     result.JournalReason)) +
                        "\n";
            }
            return line;
        }
        case TSaveOutcome::Unchanged:
            return "Konfiguration unverändert: " + written + "\n";
        case TSaveOutcome::ChangedOnDisk:
            return "Konfiguration nicht geschrieben (keine Änderungen): " + written +
                   " wurde inzwischen von einem anderen Programm geändert und bleibt so.\n";
        case TSaveOutcome::Failed:
            break;
    }
    return {};
}

std::string MendedLine(const std::string& path, const std::string& journal) {
    return "Konfiguration repariert: " + Printable(Absolute(path)) + ": " +
           Printable(MendedMessage(Absolute(journal))) + "\n";
}

std::string WaitingLine(const std::string& path) {
    return "wartet auf " + Printable(path) + " (ein anderes Programm speichert gerade) ...";
}

std::string NotSavedLine(const std::string& path) {
    return "Konfiguration nicht gespeichert: " + Printable(Absolute(path)) + "\n";
}
