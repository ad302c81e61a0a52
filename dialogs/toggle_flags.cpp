#include "dialogs/toggle_flags.h"

std::array<bool, kToggleFlagCount> ToggleFlags{};

bool& ToggleFlag(int no) {
    return ToggleFlags.at(static_cast<size_t>(no - 1));
}
