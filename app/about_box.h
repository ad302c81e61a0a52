// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class TDialog;
class TProgram;

// The "Über ZUX" box, built but not yet run (for layout checks).
std::unique_ptr<TDialog> NewAboutBox();
// Runs the box modally and destroys it.
void ShowAboutBox(TProgram& program);
