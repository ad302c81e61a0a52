// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The process's current directory at full length, or "" when the system
// cannot tell (for instance when it was removed).
std::string CurrentDirectory();

// The path with every link and "." or ".." resolved, from the root; the path
// as given where it cannot be resolved (it does not exist, say).
std::string CanonicalPath(const std::string& path);
