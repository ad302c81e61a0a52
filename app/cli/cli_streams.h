// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/cli_output.h"
#include "text/code_names.h"

// What keeps a subcommand from doing its work. Scripts match on the code's
// name (the error object of --json), so a name, once given, stays; the
// names are listed with their meaning in the manual pages.
enum class TTroubleCode : unsigned char {
    Usage,
    NoFile,
    FileMissing,
    AccessDenied,
    NotAFile,
    UnsafeLink,
    ReadFailed,
    OtherVersion,
    UnknownKey,
    BadInput,
    BadValue,
    Locked,
    ChangedOnDisk,
    SaveFailed,  // the last: a new code goes after it, with its row in the table of names
};

using TTroubleCodeName = TCodeName<TTroubleCode>;

// Every code with its name, in the order of the enumeration.
std::span<const TTroubleCodeName> TroubleCodeNames();
std::string_view TroubleCodeName(TTroubleCode code);

struct TCliTrouble {
    TTroubleCode Code;
    std::string Text;  // German, without "zux BEFEHL: " in front
};

struct TCliStreams {
    TCliOutput& Out;
    TCliOutput& Err;
    std::string Command;  // the subcommand as typed, in front of every message
    // The file the subcommand works on: -f's, or the one found; none until
    // it is known.
    std::optional<std::string> File = std::nullopt;
    // Set by a subcommand once the file holds its change: output that fails
    // after that must not read as "nothing written".
    bool Saved = false;
    // The first trouble told, for the error object of --json.
    std::optional<TCliTrouble> Trouble = std::nullopt;

    // "zux BEFEHL: text" on standard error; the first one is kept.
    void Fail(TTroubleCode code, std::string text);
    // A message that is no trouble (the reader replaced a value), the same way.
    void Warn(std::string_view text);
};
