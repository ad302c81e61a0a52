// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "app/cli/arguments.h"
#include "app/cli/cli_output.h"

// ParseCommandLine, then a look at the file system for the editor's single
// word: one that names nothing there and is close to a subcommand ("sett")
// was meant as that subcommand, and is a wrong call.
TCliRequest InterpretCommandLine(const std::vector<std::string>& args);

// Carries out a request that is not the editor and returns the exit code.
int RunCommandLine(const TCliRequest& request, TCliOutput& out, TCliOutput& err);

// The same on the process's standard output and error.
int RunCommandLineOnStdio(const TCliRequest& request);

// For "zux VERZEICHNIS": changes into the directory so that the editor works
// as if started there. "zux DATEI" leaves `request.File` as the file to load.
// False (with the message in `problem`) when the directory cannot be
// entered. No stream: the editor's start stays clear of the C++ streams.
bool PrepareEditorStart(TCliRequest& request, std::string& problem);
