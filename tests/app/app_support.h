// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/config_app.h"
#include "config/ini_io.h"
#include "config/settings.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/records.h"
#include "tests/support/step_script.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_dir.h"
#include "tui/controls/input_line.h"
#include "tui/core/group.h"
#include "tui/core/window.h"
#include "tui/headless/headless_terminal.h"

// A fresh directory that is the current directory for the test's lifetime.
class TTempCwd {
  public:
    const std::string& Path() const { return path_; }
    std::string Sub(std::string_view name) const { return dir_.File(name); }

  private:
    TTempDir dir_;
    std::string path_ = dir_.Path().string();
    TWorkingDir cwd_{path_};
};

// Writes a complete INI file holding s (its IniPath is replaced by path).
void WriteIniFixture(const std::string& path, TSettings s);
// What the reader makes of the file at path.
TSettings ReadBack(const std::string& path);
// A record that differs from the defaults and from the cleared record.
TSettings SampleRecord();
// Every word and text set to something no default has.
void Scramble(TSettings& s);
// Equal except for IniPath.
bool SameValues(TSettings a, TSettings b);

// Views of a type anywhere below a view, in insertion order.
template <class T>
void CollectViews(TView* view, std::vector<T*>& out) {
    if (auto* t = dynamic_cast<T*>(view))
        out.push_back(t);
    if (auto* g = dynamic_cast<TGroup*>(view))
        for (TView* child : g->Children()) CollectViews(child, out);
}
template <class T>
std::vector<T*> ViewsOf(TView* view) {
    std::vector<T*> out;
    CollectViews(view, out);
    return out;
}
// The frontmost window on the desktop, or nullptr.
TWindow* TopWindow(TProgram& app);
std::string TopTitle(TProgram& app);
// The first input line of the frontmost window, or nullptr.
TInputLine* TopInputLine(TProgram& app);
// The static texts of the frontmost window joined with "\n".
std::string TopTexts(TProgram& app);

// Where a text stands on the shown screen (columns in cells), or {-1, -1}.
TPoint FindOnScreen(const THeadlessTerminal& term, std::string_view utf8);
bool ScreenHas(const THeadlessTerminal& term, std::string_view utf8);

// A test of the running application: the steps run one after another each
// time the program waits for input, and may look at the screen and queue
// more input.
class AppTest : public ::testing::Test {
  protected:
    void Then(std::function<void()> step) { steps_.Then(std::move(step)); }
    // Queues the end of the run as the last step.
    void ThenQuit();
    std::unique_ptr<TConfigApp> MakeApp();
    bool StepsDone() const { return steps_.AllRan(); }

    TTempCwd dir_;
    THeadlessTerminal term_;
    std::time_t now_ = 1700000000;  // 22:13:20 UTC

  private:
    TStepScript steps_{term_};
};
