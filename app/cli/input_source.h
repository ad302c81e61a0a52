// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading what the command line is given to read whole: a --from source of
// set, or the INI file of -f - from standard input.

// How stdin is named in messages.
inline constexpr std::string_view kStdinName = "Standardeingabe";

// Reads a whole source ("-" for standard input) into `bytes`; the message on
// failure.
std::optional<std::string> ReadSettingsSource(const std::string& path, std::string& bytes);
