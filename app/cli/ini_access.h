// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli_streams.h"
#include "app/cli/request.h"
#include "config/file_snapshot.h"
#include "config/settings.h"

// Finding and reading the INI file for a subcommand, through the start-up
// search and the reader the editor uses too.

// -f's path ("-" for standard input), else the entry the start-up search
// finds in the current directory. None: the trouble told, nothing returned.
std::optional<std::string> LocateIniFile(const TCliRequest& request, TCliStreams& io);

// How messages name a file: standard input by its German name.
std::string ShownName(const std::string& path);

// A box the editor would show while loading, with the line it came from (0:
// no line applies, as for a file that cannot be opened).
struct TReadProblem {
    unsigned Line = 0;
    std::string Text;     // UTF-8
    bool Notice = false;  // an information box, no error
    // What kind of trouble it is when the file is not taken for it.
    TTroubleCode Code = TTroubleCode::ReadFailed;
};

// A box that names a file, as one line: "Text PATH: Grund".
std::string FileErrorLine(std::string_view before, std::string_view path, std::string_view after);

// "DATEI:ZEILE: Text", or "DATEI: Text" where no line applies.
std::string FormatProblem(const std::string& path, const TReadProblem& problem);

struct TReadOutcome {
    bool Loaded = false;  // false: not opened, not read to the end, or refused
    TSettings Record;
    std::vector<TReadProblem> Problems;
};

// Reads the file as the editor reads it; every box it would show becomes a
// problem, and a file of another version is refused (Loaded is false).
// Never opens anything but a regular file, so a FIFO cannot hang it.
TReadOutcome ReadIniForCli(const std::string& path, TFileSnapshot* seen = nullptr);
// The same on bytes already read (standard input); `name` names them in the
// reader's messages.
TReadOutcome ReadIniBytesForCli(std::string_view bytes, std::string_view name);

// The whole file as it stands on disk ("-": standard input), for the check
// that looks at every byte; when it cannot be read, the problem the editor
// would report instead.
struct TFileBytes {
    std::optional<std::string> Bytes;
    TReadProblem Problem;  // when Bytes is empty
};
TFileBytes ReadFileBytes(const std::string& path);

// ReadIniForCli for the subcommands that work on the values ("-": standard
// input): a file of another version is refused, what keeps the file from
// being read is the trouble, every other problem a warning, and the record
// comes back when the file was read.
std::optional<TSettings> LoadOrReport(const std::string& path, TCliStreams& io,
                                      TFileSnapshot* seen = nullptr);

// LocateIniFile, then LoadOrReport: the file a subcommand works on, its
// IniPath naming the file found.
std::optional<TSettings> LoadRequestedIni(const TCliRequest& request, TCliStreams& io);
