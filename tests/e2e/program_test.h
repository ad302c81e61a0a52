#pragma once

// A program on a pseudo terminal, started in a directory of its own that
// goes away after the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/harness/term_session.h"
#include "tests/e2e/run_without_tty.h"
#include "tests/support/temp_dir.h"

class TProgramTest : public ::testing::Test {
  protected:
    explicit TProgramTest(std::string program) : program_(std::move(program)) {}
    TTermSession::Options Opts() const {
        TTermSession::Options o;
        o.program = program_;
        o.cwd = dir_.string();
        return o;
    }

    // Without a terminal the program says so in one line and fails.
    void ExpectRefusalWithoutTerminal() const {
        TNoTtyRun r = RunWithoutTty(program_, dir_.string());
        EXPECT_GT(r.exitCode, 0) << "crashed, hung or succeeded without a terminal";
        EXPECT_EQ(r.stdoutText, "");
        ASSERT_FALSE(r.stderrText.empty());
        EXPECT_EQ(r.stderrText.find('\n'), r.stderrText.size() - 1) << r.stderrText;
        EXPECT_EQ(r.stderrText.find('\x1b'), std::string::npos) << "escape sequences on stderr";
    }

  private:
    std::string program_;
    TTempDir temp_;

  protected:
    const std::filesystem::path& dir_ = temp_.Path();
};
