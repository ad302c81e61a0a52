// SPDX-License-Identifier: MIT
#include "app/cli/command_table.h"

#include <algorithm>
#include <array>

#include "text/edit_distance.h"

namespace {

// Holds the tables of subcommands and options, the operand checks their rows point to, and the
// lookups over both. The parser finds a row by its word, gathers the options the row takes, and
// fills the request through the option rows' member pointers. It then calls the row's
// CheckOperands, before it compares the number of operands with the row's limits, so a check
// cannot rely on that number. The rows are constants that last as long as the program, so pointers
// and spans to them may be kept. Static assertions stop the build when the tables break their
// order or uniqueness.
std::string Quoted(std::string_view text) {
    return "\u201E" + std::string(text) + "\u201C";
}

// -f - reads the file from standard input, which the subcommands that
// write cannot write back.
std::string CheckWritableFile(const TCliRequest& request) {
    if (request.FileGiven && request.File == "-") {
        std::string readers;
        // The names come from the table, so the message follows it when a row changes. At present
        // it lists show, get, check and diff.
        for (const std::string_view word : SubcommandsReadingStdin()) {
            readers += (readers.empty() ? "" : ", ") + std::string(word);
        }
        return "-f - (die Standardeingabe) nur zum Lesen: " + readers;
    }
    return {};
}

// The row for set has no minimum of operands, since --from can replace the pairs; that at least
// one source of values is there is checked here. The first problem found is the one reported.
std::string CheckSetInput(const TCliRequest& request) {
    if (std::string problem = CheckWritableFile(request); !problem.empty()) {
        return problem;
    }
    if (request.Operands.empty() && request.From.empty()) {
        return "SCHLÜSSEL=WERT oder --from DATEI fehlt";
    }
    // Standard input can be read to its end only once, so a second "-" would find nothing left.
    // Several named files are allowed.
    if (std::count(request.From.begin(), request.From.end(), "-") > 1) {
        return "die Standardeingabe (--from -) nur einmal";
    }
    for (const std::string& pair : request.Operands) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            return Quoted(pair) + " ist kein Paar SCHLÜSSEL=WERT";
        }
        // This compares the first character that is not a space with the place of the equals sign.
        // "=5" gives 0 and 0, "  =5" gives 2 and 2, and both are refused; "A=5" gives 0 and 1 and
        // passes. The search finds at least the equals sign, because a pair without one was
        // refused above.
        if (pair.find_first_not_of(' ') >= equals) {
            return Quoted(pair) + " nennt keinen SCHLÜSSEL vor \u201E=\u201C";
        }
    }
    return {};
}

std::string CheckDiffSides(const TCliRequest& request) {
    // The first two checks leave exactly one kind of other side: the defaults or an operand. Two
    // operands pass here and are refused afterwards by the row's MaxOperands of 1.
    if (request.Defaults && !request.Operands.empty()) {
        return "--defaults und " + Quoted(request.Operands[0]) + " schließen sich aus";
    }
    if (!request.Defaults && request.Operands.empty()) {
        return "--defaults oder ANDERE_DATEI fehlt";
    }
    // Both sides would read the same standard input, and the second would get nothing.
    if (request.FileGiven && request.File == "-" && !request.Operands.empty() &&
        request.Operands[0] == "-") {
        return "die Standardeingabe (-) nur einmal";
    }
    return {};
}

using enum TCliOptionId;

// A new subcommand: a row here with the options it takes, its Run function
// declared in subcommands.h and written in a file of its own (listed in
// app/cli/CMakeLists.txt), and its synopsis and section in both manual pages
// (docs/man/zux.1 and docs/man/de/zux.1; the docs test names what is
// missing). The completion takes the word and the options from --help; only
// what its operands are (keys, files) goes into the case at the end of
// docs/completion/zux.
constexpr std::array kSubcommands = {
    TSubcommand{.Word = "show",
                .Options = {File, Json},
                .Run = RunShow,
                .Help = "alle Schlüssel mit ihren Werten"},
    TSubcommand{.Word = "get",
                .MinOperands = 1,
                .MaxOperands = kManyOperands,
                .OperandName = "SCHLÜSSEL",
                .Operands = "SCHLÜSSEL...",
                .Options = {File, Json},
                .Run = RunGet,
                .Help = "die Werte, einer je Zeile"},
    TSubcommand{.Word = "set",
                .MaxOperands = kManyOperands,
                .OperandName = "SCHLÜSSEL=WERT",
                .Operands = "[SCHLÜSSEL=WERT...]",
                .Options = {File, DryRun, Json, From},
                .WritesFile = true,
                .CheckOperands = CheckSetInput,
                .Run = RunSet,
                .Help = "Werte setzen, alle oder keinen"},
    TSubcommand{.Word = "check",
                .Options = {File, Json, All},
                .Run = RunCheck,
                .Trouble = 2,
                .Help = "melden, was anders gelesen wird"},
    TSubcommand{.Word = "diff",
                .MaxOperands = 1,
                .OperandName = "ANDERE_DATEI",
                .Operands = "(--defaults | ANDERE_DATEI)",
                .Options = {File, Json, Defaults},
                .CheckOperands = CheckDiffSides,
                .Run = RunDiff,
                .Trouble = 2,
                .Help = "abweichende Werte zeigen"},
    TSubcommand{.Word = "new",
                .Options = {File, Force},
                .WritesFile = true,
                .CheckOperands = CheckWritableFile,
                .Run = RunNew,
                .Help = "Datei mit Standardwerten schreiben"},
};

// A new option: a field in TCliRequest, its TCliOptionId, a row here and its
// name in the rows of the subcommands that take it. An option the
// subcommand's operands name already ("(--defaults | ANDERE_DATEI)") is not
// repeated in its synopsis.
constexpr std::array kOptions = {
    TCliOption{.Id = File,
               .Short = 'f',
               .Long = "file",
               .Argument = "DATEI",
               .Given = &TCliRequest::FileGiven,
               .Value = &TCliRequest::File,
               .Help = "diese INI-Datei statt ZENTROVA.INI"},
    TCliOption{.Id = DryRun,
               .Short = 'n',
               .Long = "dry-run",
               .Given = &TCliRequest::DryRun,
               .Help = "Änderungen nur zeigen, nichts schreiben"},
    TCliOption{
        .Id = Json, .Long = "json", .Given = &TCliRequest::Json, .Help = "als JSON, auch Fehler"},
    TCliOption{.Id = All,
               .Long = "alle",
               .Given = &TCliRequest::All,
               .Help = "auch Zeilen, die das Speichern ändert oder weglässt"},
    TCliOption{.Id = From,
               .Long = "from",
               .Argument = "DATEI",
               .Values = &TCliRequest::From,
               .Help = "Werte aus DATEI nehmen, - für die Standardeingabe"},
    TCliOption{.Id = Defaults,
               .Long = "defaults",
               .Given = &TCliRequest::Defaults,
               .Help = "mit den Standardwerten vergleichen"},
    TCliOption{.Id = Force,
               .Long = "force",
               .Given = &TCliRequest::Force,
               .Help = "eine vorhandene Datei ersetzen"},
};

// The empty Id has the value 0, the same as File, so it does not identify this row or kVersion.
// Code that needs to tell them apart compares addresses, as TakesOption and the parser do.
constexpr TCliOption kHelp{.Id = {}, .Short = 'h', .Long = "help", .Help = "diese Hilfe zeigen"};
constexpr TCliOption kVersion{
    .Id = {}, .Short = 'V', .Long = "version", .Help = "die Version zeigen"};

// The option table is indexed by TCliOptionId, and each subcommand word
// has one row.
constexpr bool OptionsInIdOrder() {
    for (size_t i = 0; i < kOptions.size(); ++i) {
        if (static_cast<size_t>(kOptions[i].Id) != i) {
            return false;
        }
    }
    // The loop alone would accept a table whose last rows are missing. Force has the value 6, so
    // seven rows are required; an enumerator added after Force has to replace it here.
    return kOptions.size() == static_cast<size_t>(Force) + 1;
}
static_assert(OptionsInIdOrder(),
              "kOptions holds each TCliOptionId once, in the order of the enum");

// FindSubcommand stops at the first match, so a second row with the same word could never be
// reached.
constexpr bool EveryWordOnce() {
    for (size_t i = 0; i < kSubcommands.size(); ++i) {
        for (size_t j = i + 1; j < kSubcommands.size(); ++j) {
            if (kSubcommands[i].Word == kSubcommands[j].Word) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EveryWordOnce(), "a subcommand word stands twice in kSubcommands");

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

// Only the exact word matches: "sett" or "Show" gives nullptr, and the parser goes on to treat it
// as something other than a subcommand. The parser stores the pointer in the request, which is
// valid because it points into the constant table.
const TSubcommand* FindSubcommand(std::string_view word) {
    for (const TSubcommand& sub : kSubcommands) {
        if (sub.Word == word) {
            return &sub;
        }
    }
    return nullptr;
}

// The addresses are compared before the Id is used. Without the test for kVersion, its Id of 0
// would make -V look like -f and be accepted wherever File is. A copy of kHelp or kVersion would
// not be recognised, so callers have to pass the references from HelpOption and VersionOption.
bool TakesOption(const TSubcommand& sub, const TCliOption& option) {
    return &option == &kHelp || (&option != &kVersion && sub.Options.Has(option.Id));
}

std::vector<std::string_view> SubcommandsTaking(const TCliOption& option) {
    std::vector<std::string_view> words;
    for (const TSubcommand& sub : kSubcommands) {
        if (TakesOption(sub, option)) {
            words.push_back(sub.Word);
        }
    }
    return words;
}

std::vector<std::string_view> SubcommandsReadingStdin() {
    std::vector<std::string_view> words;
    for (const TSubcommand& sub : kSubcommands) {
        // Both conditions are needed: set and new take -f too, but they have to write the file
        // back.
        if (sub.Options.Has(File) && !sub.WritesFile) {
            words.push_back(sub.Word);
        }
    }
    return words;
}

std::string_view NearestSubcommand(std::string_view word) {
    std::string_view nearest;
    // The largest size_t lets the first close word win against no word at all.
    size_t best = static_cast<size_t>(-1);
    for (const TSubcommand& sub : kSubcommands) {
        const size_t d = EditDistance(word, sub.Word);
        // The strict comparison keeps the earlier row when two words are equally near. For "sett",
        // "set" is one edit away and "get" two, so "set" is the answer. If no word is close
        // enough, nearest stays empty, which callers test for.
        if (IsCloseTypo(word, d) && d < best) {
            best = d;
            nearest = sub.Word;
        }
    }
    return nearest;
}
