// SPDX-License-Identifier: MIT
// A ZENTROVA.INI that an editor saved as UTF-8, through the real program.

#include <iconv.h>
#include <sys/wait.h>

#include <fstream>
#include <string>

#include "tests/app_e2e/zux_run.h"

namespace {

// Gives an empty string both when iconv has no such converter and when the conversion fails, so
// the caller has one thing to check.
std::string ToUtf8(std::string cp437) {
    iconv_t cd = iconv_open("UTF-8", "CP437");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    // UTF-8 needs at most four bytes for a character and CP437 has one byte for each, so the
    // output cannot run out of room.
    std::string out(cp437.size() * 4, '\0');
    char* in = cp437.data();
    char* o = out.data();
    size_t inLeft = cp437.size(), outLeft = out.size();
    const bool ok = iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    // iconv counts outLeft down as it writes: 10 bytes in, one of them "ä", leave 29 of 40, so 11
    // are kept.
    out.resize(ok ? out.size() - outLeft : 0);
    return out;
}

using Utf8FileEndToEnd = TZuxRun;

TEST_F(Utf8FileEndToEnd, ConvertedOnceWithANoticeAndSavedAsCp437) {
    TSettings s = DefaultRecord();
    // One option differs from the defaults, so writing plain defaults back would not pass the byte
    // comparison at the end.
    s.GraphicsOpts = ClearBit(s.GraphicsOpts, 0);
    ASSERT_TRUE(WriteRecord(s, Sub("original")));
    const std::string cp437 = ReadBytes(Sub("original"));
    const std::string utf8 = ToUtf8(cp437);
    ASSERT_FALSE(utf8.empty());
    { std::ofstream(Sub("ZENTROVA.INI"), std::ios::binary) << utf8; }

    TTermSession& t = Start();
    ASSERT_TRUE(t.WaitForText("umgewandelt")) << t.Screen();
    EXPECT_NE(t.Screen().find("Information"), std::string::npos) << t.Screen();
    EXPECT_NE(t.Screen().find("437 gespeichert"), std::string::npos) << t.Screen();
    t.Key("Enter");
    ASSERT_TRUE(t.WaitUntil([&] { return t.Screen().find("umgewandelt") == std::string::npos; }))
        << t.Screen();
    // Gives a second notice time to appear before the screen is checked.
    t.WaitQuiet(200);
    EXPECT_EQ(t.Screen().find("umgewandelt"), std::string::npos);  // told once
    t.Key("Alt+X");
    int status = 0;
    ASSERT_TRUE(t.WaitExit(5000, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Every umlaut key kept its value; the file is code page 437 again.
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), cp437);
}

}  // namespace
