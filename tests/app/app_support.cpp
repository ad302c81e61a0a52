// SPDX-License-Identifier: MIT
#include "tests/app/app_support.h"

#include <utility>

#include "tests/support/option_words.h"
#include "tui/controls/static_text.h"
#include "tui/core/desktop.h"

// Builds the settings records and INI files that the application tests start from, and finds out
// what the running program shows. Files pass through the program's own writer and reader, so a
// fixture is a file the program itself could have saved. The window lookups start from the
// frontmost window at the moment of the call, so a test calls them inside a step and not before
// Run. Screen lookups go by the text of the rows shown and turn byte offsets into columns.
void WriteIniFixture(const std::string& path, TSettings s) {
    // A failed ASSERT leaves only this function; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(WriteRecord(std::move(s), path)) << path;
}

TSettings ReadBack(const std::string& path) {
    TSettings s;
    s.IniPath = path;
    TFakeIniUi ui;
    EXPECT_EQ(ReadIniFile(ui, s), TReadResult::Ok) << path;
    return s;
}

TSettings SampleRecord() {
    TSettings s;
    ClearSettings(s);
    SetDefaults(s);
    s.GraphicsOpts = ClearBit(s.GraphicsOpts, 0);
    s.ProcessorOpts = ClearBit(s.ProcessorOpts, 1);
    s.ScreenModeLimit = 1;
    s.ExtraFileNames[2] = "C:\\AUTOEXEC.BAT";
    s.ComXAddr = s.ComXAddrKept = "03F8";
    return s;
}

void Scramble(TSettings& s) {
    for (uint16_t* w : OptionWords(s)) *w = 0xFFFF;
    s.ScreenModeLimit = 2;
    for (std::string& name : s.ExtraFileNames) name = "X.TXT";
    s.ComXAddr = s.ComXAddrKept = "02E8";
    s.LptXAddr = s.LptXAddrKept = "0378";
    s.CustomDump = s.CustomDumpKept = "C000,0000-1000";
}

bool SameValues(TSettings a, TSettings b) {
    // Both records are copies, so the caller's paths stay as they are.
    a.IniPath.clear();
    b.IniPath.clear();
    return a == b;
}

TWindow* TopWindow(TProgram& app) {
    if (app.Desktop() == nullptr)
        return nullptr;
    const auto& children = app.Desktop()->Children();
    // Later children lie in front, so the search runs backwards and passes over children that are
    // not windows.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* w = dynamic_cast<TWindow*>(*it))
            return w;
    return nullptr;
}

std::string TopTitle(TProgram& app) {
    TWindow* w = TopWindow(app);
    return w != nullptr ? w->Title() : std::string();
}

std::string TopTexts(TProgram& app) {
    std::string out;
    TWindow* w = TopWindow(app);
    if (w == nullptr)
        return out;
    for (TStaticText* t : ViewsOf<TStaticText>(w)) {
        if (!out.empty())
            out += '\n';
        out += t->Text();
    }
    return out;
}

TPoint FindOnScreen(const THeadlessTerminal& term, std::string_view utf8) {
    for (int y = 0; y < term.Shown().Height(); ++y) {
        std::string row = term.RowText(y);
        size_t at = row.find(utf8);
        if (at == std::string::npos)
            continue;
        // at counts bytes, the result counts cells: a text after "Über " starts at byte 6 but in
        // column 5. Each character is taken to fill one cell.
        int x = 0;
        for (size_t i = 0; i < at; ++i)
            if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80)
                ++x;
        return {x, y};
    }
    return {-1, -1};
}

bool ScreenHas(const THeadlessTerminal& term, std::string_view utf8) {
    return FindOnScreen(term, utf8).X >= 0;
}

void AppTest::ThenQuit() {
    Then([this] { term_.PushCommand(cmQuit); });
}

std::unique_ptr<TConfigApp> AppTest::MakeApp() {
    // The clock function reads now_ at each call, so a step that changes now_ moves the program's
    // time. The fixture has to outlive the application.
    return std::make_unique<TConfigApp>(term_, term_, [this] { return now_; });
}

TInputLine* TopInputLine(TProgram& app) {
    // Without a window the view is null, both casts in CollectViews give null and the list stays
    // empty.
    auto lines = ViewsOf<TInputLine>(TopWindow(app));
    return lines.empty() ? nullptr : lines.front();
}
