// The framework's demo program on a pseudo terminal: the whole stack from
// key bytes to painted cells.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/e2e/harness/term_session.h"
#include "tests/e2e/run_without_tty.h"

namespace {

namespace fs = std::filesystem;

class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "demo_e2e_XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(dir_); }
    TTermSession::Options Opts() const {
        TTermSession::Options o;
        o.program = ZUX_DEMO_BINARY;
        o.cwd = dir_.string();
        return o;
    }
    fs::path dir_;
};

TEST_F(Demo, RefusesToStartWithoutATerminal) {
    TNoTtyRun r = RunWithoutTty(ZUX_DEMO_BINARY, dir_.string());
    EXPECT_GT(r.exitCode, 0) << "crashed, hung or succeeded without a terminal";
    EXPECT_EQ(r.stdoutText, "");
    ASSERT_FALSE(r.stderrText.empty());
    EXPECT_EQ(r.stderrText.find('\n'), r.stderrText.size() - 1) << r.stderrText;
    EXPECT_EQ(r.stderrText.find('\x1b'), std::string::npos) << "escape sequences on stderr";
}

}  // namespace
