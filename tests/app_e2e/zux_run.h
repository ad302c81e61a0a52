#pragma once

// The real program in a directory of its own, on a pseudo terminal: the
// fixture both end-to-end suites start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "config/ini_io.h"
#include "config/settings.h"
#include "tests/e2e/harness/term_session.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/temp_dir.h"

// The file the program's own writer makes of a record.
inline bool WriteRecord(TSettings s, const std::string& path) {
    s.IniPath = path;
    TFakeIniUi ui;
    return WriteIniFile(ui, s);
}

class TZuxRun : public ::testing::Test {
  protected:
    void TearDown() override { session_.reset(); }
    std::string Sub(std::string_view name) const { return temp_.File(name); }

    TTermSession& Start() {
        TTermSession::Options o;
        o.program = ZUX_BINARY;
        o.cwd = dir_;
        session_ = std::make_unique<TTermSession>(o);
        return *session_;
    }

  private:
    TTempDir temp_;

  protected:
    std::string dir_ = temp_.Path().string();
    std::unique_ptr<TTermSession> session_;
};
