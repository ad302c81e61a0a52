// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "dialogs/option_dialog.h"
#include "tui/core/geometry.h"

// The shape of the simplest option dialog: one boxed check-box cluster over
// one option word, then "~O~K", "~A~bbruch" and the toggle.
struct TOneClusterDialog {
    std::string Title{};
    TRect Bounds{};
    TRect Cluster{};
    std::vector<std::string> Items{};
    TWordField Word{};
    TRect Ok{};
    TRect Cancel{};
    TRect Toggle{};
};

TOptionDialogDef OneClusterDialog(TOneClusterDialog d);
