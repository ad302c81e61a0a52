// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"
#include "tui/core/program.h"

// "Sonstiges" (MiscReportDef): the dumps, the user-defined dump range and
// the serial-number and database windows. Its toggle also moves a real dump
// range between the line and its kept text.

inline constexpr std::string_view kDumpRangeMessage =
    "Adresse  f\u00fcr  benutzerdefinierten Dump ung\u00fcltig, Std.-Wert wird gesetzt. Siehe "
    "ZUX-Doku f\u00fcr genauere Infos.";
inline constexpr std::string_view kDumpOrderMessage =
    "Start-Offset darf nicht h\u00f6her oder gleich sein als der End-Offset, Std.-Wert wird "
    "gesetzt. Siehe ZUX-Doku f\u00fcr genauere Infos.";

// Command 116. Saves nothing; after OK the dump range is checked and the
// dialog opens again after a rejected range, showing the placeholder.
void RunMiscReport(TProgram& app, TRunState& state);
