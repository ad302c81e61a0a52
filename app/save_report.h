// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "app/message_fit.h"
#include "config/save_result.h"

// Each message below as lines of texts and paths, so that a screen can
// shorten the paths of a line too long for it (FitLine); and as the text of
// those lines, each ended by a newline (but the waiting line).
std::vector<TMessageLine> SaveReport(const TSaveResult& result);
TMessageLine Mended(const std::string& path, const std::string& journal);
TMessageLine Waiting(const std::string& path);
TMessageLine NotSaved(const std::string& path);
std::string Lines(const std::vector<TMessageLine>& lines);

// The line left on the shell's screen after a save, so that the user sees
// where the settings went: the file written with its backup, or that the
// file already held them, or that a newer file was left alone. Relative paths are completed against
// the current directory; control characters in a name are shown as "?", so that no name can drive
// the terminal. A file reached through a link is named with the link; a
// journal the save could not remove adds a warning line. Ends with a
// newline; "" after a failed save.
std::string SaveReportLine(const TSaveResult& result);

// The line after a save that found the file torn by a killed one and mended
// it from its journal.
std::string MendedLine(const std::string& path, const std::string& journal);

// What the status line says while a save waits for another writer's lock.
std::string WaitingLine(const std::string& path);

// The line after "Beenden ohne speichern": the file that was left as it was.
std::string NotSavedLine(const std::string& path);
