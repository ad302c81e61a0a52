// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// What the command line asks for, before anything is read or written.
enum class TCliAction {
    Editor,      // the full-screen program, maybe with a file or directory
    Help,        // usage on stdout
    Version,     // one line with the version
    Usage,       // a wrong call: the one line in Problem, exit 2
    Subcommand,  // the row of command_table.cpp in Subcommand
};

struct TSubcommand;

struct TCliRequest {
    TCliAction Action = TCliAction::Editor;
    // With Action Subcommand: its row in the command table.
    const TSubcommand* Subcommand = nullptr;
    std::string Command;  // the subcommand word as typed, for messages
    std::string Problem;  // Usage: what is wrong (German, no "zux:" in front)
    std::string File;     // -f DATEI, or the editor's DATEI/VERZEICHNIS
    bool FileGiven = false;
    bool Json = false;
    bool DryRun = false;
    bool Force = false;
    bool Defaults = false;
    bool All = false;                   // check: also the lines the next save drops
    std::vector<std::string> From;      // set --from: files of values, "-" for stdin
    std::vector<std::string> Operands;  // keys, pairs or the other file
};
