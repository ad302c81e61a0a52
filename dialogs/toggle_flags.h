#pragma once

#include <array>
#include <cstddef>

// One flag per option dialog, numbered 1 to 14, for the whole run: true means
// that the dialog's toggle button reads its on-title and its next press
// switches everything on. All false at program start; never written to the
// INI file.
inline constexpr int kToggleFlagCount = 14;
using TToggleFlags = std::array<bool, kToggleFlagCount>;

// Flag number no (1 to 14).
bool& ToggleFlag(TToggleFlags& flags, int no);
