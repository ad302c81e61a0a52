// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/cli/value_changes.h"
#include "config/ini_check.h"

// What --json prints, each a whole JSON text with its line end. Keys are
// named as show --json names them; values are as the writer writes them.

// get: {"Key": "value", ...} in the order asked for.
std::string ValuesJson(const std::vector<std::string>& keys,
                       const std::vector<std::string>& values);

// diff: [{"key": ..., "old": ..., "new": ...}, ...] in file order.
std::string ChangesJson(const std::vector<TValueChange>& changes);

// set: {"changes": [as diff], "written": whether the file was written}, and
// "target": the file written where that is not the path given (a link).
std::string SetResultJson(const std::vector<TValueChange>& changes, bool written,
                          const std::optional<std::string>& target = std::nullopt);

// check: [{"file": ..., "line": number or null, "key": ... or null,
// "text": ...}, ...] in the order of the plain report.
std::string FindingsJson(const std::string& path, const std::vector<TIniFinding>& findings);
