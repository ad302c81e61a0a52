// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/request.h"
#include "app/cli/subcommands.h"

// The subcommands and their options, each in one row: the parser, the
// dispatch and the help (zux --help, zux BEFEHL --help) are made from these
// rows, and the tests of the manual page and the completion read the words
// back from --help.

// The options of the subcommands, one row each in the option table, in the
// order of the help.
enum class TCliOptionId : unsigned char {
    File,
    DryRun,
    Json,
    All,
    From,
    Defaults,
    Force,
};

// An option of one or more subcommands.
struct TCliOption {
    TCliOptionId Id;
    char Short = 0;                      // 0: long form only
    std::string_view Long = {};          // without "--"
    std::string_view Argument = {};      // "" for a switch, else its name in the help ("DATEI")
    bool TCliRequest::*Given = nullptr;  // set when the option is there
    std::string TCliRequest::*Value = nullptr;  // the argument; only with Argument
    // An option that may stand more than once: each argument in turn.
    std::vector<std::string> TCliRequest::*Values = nullptr;
    std::string_view Help = {};  // the line in --help, without the subcommand's name
};

// What a subcommand checks in its operands beyond their number: the problem
// (without "zux BEFEHL: "), or "".
using TOperandCheck = std::string (*)(const TCliRequest& request);
using TSubcommandRun = int (*)(const TCliRequest& request, TCliStreams& io);

// The function that runs a subcommand. It has no default: a row without
// one does not compile, nor does one with nullptr.
class TSubcommandHandler {
  public:
    constexpr TSubcommandHandler(TSubcommandRun run) : run_(run) {}
    TSubcommandHandler(std::nullptr_t) = delete;
    int operator()(const TCliRequest& request, TCliStreams& io) const { return run_(request, io); }

  private:
    TSubcommandRun run_;
};

// The options a subcommand takes. -h is every subcommand's and not listed;
// a row that lists none takes no other.
class TCliOptionSet {
  public:
    constexpr TCliOptionSet() = default;
    constexpr TCliOptionSet(std::initializer_list<TCliOptionId> ids) {
        for (const TCliOptionId id : ids) {
            if (Has(id)) {
                throw "an option is listed twice for a subcommand";
            }
            bits_ |= Bit(id);
        }
    }
    constexpr bool Has(TCliOptionId id) const { return (bits_ & Bit(id)) != 0; }

  private:
    static constexpr unsigned Bit(TCliOptionId id) { return 1u << static_cast<unsigned>(id); }
    unsigned bits_ = 0;
};

inline constexpr size_t kManyOperands = static_cast<size_t>(-1);

struct TSubcommand {
    std::string_view Word;
    size_t MinOperands = 0;
    size_t MaxOperands = 0;
    std::string_view OperandName = {};  // named when one is missing ("SCHLÜSSEL")
    std::string_view Operands = {};     // in the synopsis ("SCHLÜSSEL...")
    TCliOptionSet Options = {};
    // -f names the file it writes, which standard input ("-f -") cannot be;
    // the help offers "-" to the others.
    bool WritesFile = false;
    TOperandCheck CheckOperands = nullptr;
    TSubcommandHandler Run;
    // The exit code for trouble, as output that cannot be written: diff
    // and check keep 1 for "they differ" and "there are findings".
    int Trouble = 1;
    std::string_view Help = {};  // one line
};

std::span<const TSubcommand> Subcommands();
// Every subcommand's options, in the order of the help.
std::span<const TCliOption> SubcommandOptions();
// The subcommands that take `option`, in the order of the table.
std::vector<std::string_view> SubcommandsTaking(const TCliOption& option);
// -h and -V: -h for every subcommand too, -V before any.
const TCliOption& HelpOption();
const TCliOption& VersionOption();

const TSubcommand* FindSubcommand(std::string_view word);
bool TakesOption(const TSubcommand& sub, const TCliOption& option);

// The subcommands that read -f's file from standard input when it is "-".
std::vector<std::string_view> SubcommandsReadingStdin();

// The subcommand whose word is close to `word` (a typo of one letter in
// three at most), or "".
std::string_view NearestSubcommand(std::string_view word);
