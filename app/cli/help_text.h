// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The usage that "zux --help" prints, or with a subcommand's word the usage
// of that one ("zux set --help"); the manual page zux(1) says the same at
// length.
std::string HelpText(std::string_view subcommand = {});
// "zux 2.80": the version the build was made from.
std::string_view VersionLine();
