// SPDX-License-Identifier: MIT
#include "app/cli/command_table.h"

#include <algorithm>
#include <array>

#include "text/edit_distance.h"

namespace {

std::string Quoted(std::string_view text) {
    return "\u201E" + std::string(text) + "\u201C";
}

std::string CheckSetInput(const TCliRequest& request) {
    if (request.Operands.empty() && request.From.empty()) {
        return "SCHLÜSSEL=WERT oder --from DATEI fehlt";
    }
    if (std::count(request.From.begin(), request.From.end(), "-") > 1) {
        return "die Standardeingabe (--from -) nur einmal";
    }
    for (const std::string& pair : request.Operands) {
        if (pair.find('=') == std::string::npos) {
            return Quoted(pair) + " ist kein Paar SCHLÜSSEL=WERT";
        }
    }
    return {};
}

std::string CheckDiffSides(const TCliRequest& request) {
    if (request.Defaults && !request.Operands.empty()) {
        return "--defaults und " + Quoted(request.Operands[0]) + " schließen sich aus";
    }
    if (!request.Defaults && request.Operands.empty()) {
        return "--defaults oder ANDERE_DATEI fehlt";
    }
    return {};
}

// A new subcommand: a TCliAction (before New), a row here, its Run function
// declared in subcommands.h and written in a file of its own, and its
// synopsis and section in both manual pages (docs/man/zux.1 and
// docs/man/de/zux.1; the docs test names what is missing). The completion
// takes the word and the options from --help; only what its operands are
// (keys, files) goes into the case at the end of docs/completion/zux.
constexpr std::array kSubcommands = {
    TSubcommand{.Word = "show",
                .Action = TCliAction::Show,
                .Run = RunShow,
                .Help = "alle Schlüssel mit ihren Werten"},
    TSubcommand{.Word = "get",
                .Action = TCliAction::Get,
                .MinOperands = 1,
                .MaxOperands = kManyOperands,
                .OperandName = "SCHLÜSSEL",
                .Operands = "SCHLÜSSEL...",
                .Run = RunGet,
                .Help = "die Werte, einer je Zeile"},
    TSubcommand{.Word = "set",
                .Action = TCliAction::Set,
                .MaxOperands = kManyOperands,
                .OperandName = "SCHLÜSSEL=WERT",
                .Operands = "[SCHLÜSSEL=WERT...]",
                .CheckOperands = CheckSetInput,
                .Run = RunSet,
                .Help = "Werte setzen, alle oder keinen"},
    TSubcommand{.Word = "check",
                .Action = TCliAction::Check,
                .Run = RunCheck,
                .Trouble = 2,
                .Help = "melden, was anders gelesen wird"},
    TSubcommand{.Word = "diff",
                .Action = TCliAction::Diff,
                .MaxOperands = 1,
                .OperandName = "ANDERE_DATEI",
                .Operands = "(--defaults | ANDERE_DATEI)",
                .CheckOperands = CheckDiffSides,
                .Run = RunDiff,
                .Trouble = 2,
                .Help = "abweichende Werte zeigen"},
    TSubcommand{.Word = "new",
                .Action = TCliAction::New,
                .Run = RunNew,
                .Help = "Datei mit Standardwerten schreiben"},
};

// A new option: a field in TCliRequest and a row here. An option the
// subcommand's operands name already ("(--defaults | ANDERE_DATEI)") is not
// repeated in its synopsis.
constexpr std::array kOptions = {
    TCliOption{.Short = 'f',
               .Long = "file",
               .Argument = "DATEI",
               .Given = &TCliRequest::FileGiven,
               .Value = &TCliRequest::File,
               .Help = "diese INI-Datei statt ZENTROVA.INI aus dem Verzeichnis"},
    TCliOption{.Short = 'n',
               .Long = "dry-run",
               .For = "set",
               .Given = &TCliRequest::DryRun,
               .Help = "Änderungen nur zeigen, nichts schreiben"},
    TCliOption{.Long = "json",
               .For = "show get set diff check",
               .Given = &TCliRequest::Json,
               .Help = "als JSON ausgeben"},
    TCliOption{.Long = "alle",
               .For = "check",
               .Given = &TCliRequest::All,
               .Help = "auch Zeilen, die das Speichern nicht übernimmt"},
    TCliOption{.Long = "from",
               .Argument = "DATEI",
               .For = "set",
               .Values = &TCliRequest::From,
               .Help = "Werte aus DATEI nehmen, - für die Standardeingabe"},
    TCliOption{.Long = "defaults",
               .For = "diff",
               .Given = &TCliRequest::Defaults,
               .Help = "mit den Standardwerten vergleichen"},
    TCliOption{.Long = "force",
               .For = "new",
               .Given = &TCliRequest::Force,
               .Help = "eine vorhandene Datei ersetzen"},
};

constexpr TCliOption kHelp{.Short = 'h', .Long = "help", .Help = "diese Hilfe zeigen"};
constexpr TCliOption kVersion{.Short = 'V', .Long = "version", .Help = "die Version zeigen"};

bool ListNames(std::string_view list, std::string_view word) {
    while (!list.empty()) {
        const size_t end = list.find(' ');
        if (list.substr(0, end) == word) {
            return true;
        }
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return false;
}

}  // namespace

std::span<const TSubcommand> Subcommands() {
    return kSubcommands;
}

std::span<const TCliOption> SubcommandOptions() {
    return kOptions;
}

const TCliOption& HelpOption() {
    return kHelp;
}

const TCliOption& VersionOption() {
    return kVersion;
}

const TSubcommand* FindSubcommand(std::string_view word) {
    for (const TSubcommand& sub : kSubcommands) {
        if (sub.Word == word) {
            return &sub;
        }
    }
    return nullptr;
}

const TSubcommand* SubcommandFor(TCliAction action) {
    for (const TSubcommand& sub : kSubcommands) {
        if (sub.Action == action) {
            return &sub;
        }
    }
    return nullptr;
}

bool TakesOption(const TSubcommand& sub, const TCliOption& option) {
    return &option == &kHelp ||
           (&option != &kVersion && (option.For.empty() || ListNames(option.For, sub.Word)));
}

std::string_view NearestSubcommand(std::string_view word) {
    std::string_view nearest;
    size_t best = static_cast<size_t>(-1);
    for (const TSubcommand& sub : kSubcommands) {
        const size_t d = EditDistance(word, sub.Word);
        if (IsCloseTypo(word, d) && d < best) {
            best = d;
            nearest = sub.Word;
        }
    }
    return nearest;
}
