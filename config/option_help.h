// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "config/ini_layout.h"

// The file explains its options itself: the comment block above a run of key
// lines describes the options of that run. Help on the screen is taken from
// there, so help and file cannot say different things.

// The yes/no line of bit `bit` of `word`, or nullptr when the file has none.
const TIniLine* FindYesNoLine(TWordField word, unsigned bit);
// The first line of this kind (screen mode, addresses), or nullptr.
const TIniLine* FindLineOfKind(TLineKind kind);
// The line that carries this text of the record (an address or a file
// name), or nullptr.
const TIniLine* FindTextLine(TTextField field);

// The comment lines (CP437, without their leading ';') that stand directly
// above the run of key lines holding `line`, top to bottom; empty when that run
// has no comment right above it. A heading underlined by a rule of dashes,
// and the rule, are no help. `line` must point into IniLayout().
std::vector<std::string_view> OptionHelp(const TIniLine* line);
