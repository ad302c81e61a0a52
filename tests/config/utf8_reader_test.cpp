// SPDX-License-Identifier: MIT
// Files that an editor or `iconv -f CP437 -t UTF-8` turned into UTF-8.

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "byte_sources.h"
#include "config/ini_format.h"
#include "config/ini_messages.h"
#include "config/ini_reader.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/temp_dir.h"

namespace {

// The UTF-8 byte-order mark, which some editors put at the start of a file.
const std::string kBom = "\xEF\xBB\xBF";

std::string Golden(const char* name) {
    return ReadBytes(std::string(ZUX_CONFIG_GOLDEN_DIR) + "/" + name);
}

// What the system's converter makes of CP437 bytes, independent of the
// program's own table.
std::string IconvToUtf8(const std::string& cp437) {
    iconv_t cd = iconv_open("UTF-8", "CP437");
    // ADD_FAILURE marks the test as failed but does not leave the function, so the return is
    // needed to keep the invalid descriptor away from iconv.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no CP437 converter on this system";
        return {};
    }
    std::string in = cp437;
    // A UTF-8 character takes at most four bytes and each CP437 byte is one character, so the
    // output cannot run out of room.
    std::string out(in.size() * 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    EXPECT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<size_t>(-1));
    iconv_close(cd);
    // iconv counts outLeft down as it writes. Ten bytes with one umlaut get a buffer of 40, fill
    // 11 and leave 29, so the text is cut to 40 - 29 = 11.
    out.resize(out.size() - outLeft);
    return out;
}

struct TRead {
    TSettings Record;
    TFakeIniUi Ui;
    TReadResult Result = TReadResult::Ok;
};

TRead Read(const std::string& bytes) {
    TRead r;
    // Cleared first, so that what differs between two records can only come from the bytes read.
    ClearSettings(r.Record);
    TStringSource source(bytes, 1 << 16);
    r.Result = ReadIniLines(r.Ui, r.Record, source, "ZENTROVA.INI");
    return r;
}

TEST(Utf8ReaderTest, GoldenFilesConvertedToUtf8LoadAsTheOriginals) {
    for (const char* name : {"defaults.ini", "cleared.ini"}) {
        SCOPED_TRACE(name);
        const std::string cp437 = Golden(name);
        const TRead original = Read(cp437);
        ASSERT_EQ(original.Result, TReadResult::Ok);
        // The original must load without a note, so that the one expected further down is due to
        // the conversion alone.
        EXPECT_TRUE(original.Ui.Notes.empty());
        EXPECT_TRUE(original.Ui.Errors.empty());

        const std::string utf8 = IconvToUtf8(cp437);
        ASSERT_NE(utf8, cp437);  // the umlauts of the keys did change
        // With and without the mark the outcome must be the same, down to a single note however
        // many lines were converted.
        for (const std::string& bytes : {utf8, kBom + utf8}) {
            const TRead converted = Read(bytes);
            EXPECT_EQ(converted.Result, TReadResult::Ok);
            EXPECT_EQ(converted.Record, original.Record);
            EXPECT_TRUE(converted.Ui.Errors.empty());
            EXPECT_TRUE(converted.Ui.Questions.empty());  // the header's version read right
            EXPECT_EQ(converted.Ui.Notes,
                      std::vector<std::string>{std::string(kUtf8ConvertedMessage)});
            // Saved again, the file is the code page 437 original.
            EXPECT_EQ(FormatIniFile(converted.Record), cp437);
        }
    }
}

TEST(Utf8ReaderTest, WhichLinesAreReadAsUtf8) {
    const std::string overviewUtf8 = "Systemüberblick=Ja\r\n";  // this source is UTF-8
    const std::string nameUtf8 = "DATEINAME1..=C:\\Prüfung\\ä.txt\r\n";
    // The name as the record holds it: converted to CP437 and in capitals, ü as 0x9A and ä as
    // 0x8E. The literal is split because the F of FUNG would otherwise be read as part of the hex
    // escape.
    const std::string nameCp437 =
        "C:\\PR\x9A"
        "FUNG\\\x8E.TXT";
    struct TCase {
        const char* Name;
        std::string Bytes;
        bool Overview;      // Systemüberblick set
        std::string File1;  // ExtraFileNames[0]
        bool Noted;
    };
    // A line's bytes alone do not settle its encoding: C3 BC is ü in UTF-8 but also two valid
    // CP437 characters. Only a mark at the very start or a key recognised as UTF-8 switches the
    // reading, and the lines after it follow. A name on its own switches nothing, so its umlaut
    // bytes are kept and only the ASCII letters become capitals.
    const TCase cases[] = {
        {"a key in UTF-8 is that key", overviewUtf8, true, "", true},
        {"the same key in CP437, as always",
         "System\x81"
         "berblick=Ja\r\n",
         true, "", false},
        {"a name after a converted line is converted too", overviewUtf8 + nameUtf8, true, nameCp437,
         true},
        {"a name in a file that showed nothing of UTF-8 stays as it is", nameUtf8, false,
         "C:\\PR\xC3\xBC"
         "FUNG\\\xC3\xA4.TXT",
         false},
        {"after a byte-order mark every line is UTF-8", kBom + nameUtf8, false, nameCp437, true},
        {"a byte-order mark alone still tells", kBom + "DATEINAME1..=A\r\n", false, "A", true},
        {"a mark after the start is data", "DATEINAME1..=A\r\n" + kBom + overviewUtf8, false, "A",
         false},
        {"a character CP437 lacks: no key", "Systemüberblick€=Ja\r\n", false, "", false},
        {"malformed UTF-8: no key",
         "System\xC3\x28"
         "berblick=Ja\r\n",
         false, "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRead r = Read(c.Bytes);
        // The option is bit 0 of the word; the other bits are left out of the comparison.
        EXPECT_EQ(r.Record.ReportOverview & 1, c.Overview ? 1 : 0);
        EXPECT_EQ(r.Record.ExtraFileNames[0], c.File1);
        EXPECT_EQ(r.Ui.Notes.size(), c.Noted ? 1u : 0u);
        // Even a line whose key is not recognised raises no error; it just sets nothing.
        EXPECT_TRUE(r.Ui.Errors.empty());
    }
}

}  // namespace
