// SPDX-License-Identifier: MIT
// "Dateipfade": how it ends, what it stores, and what its lines accept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/file_paths.h"
#include "tests/dialogs/dialog_harness.h"
#include "tui/core/keys.h"

namespace {

// Each test gets a fresh fixture with one harness at the default 80 by 25. The entries are filled
// with texts that differ by number, so an entry the dialog left alone can be told from one it
// stored.
class FilePathsTest : public ::testing::Test {
  protected:
    // Only the record is written, so a test may call this again between two dialog runs on the
    // same harness.
    void SetUp() override {
        for (size_t n = 1; n <= kFileNameCount; ++n)
            h_.State.Record.ExtraFileNames[n - 1] = "OLD" + std::to_string(n);
    }

    // Focuses entry n by its label's hot key and empties it.
    void Clear(int n) {
        // The remainder turns entry 10 into the hot key '0'; entries 1 to 9 keep their own digit.
        h_.Term.PushAlt(static_cast<char>('0' + n % 10));
        h_.Term.PushKey(kbEnd);
        // Eight presses cover the longest preset, "OLD10" with five characters. A longer preset
        // would need more, or its start would stay in front of the typed text.
        for (int i = 0; i < 8; ++i) h_.Term.PushKey(kbBack);
    }

    TDialogHarness h_;
};

}  // namespace

TEST_F(FilePathsTest, OnlyOkTakesTheTypedText) {
    struct TCase {
        const char* Name;
        std::function<void(TDialogHarness&)> End;
        bool Taken;
    };
    const TCase cases[] = {
        {"OK", [](TDialogHarness& d) { d.Term.PushAlt('O'); }, true},
        {"Enter in a line", [](TDialogHarness& d) { d.Term.PushKey(kbEnter); }, true},
        {"Abbruch", [](TDialogHarness& d) { d.Term.PushAlt('A'); }, false},
        {"Esc", [](TDialogHarness& d) { d.Term.PushKey(kbEsc); }, false},
        {"close icon", [](TDialogHarness& d) { d.ClickCloseIcon(); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one harness and gtest calls this only once per test. Without the reset,
        // the text stored by the OK case would still be there when a cancelled case expects
        // "OLD3".
        SetUp();
        // The step is queued first because the dialog run below returns only once the dialog has
        // ended.
        h_.Then([&] {
            Clear(3);
            h_.Term.PushText("C:\\Dos\\Readme.Txt");  // typed text keeps its case
            c.End(h_);
        });
        RunFilePathsDialog(h_.App, h_.State);
        EXPECT_TRUE(h_.AllStepsRan());
        EXPECT_EQ(h_.State.Record.ExtraFileNames[2], c.Taken ? "C:\\Dos\\Readme.Txt" : "OLD3");
        EXPECT_EQ(h_.State.Record.ExtraFileNames[0], "OLD1");
    }
}

TEST_F(FilePathsTest, AltDigitFocusesEachLineAndAnEmptiedLineGivesAnEmptyEntry) {
    h_.Then([&] {
        EXPECT_EQ(h_.TextAt(4, 3, 4), "OLD1");  // entries show as stored
        for (int n = 1; n <= 10; ++n) {
            Clear(n);
            // Entry 5 is cleared but gets no text, so it must come back as an empty string between
            // filled neighbours.
            if (n != 5)
                h_.Term.PushText("n" + std::to_string(n));
        }
        h_.Term.PushAlt('O');
    });
    RunFilePathsDialog(h_.App, h_.State);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(h_.State.Record.ExtraFileNames[n - 1], n == 5 ? "" : "n" + std::to_string(n))
            << n;
}

TEST_F(FilePathsTest, LineTakesAtMost242CharactersAndOnlyCodePage437) {
    // Eight characters more than the line takes: the first 242 stay and the rest are dropped.
    const std::string longName(250, 'a');
    h_.Then([&] {
        Clear(1);
        h_.Term.PushText(longName);
        Clear(2);
        // ä and ü are in code page 437, the euro sign is not.
        h_.Term.PushText("\u00e4\u20ac\u00fc");
        h_.Term.PushAlt('O');
    });
    RunFilePathsDialog(h_.App, h_.State);
    EXPECT_EQ(h_.State.Record.ExtraFileNames[0], std::string(242, 'a'));
    // These are the code page 437 bytes of ä and ü, one byte each; the euro sign leaves no
    // substitute between them.
    EXPECT_EQ(h_.State.Record.ExtraFileNames[1], "\x84\x81");
}
