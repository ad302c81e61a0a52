// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "config/fields.h"
#include "config/settings.h"

enum class TPortSelector { Com, Lpt };

// Validates a port address, normalises it in place (padded with leading "0",
// upper-cased) and stores the result (the address, or "XXXX" when it is not
// set or invalid) into the field and its kept text. True: valid or not set.
bool CheckPortAddress(std::string& text, TTextField field, TTextField kept, TSettings& s);
// The same for the fields of the port's address line in the layout.
bool CheckPortAddress(std::string& text, TPortSelector which, TSettings& s);

// Validates a dump range and stores the normalised range or the placeholder
// into the field and its kept text. 0: valid or not set; 1: malformed;
// 2: start offset not below end offset.
int CheckDumpRange(std::string_view text, TTextField field, TTextField kept, TSettings& s);
// The same for the fields of the dump range's line in the layout.
int CheckDumpRange(std::string_view text, TSettings& s);

// The messages shown for rejected addresses (UTF-8).
inline constexpr std::string_view kComAddrMessage =
    "Adresse  f\u00fcr  benutzerdefinierte COM-Diagnose ung\u00fcltig, Std.-Wert wird gesetzt. "
    "Siehe ZUX-Doku f\u00fcr genauere Infos.";
inline constexpr std::string_view kLptAddrMessage =
    "Adresse  f\u00fcr  benutzerdefinierte LPT-Diagnose ung\u00fcltig, Std.-Wert wird gesetzt. "
    "Siehe ZUX-Doku f\u00fcr genauere Infos.";
inline constexpr std::string_view kDumpLineMessage =
    "Fehlerhafte Angabe der Dump-Adressen. Std.-Wert wird gesetzt. Siehe ZUX-Doku f\u00fcr "
    "genauere Infos.";
