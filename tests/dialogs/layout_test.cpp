// SPDX-License-Identifier: MIT
// Each dialog's data record against the record it edits. What each dialog is
// built of, control by control, is in its golden text (golden_test.cpp).
#include <gtest/gtest.h>

#include <memory>

#include "tests/dialogs/all_dialogs.h"
#include "tests/support/records.h"

TEST(DialogLayout, TakingTheControlsBackChangesNothingThatWasLoaded) {
    for (const TDialogView& d : AllDialogs()) {
        SCOPED_TRACE(d.Title);
        TRunState state;
        state.Record = DistinctRecord();
        std::unique_ptr<TDialog> dialog = d.Make(state);
        dialog->GetData();
        EXPECT_EQ(state.Record, DistinctRecord());
    }
}
