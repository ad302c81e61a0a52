// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/ini_layout.h"
#include "config/settings.h"

// What the value of each kind of key line means, in one place: how the
// writer writes it, how the reader reads it and how a typed value is set.
// The writer, the reader and the command line all go through these, so a
// kind's meaning cannot differ between them.

// The value of a key line as the writer writes it after the key and "="
// (code page 437). Empty for the lines without a value.
std::string ValueText(const TIniLine& line, const TSettings& s);

// True when the writer writes the same value on every key line for a and
// b: what differs between them is nothing the file would carry.
bool SameFileValues(const TSettings& a, const TSettings& b);

// What reading one matched line did.
struct TValueRead {
    // False: the value is none the kind knows; the record keeps what it
    // held, or the kind's fallback (screen mode 1, the address placeholder).
    bool Understood = true;
    // The message the user is shown (UTF-8), for a rejected address.
    std::string_view Message{};
    // No later key of the layout may read the same line.
    bool LineUsedUp = false;
};

// Stores the value of upperLine, the whole upper-cased line (code page 437)
// whose key is line's, as the reader does.
TValueRead ReadValue(const TIniLine& line, std::string_view upperLine, TSettings& s);

// Sets a value typed as UTF-8 (the command line, a file of values) on a key
// line with the checks the dialogs make: turned into code page 437 here,
// once. Returns the rule the value breaks (German, UTF-8), or nothing when
// it was stored; a refused value leaves the record as it was.
std::optional<std::string> SetValue(const TIniLine& line, std::string_view utf8Value, TSettings& s);

// "Ja" when bit k of w is set, otherwise "Nein".
std::string_view YesNoText(uint16_t w, unsigned k);

// The text an address line carries: the kept text unless it is empty or the
// placeholder, else the field on the same terms, else the placeholder.
std::string_view ChooseAddressText(std::string_view kept, std::string_view field,
                                   std::string_view placeholder);

// The chosen text after the address check's rules: valid texts normalised,
// anything else (invalid or not set) as the placeholder.
std::string PortTextToWrite(std::string_view kept, std::string_view field);
std::string DumpTextToWrite(std::string_view kept, std::string_view field);

// The words the reader takes for yes and for no (upper-cased, whole).
bool IsYesWord(std::string_view upperValue);
bool IsNoWord(std::string_view upperValue);
