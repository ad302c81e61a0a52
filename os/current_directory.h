// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The process's current directory at full length, or "" when the system
// cannot tell (for instance when it was removed).
std::string CurrentDirectory();
