// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

class TDialog;
class TProgram;

// The "Pfad eintragen" dialog, its input line bound to typedPath; built but
// not yet run (for layout checks).
std::unique_ptr<TDialog> NewEnterPathDialog(std::string& typedPath);

// Runs the dialog with "C:\ZENTROVA\ZENTROVA.INI" in its input line, every
// time. True when it ended with OK; typedPath then holds the entry.
bool AskIniPath(TProgram& program, std::string& typedPath);
