#include "app/cli/arguments.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct TSubcommand {
    std::string_view Word;
    TCliAction Action;
    std::string_view ShortOptions;  // after the ":" that makes getopt quiet
    size_t MinOperands;
    size_t MaxOperands;
    std::string_view OperandName;  // named when one is missing or too many
};

constexpr size_t kMany = static_cast<size_t>(-1);

constexpr std::array<TSubcommand, 6> kSubcommands = {{
    {"show", TCliAction::Show, "f:h", 0, 0, ""},
    {"get", TCliAction::Get, "f:h", 1, kMany, "SCHLÜSSEL"},
    {"set", TCliAction::Set, "f:hn", 0, kMany, "SCHLÜSSEL=WERT"},
    {"check", TCliAction::Check, "f:h", 0, 0, ""},
    {"diff", TCliAction::Diff, "f:h", 0, 1, "ANDERE_DATEI"},
    {"new", TCliAction::New, "f:h", 0, 0, ""},
}};

// Long options of every subcommand; each is refused where it has no meaning.
enum : int { kJson = 1000, kDryRun, kForce, kDefaults, kFrom };

constexpr std::array<option, 9> kLongOptions = {{
    {"file", required_argument, nullptr, 'f'},
    {"help", no_argument, nullptr, 'h'},
    {"json", no_argument, nullptr, kJson},
    {"dry-run", no_argument, nullptr, kDryRun},
    {"force", no_argument, nullptr, kForce},
    {"defaults", no_argument, nullptr, kDefaults},
    {"from", required_argument, nullptr, kFrom},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

constexpr std::array<option, 3> kTopOptions = {{
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

std::string Quoted(std::string_view text) {
    return "\u201E" + std::string(text) + "\u201C";
}

TCliRequest UsageError(std::string problem) {
    TCliRequest r;
    r.Action = TCliAction::Usage;
    r.Problem = std::move(problem);
    return r;
}

// getopt_long keeps its state in libc; optind = 0 makes it start afresh, so
// the parser can run more than once in a process (the tests do).
class TArgv {
  public:
    explicit TArgv(const std::vector<std::string>& words, std::string_view name) {
        storage_.emplace_back(name);
        storage_.insert(storage_.end(), words.begin(), words.end());
        for (std::string& s : storage_) {
            pointers_.push_back(s.data());
        }
        pointers_.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(storage_.size()); }
    char** Data() { return pointers_.data(); }

  private:
    std::vector<std::string> storage_;
    std::vector<char*> pointers_;
};

// The option getopt stopped at, as the user typed it.
std::string OffendingOption(char** argv, int optopt) {
    if (optopt != 0) {
        return std::string("-") + static_cast<char>(optopt);
    }
    std::string word = argv[optind - 1];
    return word.substr(0, word.find('='));
}

bool Allowed(const TSubcommand& sub, int option) {
    switch (option) {
        case kJson:
            return sub.Action == TCliAction::Show || sub.Action == TCliAction::Get ||
                   sub.Action == TCliAction::Set || sub.Action == TCliAction::Diff;
        case kDryRun:
        case kFrom:
            return sub.Action == TCliAction::Set;
        case kForce:
            return sub.Action == TCliAction::New;
        case kDefaults:
            return sub.Action == TCliAction::Diff;
        case 'V':
            return false;
        default:
            return true;
    }
}

TCliRequest ParseSubcommand(const TSubcommand& sub, const std::vector<std::string>& words) {
    TArgv argv(words, sub.Word);
    const std::string shortOptions = ":" + std::string(sub.ShortOptions);
    const std::string prefix = "zux " + std::string(sub.Word) + ": ";
    TCliRequest r;
    r.Action = sub.Action;
    r.Command = sub.Word;
    optind = 0;
    opterr = 0;
    for (;;) {
        const int c = getopt_long(argv.Count(), argv.Data(), shortOptions.c_str(),
                                  kLongOptions.data(), nullptr);
        if (c == -1) {
            break;
        }
        if (c == '?' || !Allowed(sub, c)) {
            return UsageError(
                prefix + "unbekannte Option " +
                Quoted(c == '?' ? OffendingOption(argv.Data(), optopt) : argv.Data()[optind - 1]));
        }
        switch (c) {
            case ':':
                return UsageError(prefix + "Option " +
                                  Quoted(OffendingOption(argv.Data(), optopt)) +
                                  " braucht ein Argument (DATEI)");
            case 'h':
                r.Action = TCliAction::Help;
                return r;
            case 'f':
                r.File = optarg;
                r.FileGiven = true;
                break;
            case 'n':
            case kDryRun:
                r.DryRun = true;
                break;
            case kJson:
                r.Json = true;
                break;
            case kForce:
                r.Force = true;
                break;
            case kDefaults:
                r.Defaults = true;
                break;
            case kFrom:
                if (optarg == std::string_view("-") &&
                    std::find(r.From.begin(), r.From.end(), "-") != r.From.end()) {
                    return UsageError(prefix + "die Standardeingabe (--from -) nur einmal");
                }
                r.From.emplace_back(optarg);
                break;
            default:
                break;
        }
    }
    for (int i = optind; i < argv.Count(); ++i) {
        r.Operands.emplace_back(argv.Data()[i]);
    }
    const size_t n = r.Operands.size();
    if (sub.Action == TCliAction::Diff) {
        if (r.Defaults && n > 0) {
            return UsageError(prefix + "--defaults und " + Quoted(r.Operands[0]) +
                              " schließen sich aus");
        }
        if (!r.Defaults && n == 0) {
            return UsageError(prefix + "--defaults oder ANDERE_DATEI fehlt");
        }
    }
    if (sub.Action == TCliAction::Set && n == 0 && r.From.empty()) {
        return UsageError(prefix + "SCHLÜSSEL=WERT oder --from DATEI fehlt");
    }
    if (n < sub.MinOperands) {
        return UsageError(prefix + std::string(sub.OperandName) + " fehlt");
    }
    if (n > sub.MaxOperands) {
        return UsageError(prefix + "überzähliges Argument " + Quoted(r.Operands[sub.MaxOperands]));
    }
    if (sub.Action == TCliAction::Set) {
        for (const std::string& pair : r.Operands) {
            if (pair.find('=') == std::string::npos) {
                return UsageError(prefix + Quoted(pair) + " ist kein Paar SCHLÜSSEL=WERT");
            }
        }
    }
    return r;
}

}  // namespace

TCliRequest ParseCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) {
        return {};
    }
    for (const TSubcommand& sub : kSubcommands) {
        if (args[0] == sub.Word) {
            return ParseSubcommand(sub, {args.begin() + 1, args.end()});
        }
    }
    if (args[0] == "-") {
        return UsageError("zux: unbekannte Option \u201E-\u201C");
    }
    // Before the first word that is not an option only -h and -V count; "+"
    // keeps getopt from looking past it.
    TArgv argv(args, "zux");
    optind = 0;
    opterr = 0;
    TCliRequest r;
    const int c = getopt_long(argv.Count(), argv.Data(), "+:hV", kTopOptions.data(), nullptr);
    if (c == 'h' || c == 'V') {
        if (argv.Count() > 2) {
            return UsageError("zux: überzähliges Argument " + Quoted(args[1]));
        }
        r.Action = c == 'h' ? TCliAction::Help : TCliAction::Version;
        return r;
    }
    if (c != -1) {
        return UsageError("zux: unbekannte Option " + Quoted(OffendingOption(argv.Data(), optopt)));
    }
    // "--" lets a file whose name starts with "-" through.
    std::vector<std::string> rest(args.begin() + (optind - 1), args.end());
    if (rest.empty()) {
        return r;
    }
    if (rest.size() > 1) {
        return UsageError("zux: überzähliges Argument " + Quoted(rest[1]));
    }
    if (rest[0].empty()) {
        return UsageError("zux: leerer Name statt DATEI oder VERZEICHNIS");
    }
    r.File = rest[0];
    r.FileGiven = true;
    return r;
}
