#pragma once

#include <string>
#include <string_view>

#include "dialogs/dialog_table.h"
#include "tui/core/geometry.h"

struct TToggleTitles {
    std::string_view On;
    std::string_view Off;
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
    std::string Title{};
    TRect Bounds{};
    TDialogTable Controls{};  // in insertion order, buttons included
    TToggleTitles Titles = kToggleTitles;
};
