// SPDX-License-Identifier: MIT
#pragma once

#include "tui/core/event.h"

// Upper case as hot keys compare it: A-Z and the German umlauts.
char32_t HotKeyUpper(char32_t ch);

// Whether a key event presses the hot key `hot` (as given by HotKeyOf).
// Alt+letter always does; the plain letter only where plainAllowed (the
// post-process phase, or the control that owns the key has the focus).
bool IsHotKey(const TKeyEvent& key, char32_t hot, bool plainAllowed);
