// SPDX-License-Identifier: MIT
#pragma once

// A program on a pseudo terminal, started in a directory of its own that
// goes away after the test: the fixture every end-to-end suite starts from.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/run_without_tty.h"
#include "tests/support/temp_dir.h"
#include "tests/support/term_session.h"

class TProgramTest : public ::testing::Test {
  protected:
    explicit TProgramTest(std::string program) : program_(std::move(program)) {}
    void TearDown() override { session_.reset(); }

    // A session of the program in the test's directory, 80 x 25.
    TTermSession::Options Opts() const {
        TTermSession::Options o;
        o.Program = program_;
        o.Cwd = dir_.string();
        return o;
    }
    // Starts the program with those options; the session lasts until the
    // test ends.
    TTermSession& Start() {
        session_ = std::make_unique<TTermSession>(Opts());
        return *session_;
    }
    std::string Sub(std::string_view name) const { return temp_.File(name); }

    // Without a terminal the program says so in one line and fails.
    void ExpectRefusalWithoutTerminal() const {
        TNoTtyRun r = RunWithoutTty(program_, {}, dir_.string());
        EXPECT_GT(r.ExitCode, 0) << "crashed, hung or succeeded without a terminal";
        EXPECT_EQ(r.Out, "");
        ASSERT_FALSE(r.Err.empty());
        EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << r.Err;
        EXPECT_EQ(r.Err.find('\x1b'), std::string::npos) << "escape sequences on stderr";
    }

  private:
    std::string program_;
    TTempDir temp_;

  protected:
    const std::filesystem::path& dir_ = temp_.Path();
    std::unique_ptr<TTermSession> session_;
};
