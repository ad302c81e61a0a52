#pragma once

#include <string_view>

// The usage that "zux --help" prints; the manual page zux(1) says the same
// at length.
std::string_view HelpText();
// "zux 2.80": the version the build was made from.
std::string_view VersionLine();
