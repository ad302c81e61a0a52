// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "byte_sources.h"
#include "config/ini_check.h"
#include "config/ini_format.h"
#include "config/ini_io.h"
#include "config/ini_reader.h"
#include "tests/support/fake_ini_ui.h"
#include "tests/support/locked_save.h"
#include "tests/support/option_words.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks that settings written, read and written again give the same bytes. FormatIniFile turns a
// record into bytes, ReadBack runs the reader over them from memory into a fresh record, and the
// fake ui collects the errors and questions on the way. TRandomRecord makes the records from a
// seed, so a seed named in a failure's trace can be replayed. The last test goes the same way
// through a real file, with the locked save and ReadIniFile.
TSettings ReadBack(const std::string& bytes, TFakeIniUi& ui) {
    TSettings s;
    TStringSource source(bytes, 1 << 16);
    EXPECT_EQ(ReadIniLines(ui, s, source, "ZENTROVA.INI"), TReadResult::Ok);
    return s;
}

class TRandomRecord {
  public:
    explicit TRandomRecord(unsigned seed) : rng_(seed) {}

    // `stableNames`: names the reader gives back unchanged (upper case, at
    // most 242 characters); otherwise any bytes a name may hold.
    TSettings Make(bool stableNames) {
        TSettings s;
        for (uint16_t* w : OptionWords(s)) {
            *w = static_cast<uint16_t>(rng_());
        }
        // Set after the loop, so that the range 0 to 2 holds even if OptionWords covers this word
        // too.
        s.ScreenModeLimit = static_cast<uint16_t>(rng_() % 3);
        for (std::string& name : s.ExtraFileNames) {
            name = Name(stableNames);
        }
        s.ComXAddr = Address(false);
        s.ComXAddrKept = Address(false);
        s.LptXAddr = Address(false);
        s.LptXAddrKept = Address(false);
        s.CustomDump = Address(true);
        s.CustomDumpKept = Address(true);
        return s;
    }

  private:
    std::string Name(bool stable) {
        // No lower-case ASCII letter is in the set, as it would come back changed. Blank,
        // semicolon and equals sign are, which an INI reader could take for syntax.
        static const std::string kStable = "ABCZ0189\\:._-~ !;=\x8E\x99\x9A\xE1\x82\xFF";
        // 0 to 242 characters for stable names, 0 to 299 for the others, so some of those are
        // longer than what comes back unchanged.
        const size_t length = rng_() % (stable ? 243 : 300);
        std::string name;
        for (size_t i = 0; i < length; ++i) {
            name.push_back(stable ? kStable[rng_() % kStable.size()]
                                  : static_cast<char>(rng_() % 256));
        }
        return name;
    }

    std::string Address(bool dump) {
        static const char* kPorts[] = {"", "XXXX", "03F8", "3f8", "zz", "12345", "0", "x1"};
        static const char* kDumps[] = {"",           "XXXX,XXXX-XXXX", "C000,0000-1000",
                                       "c000,0-fff", "C000,2000-1000", "C000-1000,2000",
                                       "1,2-3",      "F000,X-1"};
        // The index is drawn modulo 8, so both tables must keep eight entries.
        return dump ? kDumps[rng_() % 8] : kPorts[rng_() % 8];
    }

    // The standard fixes the sequence of this engine, and the values are cut down with % rather
    // than a library distribution, so a seed means the same record everywhere.
    std::mt19937 rng_;
};

TEST(RoundTripTest, DefaultsAndClearedWriteReadWriteIdentically) {
    for (bool defaults : {false, true}) {
        TSettings s;
        if (defaults) {
            SetDefaults(s);
        }
        TFakeIniUi ui;
        const std::string first = FormatIniFile(s);
        const TSettings back = ReadBack(first, ui);
        EXPECT_EQ(FormatIniFile(back), first);
        EXPECT_TRUE(ui.Errors.empty());
        EXPECT_TRUE(ui.Questions.empty());
    }
}

TEST(RoundTripTest, RandomRecordsWriteReadWriteIdentically) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TRandomRecord random(seed);
        TFakeIniUi ui;
        const std::string first = FormatIniFile(random.Make(true));
        EXPECT_EQ(FormatIniFile(ReadBack(first, ui)), first);
        EXPECT_TRUE(ui.Errors.empty());  // the writer never writes a rejected address
    }
}

TEST(RoundTripTest, AnyRecordIsStableAfterOneRead) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TRandomRecord random(seed);
        TFakeIniUi ui;
        // The first read may change a name, so the first file is not compared with the second;
        // from here on nothing may change.
        const TSettings once = ReadBack(FormatIniFile(random.Make(false)), ui);
        const std::string second = FormatIniFile(once);
        const TSettings twice = ReadBack(second, ui);
        EXPECT_TRUE(twice == once);
        EXPECT_EQ(FormatIniFile(twice), second);
    }
}

// Every file the writer writes reads as written, whatever the record holds;
// unless a name would come back upper-cased, the next save keeps every line.
TEST(RoundTripTest, TheCheckFindsNothingInAWrittenFile) {
    std::vector<TSettings> records(2);
    SetDefaults(records[1]);
    for (unsigned seed = 1; seed <= 100; ++seed) {
        TRandomRecord random(seed);
        records.push_back(random.Make(seed % 2 == 0));
    }
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i);
        const std::string bytes = FormatIniFile(records[i]);
        // Records 0 and 1 are the cleared and the default one, so seed 2, with stable names,
        // stands at index 3.
        const bool stableNames = i < 2 || i % 2 == 1;  // seed = i - 1
        // With unstable names both passes run with false, as the fuller check could rightly report
        // a name that would be upper-cased.
        for (bool all : {false, stableNames}) {
            const std::vector<TIniFinding> findings = CheckIniBytes(bytes, all);
            // The message is evaluated only when the expectation fails, so front() is never called
            // on an empty vector.
            EXPECT_TRUE(findings.empty())
                << findings.front().Line.value_or(0) << ": " << findings.front().Text;
        }
    }
}

TEST(RoundTripTest, ThroughARealFile) {
    TTempDir dir;
    TRandomRecord random(7);
    TSettings s = random.Make(true);
    s.IniPath = dir.File("Zentrova.ini");
    TFakeIniUi ui;
    ASSERT_TRUE(SaveLocked(ui, s));
    const std::string first = ReadBytes(s.IniPath);
    EXPECT_EQ(first, FormatIniFile(s));
    // Only the path is carried over; every other value has to come from the file.
    TSettings back;
    back.IniPath = s.IniPath;
    ASSERT_EQ(ReadIniFile(ui, back), TReadResult::Ok);
    ASSERT_TRUE(SaveLocked(ui, back));
    EXPECT_EQ(ReadBytes(s.IniPath), first);
    EXPECT_TRUE(ui.Errors.empty());
}

}  // namespace
