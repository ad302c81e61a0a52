#pragma once

#include <string>
#include <string_view>

#include "dialogs/dialog_table.h"
#include "tui/core/geometry.h"

struct TToggleTitles {
    std::string_view on;
    std::string_view off;
};
inline constexpr TToggleTitles kToggleTitles{"Alles a~n~", "Alles au~s~"};
inline constexpr TToggleTitles kShortToggleTitles{"A. a~n~", "A. au~s~"};

// Everything that tells one option dialog from another. A new one is a
// function returning its definition (see menu_reports.cpp): the clusters
// bound by TWordField to the record's words, each boxed by Boxed() or Box(),
// then "~O~K", "~A~bbruch" and the toggle; its flag number below
// kToggleFlagCount; and an OpenerButton row in the dialog that opens it. What its toggle
// switches follows from the table: every check-box cluster, and every
// address line with its kept text.
struct TOptionDialogDef {
    int flagNo = 0;  // its entry of the run's toggle flags
    std::string title{};
    TRect bounds{};
    TDialogTable controls{};  // in insertion order, buttons included
    TToggleTitles titles = kToggleTitles;
};
