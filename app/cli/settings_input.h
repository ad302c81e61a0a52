// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli_streams.h"
#include "app/cli/input_source.h"
#include "config/settings.h"

// Values for `zux set` from a file or standard input (`--from`), and from the
// pairs on the command line. Three forms are taken, told apart by their
// start: a JSON object ("{": that of `zux show --json`, or one of key to
// value), another ZENTROVA.INI (its header line comes first) or the
// KEY=VALUE lines of `zux show`.

enum class TInputType {
    Text,   // a string: checked by the value rules
    Bool,   // JSON true or false: Ja or Nein on a yes/no key, refused elsewhere
    Other,  // a JSON number, null, array or object: always refused
};

struct TInputValue {
    std::string Origin;   // "NAME:LINE" or "NAME" where the value came from; "" for argv
    size_t KeyIndex = 0;  // into IniKeyLines()
    TInputType Type = TInputType::Text;
    std::string Text;  // Text: the value (UTF-8); Bool, Other: as JSON writes it, for messages
    bool Yes = false;  // Bool
};

struct TInputProblem {
    TTroubleCode Code;  // UnknownKey, else BadInput
    std::string Text;
};

struct TSettingsInput {
    // Another ZENTROVA.INI, read as the editor reads it: every value of it.
    std::optional<TSettings> Record;
    std::vector<TInputValue> Values;
    // Each with its origin in front, German. Any problem and nothing is set.
    std::vector<TInputProblem> Problems;
    // What the reader would show in a box but still reads past (a replaced
    // address, a file saved as UTF-8); the values are taken.
    std::vector<std::string> Warnings;
};

// Parses the bytes of one source; `name` names it in messages.
TSettingsInput ParseSettingsInput(std::string_view bytes, std::string_view name);

// The SCHLÜSSEL=WERT operands of the command line, in the same form.
TSettingsInput ParsePairs(const std::vector<std::string>& pairs);

// Checks one value against its key line as the dialogs do and stores it into
// the record; a refused value leaves the record alone and the message (key,
// value, rule) comes back.
std::optional<std::string> ApplyInputValue(const TInputValue& value, TSettings& s);
