#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/settings.h"

// The bytes of the INI file for a record: CP437, every line ended by CR LF.
std::string FormatIniFile(const TSettings& s);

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
