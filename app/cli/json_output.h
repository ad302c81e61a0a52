// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/value_changes.h"
#include "config/ini_check.h"

// What --json prints: every output is one JSON object, "file" first (the
// file as given or found, "-" for standard input), then what the subcommand
// tells. Keys are named as show --json names them; values are as the writer
// writes them. Each text ends with its line end.

// show and get: {"file": ..., "values": {"Key": "value", ...}}, in the order
// given.
std::string ValuesJson(std::string_view file, const std::vector<std::string>& keys,
                       const std::vector<std::string>& values);

// diff: {"file": ..., "changes": [{"key": ..., "old": ..., "new": ...}, ...]}
// in file order.
std::string ChangesJson(std::string_view file, const std::vector<TValueChange>& changes);

// set: {"file": ..., "changes": [as diff], "written": whether the file was
// written}, and "target": the file written where that is not the path given
// (a link was followed).
std::string SetResultJson(std::string_view file, const std::vector<TValueChange>& changes,
                          bool written, const std::optional<std::string>& target = std::nullopt);

// check: {"file": ..., "findings": [{"code": ..., "line": number or null,
// "key": ... or null, "text": ...}, ...]} in the order of the plain report.
std::string FindingsJson(std::string_view file, const std::vector<TIniFinding>& findings);

// Trouble: {"file": the file it is about or null, "error": {"code": ...,
// "text": the message without "zux BEFEHL: "}}.
std::string ErrorJson(const std::optional<std::string>& file, std::string_view code,
                      std::string_view text);
