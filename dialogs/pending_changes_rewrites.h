// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines a save rewrites although nobody edited them, because the file
// does not hold them as the writer writes them: what the file holds (as the
// reader splits it into lines) against what a save of the record read from it
// writes, in file order, as the list of changes shows them (UTF-8):
//   Zeile N: „vorher“ -> „nachher“     a line written otherwise
//   Zeile N: „vorher“ entfällt         a line the save leaves out
//   nach Zeile N neu: „nachher“        a line the save adds
// Lines that differ in their line end alone, or (in a file read as UTF-8)
// in the code of their characters alone, are summed up in one line each; a
// line is shown with the 255 characters the reader reads of it.
// Empty when the save writes the file's bytes unchanged.
std::vector<std::string> RewrittenLines(std::string_view onDisk, std::string_view written);
