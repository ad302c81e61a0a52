// SPDX-License-Identifier: MIT
#include "app/about_box.h"
#include "app/commands.h"
#include "tests/app/app_support.h"
#include "tui/controls/button.h"
#include "tui/controls/static_text.h"
#include "tui/core/dialog.h"
#include "tui/core/keys.h"

namespace {

// Checks the about box in two ways: built alone for its layout and texts, then opened in the
// running application by F1 and through the menu. Text widths are measured in cells by counting
// the bytes that are not UTF-8 continuation bytes, so "Über" counts 4 and not 5. The second test
// queues its steps before Run, and each step looks at what the input of the step before it brought
// about.
size_t Cells(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

TEST(AboutBox, LayoutAndTexts) {
    std::unique_ptr<TDialog> box = NewAboutBox();
    EXPECT_EQ(box->Title(), "Über ZUX");
    EXPECT_EQ(box->Size(), (TPoint{48, 11}));
    EXPECT_TRUE(box->Options & ofCenterX);
    EXPECT_TRUE(box->Options & ofCenterY);
    EXPECT_TRUE(box->Flags & wfClose);
    // Right and bottom edges are exclusive: {3, 2, 42, 3} is 39 cells wide and one row high.
    const TRect lines[] = {{3, 2, 42, 3}, {3, 3, 42, 4}, {3, 5, 42, 6}, {3, 6, 46, 7}};
    const auto& children = box->Children();
    ASSERT_EQ(children.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        auto* text = dynamic_cast<TStaticText*>(children[i]);
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(text->GetBounds(), lines[i]) << i;
        EXPECT_EQ(text->GetStyle(), TStaticText::Style::Centered) << i;
        EXPECT_FALSE(text->Text().empty()) << i;
        EXPECT_LE(Cells(text->Text()), static_cast<size_t>(lines[i].Width())) << text->Text();
    }
    EXPECT_EQ(dynamic_cast<TStaticText*>(children[1])->Text(), "Version 2.80");
    auto* ok = dynamic_cast<TButton*>(children[4]);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetBounds(), TRect(14, 8, 30, 10));
    EXPECT_EQ(ok->Title(), "~O~K");
    EXPECT_EQ(ok->Command(), cmOK);
    EXPECT_FALSE(ok->IsDefault());
}

using AboutTest = AppTest;

// F1 and the menu item both open it centred; Esc and the button close it.
TEST_F(AboutTest, OpensCentredAndCloses) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    auto expectOpen = [&] {
        ASSERT_EQ(TopTitle(*app), "Über ZUX");
        // 48 x 11 centred on the 80 x 23 desktop below the menu bar.
        EXPECT_EQ(TopWindow(*app)->GetBounds(), TRect(16, 6, 64, 17));
        TPoint version = FindOnScreen(term_, "Version 2.80");
        // Screen row 10: one row of menu bar, the box's top at desktop row 6, the text's row 3
        // inside the box.
        ASSERT_EQ(version.Y, 1 + 6 + 3);
        // The text's view is 39 cells wide from column 16 + 3. The 12 cells of "Version 2.80"
        // leave 27, which cannot be halved, so 13 on one side and 14 on the other is accepted.
        int left = version.X - (16 + 3);
        int right = 39 - 12 - left;
        EXPECT_LE(std::abs(left - right), 1) << version.X;
    };
    Then([&] { term_.PushKey(kbF1); });
    Then([&] {
        expectOpen();
        term_.PushKey(kbEsc);
    });
    Then([&] {
        EXPECT_NE(TopTitle(*app), "Über ZUX");
        // Alt+B opens the menu that holds the about item; Enter in the next step chooses it.
        term_.PushAlt('B');
    });
    Then([&] { term_.PushKey(kbEnter); });
    Then([&] {
        expectOpen();
        term_.PushKey(kbEnter);
    });
    Then([&] { EXPECT_NE(TopTitle(*app), "Über ZUX"); });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
