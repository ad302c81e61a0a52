// SPDX-License-Identifier: MIT
// The window title's bytes: a file name can never end the string early or
// send a control of its own.
#include <gtest/gtest.h>

#include "tui/curses/terminal_title.h"

namespace {

TEST(TerminalTitle, ControlsAndMalformedBytesBecomeQuestionMarks) {
    const TTitleCodes osc{"\x1B]2;", "\a", "\x1B[22;0t", "\x1B[23;0t"};
    const struct {
        std::string_view Title, Sent;
    } cases[] = {
        {"ZUX - /etc/ZENTROVA.INI *", "\x1B]2;ZUX - /etc/ZENTROVA.INI *\a"},
        {"/Daten/Übersicht/ZENTROVA.INI", "\x1B]2;/Daten/Übersicht/ZENTROVA.INI\a"},
        {"/tmp/\x1B]2;PWNED\a\x1B[2J", "\x1B]2;/tmp/?]2;PWNED??[2J\a"},
        {"A\x01\x7F\xC2\x9B"
         "B",
         "\x1B]2;A???B\a"},               // C0, DEL, C1 (CSI)
        {"A\xFF\xC3Z", "\x1B]2;A??Z\a"},  // malformed UTF-8
        {"", "\x1B]2;\a"},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleBytes(osc, c.Title), c.Sent) << c.Title;
    // A terminal without a title gets nothing at all.
    EXPECT_EQ(TitleBytes(TTitleCodes{}, "ZUX"), "");
}

}  // namespace
