// SPDX-License-Identifier: MIT
#include "app/save_report.h"

#include "config/ini_location.h"
#include "config/ini_messages.h"
#include "os/current_directory.h"
#include "text/utf8.h"

namespace {

// An empty path stays empty, and a relative one stays relative when the current directory cannot
// be found out.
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
        // A single byte from 0x7F up is DEL or a byte that forms no UTF-8 character by itself. A
        // C1 control such as U+0085 takes two bytes, so it is recognised by its code point, and
        // the whole sequence becomes one "?".
        const bool control = n == 1 ? (static_cast<unsigned char>(seq[0]) < 0x20 ||
                                       static_cast<unsigned char>(seq[0]) >= 0x7F)
                                    : (ch >= 0x80 && ch <= 0x9F);
        out += control ? std::string_view("?") : seq;
        i += n;
    }
    return out;
}

}  // namespace

// Builds the name of the file once, with the link it was reached through if there is one, and sets
// it between the words that fit the outcome. Paths go in as parts marked IsPath, since FitLine
// shortens only those.
std::vector<TMessageLine> SaveReport(const TSaveResult& result) {
    const TMessagePart written{
        Printable(Absolute(result.WrittenPath.empty() ? result.Path : result.WrittenPath)), true};
    TMessageLine named{written};
    // Both paths are compared as the save gave them, before they are made absolute.
    if (!result.WrittenPath.empty() && result.WrittenPath != result.Path) {
        named.push_back({" (über die Verknüpfung "});
        named.push_back({Printable(Absolute(result.Path)), true});
        named.push_back({")"});
    }
    // Puts the words before and after around a copy of named, so each outcome supplies only its
    // own words.
    const auto line = [&](std::string before, TMessageLine after = {}) {
        TMessageLine out{{std::move(before)}};
        out.insert(out.end(), named.begin(), named.end());
        out.insert(out.end(), after.begin(), after.end());
        return out;
    };
    switch (result.Outcome) {
        case TSaveOutcome::Written: {
            TMessageLine backup;
            if (!result.BackupPath.empty()) {
                const std::string path = Printable(Absolute(result.BackupPath));
                // For "/home/a/X.INI" and "/home/a/X.BAK" the last slash is at 7: the first 8
                // bytes agree and the written path has no later slash, so the short form is
                // "X.BAK". A file in "/home/a/b/" would fail the second test and leave the short
                // form empty.
                const size_t slash = path.rfind('/');
                // Beside the file: its name says where it is, and the
                // file's path keeps the room for its folders.
                const bool beside = slash != std::string::npos &&
                                    written.Text.compare(0, slash + 1, path, 0, slash + 1) == 0 &&
                                    written.Text.find('/', slash + 1) == std::string::npos;
                backup = {{" (vorige Fassung: "},
                          {path, true, beside ? path.substr(slash + 1) : std::string()},
                          {")"}};
            }
            std::vector<TMessageLine> lines{line("Konfiguration gespeichert: ", backup)};
            // The warning is one plain text, not a path part, so FitLine never shortens the
            // journal's name in it. Printable runs over the finished message and so covers the
            // reason as well.
            if (!result.JournalLeft.empty())
                lines.push_back({{Printable(
                    JournalLeftMessage(Absolute(result.JournalLeft), result.JournalReason))}});
            return lines;
        }
        case TSaveOutcome::Unchanged:
            return {line("Konfiguration unverändert: ")};
        case TSaveOutcome::ChangedOnDisk:
            return {
                line("Konfiguration nicht geschrieben (keine Änderungen): ",
                     {{" wurde inzwischen von einem anderen Programm geändert und bleibt so."}})};
        case TSaveOutcome::Failed:
            break;
    }
    return {};
}

// Only the repaired file can be shortened to fit a screen; the journal's path is part of the text
// after it.
TMessageLine Mended(const std::string& path, const std::string& journal) {
    return {{"Konfiguration repariert: "},
            {Printable(Absolute(path)), true},
            {": " + Printable(MendedMessage(Absolute(journal)))}};
}

// Shows the path as it was passed in, without completing it against the current directory as the
// other messages do.
TMessageLine Waiting(const std::string& path) {
    return {
        {"wartet auf "}, {Printable(path), true}, {" (ein anderes Programm speichert gerade) ..."}};
}

TMessageLine NotSaved(const std::string& path) {
    return {{"Konfiguration nicht gespeichert: "}, {Printable(Absolute(path)), true}};
}

// Ends every line with a newline, the last one too; no lines give an empty string, which is what
// SaveReportLine returns after a failed save.
std::string Lines(const std::vector<TMessageLine>& lines) {
    std::string out;
    for (const TMessageLine& line : lines) out += Joined(line) + "\n";
    return out;
}

std::string SaveReportLine(const TSaveResult& result) {
    return Lines(SaveReport(result));
}

std::string MendedLine(const std::string& path, const std::string& journal) {
    return Joined(Mended(path, journal)) + "\n";
}

std::string WaitingLine(const std::string& path) {
    return Joined(Waiting(path));
}

std::string NotSavedLine(const std::string& path) {
    return Joined(NotSaved(path)) + "\n";
}
