#pragma once

// The real program in a directory of its own, on a pseudo terminal: the
// fixture both end-to-end suites start from.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "config/ini_io.h"
#include "config/settings.h"
#include "tests/e2e/harness/term_session.h"

// Writes without asking anything: the tests prepare files, nobody answers.
class TQuietUi : public TIniUserInterface {
  public:
    void ShowError(std::string_view) override {}
    bool AskConvertVersion(std::string_view) override { return false; }
    void UseDefaultIniPath() override {}
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The file the program's own writer makes of a record.
inline bool WriteRecord(TSettings s, const std::string& path) {
    s.IniPath = path;
    TQuietUi ui;
    return WriteIniFile(ui, s);
}

class TZuxRun : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string templ = (std::filesystem::temp_directory_path() / "zux-e2e-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override {
        session_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string Sub(std::string_view name) const { return dir_ + "/" + std::string(name); }

    TTermSession& Start() {
        TTermSession::Options o;
        o.program = ZUX_BINARY;
        o.cwd = dir_;
        session_ = std::make_unique<TTermSession>(o);
        return *session_;
    }

    std::string dir_;
    std::unique_ptr<TTermSession> session_;
};
