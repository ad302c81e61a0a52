#pragma once

#include <array>
#include <cstddef>

// One flag per option dialog, numbered 1 to 14, for the whole run: true means
// that the dialog's toggle button reads its on-title and its next press
// switches everything on. All false at program start; never written to the
// INI file.
inline constexpr int kToggleFlagCount = 14;
extern std::array<bool, kToggleFlagCount> ToggleFlags;

// Flag number no (1 to 14).
bool& ToggleFlag(int no);
