// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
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

// An option of one or more subcommands.
struct TCliOption {
    char Short = 0;                  // 0: long form only
    std::string_view Long = {};      // without "--"
    std::string_view Argument = {};  // "" for a switch, else its name in the help ("DATEI")
    std::string_view For = {};  // the subcommands that take it, blank-separated; "" all of them
    bool TCliRequest::*Given = nullptr;         // set when the option is there
    std::string TCliRequest::*Value = nullptr;  // the argument; only with Argument
    // An option that may stand more than once: each argument in turn.
    std::vector<std::string> TCliRequest::*Values = nullptr;
    std::string_view Help = {};  // the line in --help, without the subcommand's name
};

// What a subcommand checks in its operands beyond their number: the problem
// (without "zux BEFEHL: "), or "".
using TOperandCheck = std::string (*)(const TCliRequest& request);
using TSubcommandRun = int (*)(const TCliRequest& request, TCliStreams& io);

inline constexpr size_t kManyOperands = static_cast<size_t>(-1);

struct TSubcommand {
    std::string_view Word = {};
    TCliAction Action;
    size_t MinOperands = 0;
    size_t MaxOperands = 0;
    std::string_view OperandName = {};  // named when one is missing ("SCHLÜSSEL")
    std::string_view Operands = {};     // in the synopsis ("SCHLÜSSEL...")
    TOperandCheck CheckOperands = nullptr;
    TSubcommandRun Run = nullptr;
    // The exit code for trouble, as output that cannot be written: diff
    // and check keep 1 for "they differ" and "there are findings".
    int Trouble = 1;
    std::string_view Help = {};  // one line
};

std::span<const TSubcommand> Subcommands();
// Every subcommand's options, in the order of the help.
std::span<const TCliOption> SubcommandOptions();
// -h and -V: -h for every subcommand too, -V before any.
const TCliOption& HelpOption();
const TCliOption& VersionOption();

const TSubcommand* FindSubcommand(std::string_view word);
// nullptr for the actions that are no subcommand (Editor, Help, ...).
const TSubcommand* SubcommandFor(TCliAction action);
bool TakesOption(const TSubcommand& sub, const TCliOption& option);

// The subcommand whose word is close to `word` (a typo of one letter in
// three at most), or "".
std::string_view NearestSubcommand(std::string_view word);
