#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/ini_layout.h"
#include "config/settings.h"

// A value typed on the command line (UTF-8) for one key line, checked the way
// the dialogs check it and stored into the record as they store it. Returns
// the rule the value breaks (German), or nothing when it was stored. A
// refused value leaves the record as it was.
std::optional<std::string> ApplyValue(const TIniLine& line, std::string_view utf8Value,
                                      TSettings& s);

// The longest file name the writer keeps whole (255 characters a line less
// the 13 of the key and "=").
inline constexpr size_t kFileNameValueMax = 242;
