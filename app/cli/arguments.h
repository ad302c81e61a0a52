// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/cli/request.h"

// Parses the arguments after the program name. The subcommand words are
// reserved; any other single word is the editor's file or directory.
TCliRequest ParseCommandLine(const std::vector<std::string>& args);

// The usage line for a word that was meant as a subcommand: `meant`, the
// one it is close to, or "" for none.
std::string UnknownSubcommand(std::string_view typed, std::string_view meant);
