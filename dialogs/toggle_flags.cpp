#include "dialogs/toggle_flags.h"

bool& ToggleFlag(TToggleFlags& flags, int no) {
    return flags.at(static_cast<size_t>(no - 1));
}
