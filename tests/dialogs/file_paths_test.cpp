// "Dateipfade": how it ends, what it stores, and what its lines accept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/file_paths.h"
#include "tests/dialogs/dialog_harness.h"
#include "tui/core/keys.h"

namespace {

class FilePathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (size_t n = 1; n <= kFileNameCount; ++n)
            h.state.Record.ExtraFileNames[n - 1] = "OLD" + std::to_string(n);
    }

    // Focuses entry n by its label's hot key and empties it.
    void Clear(int n) {
        h.term.PushAlt(static_cast<char>('0' + n % 10));
        h.term.PushKey(kbEnd);
        for (int i = 0; i < 8; ++i) h.term.PushKey(kbBack);
    }

    TDialogHarness h;
};

}  // namespace

TEST_F(FilePathsTest, OnlyOkTakesTheTypedText) {
    struct TCase {
        const char* name;
        std::function<void(TDialogHarness&)> end;
        bool taken;
    };
    const TCase cases[] = {
        {"OK", [](TDialogHarness& d) { d.term.PushAlt('O'); }, true},
        {"Enter in a line", [](TDialogHarness& d) { d.term.PushKey(kbEnter); }, true},
        {"Abbruch", [](TDialogHarness& d) { d.term.PushAlt('A'); }, false},
        {"Esc", [](TDialogHarness& d) { d.term.PushKey(kbEsc); }, false},
        {"close icon", [](TDialogHarness& d) { d.ClickCloseIcon(); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        h.Then([&] {
            Clear(3);
            h.term.PushText("C:\\Dos\\Readme.Txt");  // typed text keeps its case
            c.end(h);
        });
        RunFilePathsDialog(h.app, h.state.Record);
        EXPECT_TRUE(h.AllStepsRan());
        EXPECT_EQ(h.state.Record.ExtraFileNames[2], c.taken ? "C:\\Dos\\Readme.Txt" : "OLD3");
        EXPECT_EQ(h.state.Record.ExtraFileNames[0], "OLD1");
    }
}

TEST_F(FilePathsTest, AltDigitFocusesEachLineAndAnEmptiedLineGivesAnEmptyEntry) {
    h.Then([&] {
        EXPECT_EQ(h.TextAt(4, 3, 4), "OLD1");  // entries show as stored
        for (int n = 1; n <= 10; ++n) {
            Clear(n);
            if (n != 5)
                h.term.PushText("n" + std::to_string(n));
        }
        h.term.PushAlt('O');
    });
    RunFilePathsDialog(h.app, h.state.Record);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(h.state.Record.ExtraFileNames[n - 1], n == 5 ? "" : "n" + std::to_string(n)) << n;
}

TEST_F(FilePathsTest, LineTakesAtMost242CharactersAndOnlyCodePage437) {
    const std::string longName(250, 'a');
    h.Then([&] {
        Clear(1);
        h.term.PushText(longName);
        Clear(2);
        // ä and ü are in code page 437, the euro sign is not.
        h.term.PushText("\u00e4\u20ac\u00fc");
        h.term.PushAlt('O');
    });
    RunFilePathsDialog(h.app, h.state.Record);
    EXPECT_EQ(h.state.Record.ExtraFileNames[0], std::string(kFileNameEntryMax, 'a'));
    EXPECT_EQ(h.state.Record.ExtraFileNames[1], "\x84\x81");
}
