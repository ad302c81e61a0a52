#pragma once

class TDialog;
class TProgram;

// The "Über ZUX" box, built but not yet run (for layout checks).
TDialog* NewAboutBox();
// Runs the box modally and destroys it.
void ShowAboutBox(TProgram& program);
