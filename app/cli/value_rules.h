// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/ini_layout.h"
#include "config/settings.h"
#include "config/value_codec.h"

// A value typed on the command line (UTF-8) for one key line, checked the way
// the dialogs check it and stored into the record as they store it. Returns
// the rule the value breaks (German), or nothing when it was stored. A
// refused value leaves the record as it was.
std::optional<std::string> ApplyValue(const TIniLine& line, std::string_view utf8Value,
                                      TSettings& s);
