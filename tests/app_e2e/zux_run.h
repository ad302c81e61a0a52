#pragma once

// The real program on a pseudo terminal, as the end-to-end suites of the
// application and the dialogs start it, and the files they give it.
#include <gtest/gtest.h>

#include <string>

#include "config/ini_io.h"
#include "config/settings.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/program_test.h"

// The file the program's own writer makes of a record.
inline bool WriteRecord(TSettings s, const std::string& path) {
    s.IniPath = path;
    TFakeIniUi ui;
    return static_cast<bool>(WriteIniFile(ui, s));
}

// The program itself, as the end-to-end suites of the application and the
// dialogs start it.
class TZuxRun : public TProgramTest {
  protected:
    TZuxRun() : TProgramTest(ZUX_BINARY) {}
};
