// SPDX-License-Identifier: MIT
#pragma once

// The real program on a pseudo terminal, as the end-to-end suites of the
// application and the dialogs start it, and the files they give it.
#include <gtest/gtest.h>

#include "tests/support/program_test.h"
#include "tests/support/records.h"

// The program itself, as the end-to-end suites of the application and the
// dialogs start it.
class TZuxRun : public TProgramTest {
  protected:
    TZuxRun() : TProgramTest(ZUX_BINARY) {}
};
