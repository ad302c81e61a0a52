// SPDX-License-Identifier: MIT
#include "app/cli/help_text.h"

#include <algorithm>

#include "app/cli/command_table.h"
#include "config/ini_layout.h"

#ifndef ZUX_VERSION
#error "ZUX_VERSION comes from the project version in CMake"
#endif

namespace {

// Where the help lines of the subcommands and of the options begin.
constexpr size_t kSubcommandColumn = 41;
constexpr size_t kOptionColumn = 21;

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "SCHLÜSSEL" has 10 bytes but
// a width of 9. Padding by size() would shift the help text of such lines to the left.
size_t Width(std::string_view utf8) {
    size_t n = 0;
    for (const char c : utf8) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

// `left`, then `help` from `column` on; on a line of its own below when
// `left` leaves no room.
std::string Columns(const std::string& left, size_t column, std::string_view help) {
    std::string line = left;
    const size_t width = Width(left);
    // At least one blank must separate the two parts. With column 21, a left part of width 20
    // still fits, while one of width 21 sends the help to the next line.
    if (width + 1 > column) {
        line += '\n';
        line.append(column, ' ');
    } else {
        line.append(column - width, ' ');
    }
    line += help;
    line += '\n';
    return line;
}

// "[-f DATEI]", "[-n|--dry-run]", "[--json]".
std::string OptionSynopsis(const TCliOption& o) {
    std::string text = "[";
    if (o.Short != 0 && !o.Argument.empty()) {
        text += std::string("-") + o.Short + " " + std::string(o.Argument);
    } else {
        if (o.Short != 0) {
            text += std::string("-") + o.Short + "|";
        }
        text += "--" + std::string(o.Long);
        if (!o.Argument.empty()) {
            text += " " + std::string(o.Argument);
        }
    }
    return text + "]";
}

std::string Synopsis(const TSubcommand& sub) {
    std::string text;
    // Diff becomes "[-f DATEI] [--json] (--defaults | ANDERE_DATEI)". The search is for a plain
    // substring, so an option named "def" would be dropped there too. -h is not among these rows
    // and so does not show up in a synopsis.
    for (const TCliOption& o : SubcommandOptions()) {
        if (TakesOption(sub, o) &&
            sub.Operands.find("--" + std::string(o.Long)) == std::string::npos) {
            text += (text.empty() ? "" : " ") + OptionSynopsis(o);
        }
    }
    if (!sub.Operands.empty()) {
        text += (text.empty() ? "" : " ") + std::string(sub.Operands);
    }
    return text;
}

// What "-f -" does, where it does it: for `sub`, or in the overview, for
// the subcommands it names on a line of its own.
std::string StdinNote(const TSubcommand* sub) {
    if (sub != nullptr) {
        return sub->WritesFile ? "" : " (- = Standardeingabe)";
    }
    std::string readers;
    for (const std::string_view word : SubcommandsReadingStdin()) {
        readers += (readers.empty() ? "" : ", ") + std::string(word);
    }
    return " (- = Standardeingabe\n" + std::string(kOptionColumn, ' ') + "für " + readers + ")";
}

// "  -f, --file DATEI   ...", the subcommands that take it in front of the
// help unless all do (or `sub` is the one asked about).
std::string OptionLine(const TCliOption& o, const TSubcommand* sub) {
    std::string left = "  ";
    left += o.Short != 0 ? std::string("-") + o.Short + ", " : "    ";
    left += "--" + std::string(o.Long);
    if (!o.Argument.empty()) {
        left += " " + std::string(o.Argument);
    }
    std::string help;
    if (const std::vector<std::string_view> takers = SubcommandsTaking(o);
        sub == nullptr && !takers.empty() && takers.size() < Subcommands().size()) {
        for (const std::string_view word : takers) {
            help += std::string(help.empty() ? "" : ", ") + std::string(word);
        }
        help += ": ";
    }
    help += o.Help;
    if (o.Value == &TCliRequest::File) {
        help += StdinNote(sub);
    }
    return Columns(left, kOptionColumn, help);
}

// The longest name every line of the additional files takes.
size_t FileNameMax() {
    size_t most = kTextMax;
    for (size_t n = 1; n <= kFileNameCount; ++n) {
        if (const TIniLine* line = KeyLineOf(TTextField::FileName(n))) {
            most = std::min(most, ValueMax(*line));
        }
    }
    return most;
}

// Counts bytes, which equals the width as long as the subcommand words are ASCII. With "check" as
// the longest the result is 5.
size_t LongestWord() {
    size_t n = 0;
    for (const TSubcommand& sub : Subcommands()) {
        n = std::max(n, sub.Word.size());
    }
    return n;
}

std::string Overview() {
    std::string text =
        "Aufruf: zux [DATEI | VERZEICHNIS]\n"
        "       zux BEFEHL [OPTIONEN] [ARGUMENTE]\n"
        "\n"
        "Bearbeitet ZENTROVA.INI, die Konfigurationsdatei von Zentrovaxis. Ohne Befehl\n"
        "startet der Vollbild-Editor mit der Datei des aktuellen Verzeichnisses, mit\n"
        "DATEI, oder wie im VERZEICHNIS gestartet.\n"
        "\n"
        "Befehle (ohne Terminal, für Skripte):\n";
    const size_t wordWidth = LongestWord();
    for (const TSubcommand& sub : Subcommands()) {
        std::string left = "  " + std::string(sub.Word);
        left.append(wordWidth - sub.Word.size() + 1, ' ');
        text += Columns(left + Synopsis(sub), kSubcommandColumn, sub.Help);
    }
    text += "\nOptionen:\n";
    for (const TCliOption& o : SubcommandOptions()) {
        text += OptionLine(o, nullptr);
    }
    text += OptionLine(HelpOption(), nullptr);
    text += OptionLine(VersionOption(), nullptr);
    text +=
        "\n"
        "SCHLÜSSEL steht wie in der Datei vor \"=\"; Groß- und Kleinschreibung und die\n"
        "Füllpunkte zählen nicht (Mainboard, MAINBOARD......).\n"
        "WERT: Ja, J, Yes, Y oder Nein, No, N (jede Schreibweise; geschrieben wird Ja\n"
        "oder Nein), 1 bis 3 für den Bildschirmmodus, Port-Adresse (03F8, XXXX),\n"
        "Dump-Bereich (C000,0000-1000), Dateiname (höchstens " +
        std::to_string(FileNameMax()) +
        " Zeichen).\n"
        "\n"
        "Rückgabewert: 0 Erfolg, 1 Fehler, 2 falscher Aufruf; diff: 0 gleich,\n"
        "1 verschieden, 2 Fehler; check: 0 ohne Befund, 1 Befunde, 2 Fehler; set: 3\n"
        "gespeichert, aber die Ausgabe nicht schreibbar; set, new, Editor: 4\n"
        "gespeichert, aber das Journal nicht entfernbar.\n"
        "Schreibende Aufrufe warten bis zu 5 Sekunden auf die Sperre eines anderen.\n"
        "\n"
        "Mehr in zux(1).\n";
    return text;
}

std::string SubcommandHelp(const TSubcommand& sub) {
    std::string text = "Aufruf: zux " + std::string(sub.Word);
    const std::string synopsis = Synopsis(sub);
    text += synopsis.empty() ? "" : " " + synopsis;
    std::string summary(sub.Help);
    // Only ASCII letters are raised, by plain arithmetic and without a locale: "alle Schlüssel"
    // becomes "Alle Schlüssel". A text that starts with a capital or with a byte of an umlaut
    // stays as it is.
    if (!summary.empty() && summary[0] >= 'a' && summary[0] <= 'z') {
        summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
    }
    text += "\n\n" + summary + ".\n\nOptionen:\n";
    for (const TCliOption& o : SubcommandOptions()) {
        if (TakesOption(sub, o)) {
            text += OptionLine(o, &sub);
        }
    }
    // -h has to be added by hand because SubcommandOptions leaves it out; -V is not listed, as no
    // subcommand takes it.
    text += OptionLine(HelpOption(), &sub);
    text += "\nMehr in zux(1).\n";
    return text;
}

}  // namespace

// A word that names no subcommand, the empty one included, gets the general page instead of an
// error.
std::string HelpText(std::string_view subcommand) {
    if (const TSubcommand* sub = FindSubcommand(subcommand)) {
        return SubcommandHelp(*sub);
    }
    return Overview();
}

std::string_view VersionLine() {
    // The macro must expand to a string literal, which is joined with its neighbours at compile
    // time. The returned view therefore points to static storage and does not dangle.
    return "zux " ZUX_VERSION "\n";
}
