#pragma once

// A program on a pseudo terminal, started in a directory of its own that
// goes away after the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/harness/term_session.h"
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

  private:
    std::string program_;
    TTempDir temp_;

  protected:
    const std::filesystem::path& dir_ = temp_.Path();
};
