// SPDX-License-Identifier: MIT
#include "app/cli/arguments.h"

#include <getopt.h>

#include <algorithm>
#include <string_view>

#include "app/cli/command_table.h"

namespace {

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
    // In getopt's order: it moves the operands behind the options.
    std::string_view Word(int index) const { return pointers_[static_cast<size_t>(index)]; }

  private:
    std::vector<std::string> storage_;
    std::vector<char*> pointers_;
};

// The long form of option i comes back from getopt as kLongBase + i, so that
// an error tells the long form ("--json=1") from the short one.
constexpr int kLongBase = 1000;

// What getopt is given for a set of options, and the way back from its
// answers to the rows.
class TOptionSet {
  public:
    explicit TOptionSet(std::vector<const TCliOption*> options, std::string_view flags)
        : options_(std::move(options)), shortOptions_(flags) {
        for (size_t i = 0; i < options_.size(); ++i) {
            const TCliOption& o = *options_[i];
            if (o.Short != 0) {
                shortOptions_ += o.Short;
                shortOptions_ += o.Argument.empty() ? "" : ":";
            }
            names_.emplace_back(o.Long);
        }
        for (size_t i = 0; i < options_.size(); ++i) {
            longOptions_.push_back({names_[i].c_str(),
                                    options_[i]->Argument.empty() ? no_argument : required_argument,
                                    nullptr, kLongBase + static_cast<int>(i)});
        }
        longOptions_.push_back({nullptr, 0, nullptr, 0});
    }

    int Next(TArgv& argv) {
        return getopt_long(argv.Count(), argv.Data(), shortOptions_.c_str(), longOptions_.data(),
                           nullptr);
    }

    // The row of an answer of getopt (an option character or kLongBase + i).
    const TCliOption* Row(int c) const {
        if (c >= kLongBase && c < kLongBase + static_cast<int>(options_.size())) {
            return options_[static_cast<size_t>(c - kLongBase)];
        }
        for (const TCliOption* o : options_) {
            if (o->Short != 0 && o->Short == c) {
                return o;
            }
        }
        return nullptr;
    }

    // The line for an answer '?' or ':' of getopt, naming the option as the
    // user typed it.
    std::string Problem(int c, const TArgv& argv) const {
        const TCliOption* row = Row(optopt);
        const bool asLong = optopt == 0 || optopt >= kLongBase;
        std::string typed = "-";
        if (asLong) {
            // getopt has stepped past the word of a long option.
            const std::string_view word = argv.Word(optind - 1);
            typed = std::string(word.substr(0, word.find('=')));
        } else if (optopt > ' ' && optopt < 0x7F) {
            typed += static_cast<char>(optopt);
        } else {
            // A byte of a character of several ("-ü"): the word it is in,
            // whole; getopt has stepped past it only after its last byte.
            const std::string_view here = optind < argv.Count() ? argv.Word(optind) : "";
            const bool inHere = here.starts_with('-') &&
                                here.find(static_cast<char>(optopt)) != std::string_view::npos;
            typed = std::string(inHere ? here : argv.Word(optind - 1));
        }
        if (c == ':' && row != nullptr) {
            return "Option " + Quoted(typed) + " braucht ein Argument (" +
                   std::string(row->Argument) + ")";
        }
        if (asLong && row != nullptr) {
            return "Option " + Quoted(typed) + " erlaubt kein Argument";
        }
        return "unbekannte Option " + Quoted(typed);
    }

  private:
    std::vector<const TCliOption*> options_;
    std::string shortOptions_;
    std::vector<std::string> names_;
    std::vector<option> longOptions_;
};

TCliRequest ParseSubcommand(const TSubcommand& sub, const std::vector<std::string>& words) {
    std::vector<const TCliOption*> taken;
    for (const TCliOption& o : SubcommandOptions()) {
        if (TakesOption(sub, o)) {
            taken.push_back(&o);
        }
    }
    taken.push_back(&HelpOption());
    // ":" keeps getopt quiet and tells a missing argument from an unknown
    // option.
    TOptionSet options(std::move(taken), ":");
    TArgv argv(words, sub.Word);
    const std::string prefix = "zux " + std::string(sub.Word) + ": ";
    // A wrong call that asks for JSON gets its error object too.
    const auto usage = [&](std::string problem) {
        TCliRequest wrong = UsageError(prefix + problem);
        wrong.Command = sub.Word;
        const auto options = std::find(words.begin(), words.end(), "--");
        wrong.Json = sub.Options.Has(TCliOptionId::Json) &&
                     std::find(words.begin(), options, "--json") != options;
        return wrong;
    };
    TCliRequest r;
    r.Action = TCliAction::Subcommand;
    r.Command = sub.Word;
    optind = 0;
    opterr = 0;
    for (int c; (c = options.Next(argv)) != -1;) {
        const TCliOption* row = c == '?' || c == ':' ? nullptr : options.Row(c);
        if (row == nullptr) {
            return usage(options.Problem(c, argv));
        }
        if (row == &HelpOption()) {
            r.Action = TCliAction::Help;
            return r;
        }
        if (row->Given != nullptr) {
            r.*(row->Given) = true;
        }
        if (row->Value != nullptr) {
            r.*(row->Value) = optarg;
        }
        if (row->Values != nullptr) {
            (r.*(row->Values)).emplace_back(optarg);
        }
    }
    for (int i = optind; i < argv.Count(); ++i) {
        r.Operands.emplace_back(argv.Word(i));
    }
    if (sub.CheckOperands != nullptr) {
        if (std::string problem = sub.CheckOperands(r); !problem.empty()) {
            return usage(problem);
        }
    }
    const size_t n = r.Operands.size();
    if (n < sub.MinOperands) {
        return usage(std::string(sub.OperandName) + " fehlt");
    }
    if (n > sub.MaxOperands) {
        return usage("überzähliges Argument " + Quoted(r.Operands[sub.MaxOperands]));
    }
    r.Subcommand = &sub;
    return r;
}

}  // namespace

std::string UnknownSubcommand(std::string_view typed, std::string_view meant) {
    std::string text = "zux: unbekannter Befehl " + Quoted(typed);
    if (!meant.empty()) {
        text += " (gemeint: " + Quoted(meant) + "?)";
    }
    return text;
}

TCliRequest ParseCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) {
        return {};
    }
    if (const TSubcommand* sub = FindSubcommand(args[0])) {
        return ParseSubcommand(*sub, {args.begin() + 1, args.end()});
    }
    if (args[0] == "-") {
        return UsageError("zux: unbekannte Option \u201E-\u201C");
    }
    // Before the first word that is not an option only -h and -V count; "+"
    // keeps getopt from looking past it.
    TOptionSet options({&HelpOption(), &VersionOption()}, "+:");
    TArgv argv(args, "zux");
    optind = 0;
    opterr = 0;
    TCliRequest r;
    const int c = options.Next(argv);
    const TCliOption* row = c == '?' || c == ':' || c == -1 ? nullptr : options.Row(c);
    if (row != nullptr) {
        if (argv.Count() > 2) {
            return UsageError("zux: überzähliges Argument " + Quoted(args[1]));
        }
        r.Action = row == &HelpOption() ? TCliAction::Help : TCliAction::Version;
        return r;
    }
    if (c != -1) {
        return UsageError("zux: " + options.Problem(c, argv));
    }
    // "--" lets a file whose name starts with "-" through.
    std::vector<std::string> rest(args.begin() + (optind - 1), args.end());
    if (rest.empty()) {
        return r;
    }
    if (rest.size() > 1) {
        // More words than the editor takes: a typo of a subcommand is likelier.
        if (const std::string_view meant = NearestSubcommand(rest[0]);
            !meant.empty() && rest[0].find_first_of("./") == std::string::npos) {
            return UsageError(UnknownSubcommand(rest[0], meant));
        }
        return UsageError("zux: überzähliges Argument " + Quoted(rest[1]));
    }
    if (rest[0].empty()) {
        return UsageError("zux: leerer Name statt DATEI oder VERZEICHNIS");
    }
    r.File = rest[0];
    r.FileGiven = true;
    return r;
}
