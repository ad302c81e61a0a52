// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tui/curses/key_decoder.h"

// Reading the terminfo entry of the terminal set up by UseDescription. Kept
// apart because <term.h> defines hundreds of macros with common names.

// A string capability without its padding ($<5>), or "" if the terminal has none.
std::string TerminfoString(const char* capName);
// A string capability with its parameters filled in (cup, setaf ...), without padding.
std::string TerminfoParam(const std::string& cap, int a, int b = 0);
// A numeric capability, or -1.
int TerminfoNumber(const char* capName);
// A boolean capability.
bool TerminfoFlag(const char* capName);
// The key sequences the entry lists, for the decoder to try first.
std::vector<TKeyDecoder::TSequence> TerminfoKeys();

// Whether the terminfo entry of a terminal exists and can address the cursor.
enum class TDescription { Missing, NoCursorAddressing, Usable };

// Sets terminfo up for a terminal of that type on fd (setupterm: no screen,
// no windows, no signal handlers), the description every call above reads
// until it is released. The entry is found and read once: `found` says what
// it is, and only a usable one is kept (nullptr otherwise, with nothing of
// the lookup left behind).
void* UseDescription(const char* term, int fd, TDescription& found);
void ReleaseDescription(void* description);
