// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/option_help.h"
#include "text/cp437.h"

namespace {
std::vector<std::string> HelpUtf8(const TIniLine* line) {
    std::vector<std::string> lines;
    for (std::string_view l : OptionHelp(line)) lines.push_back(Cp437ToUtf8(l));
    return lines;
}
}  // namespace

TEST(OptionHelpTest, BlockAboveTheRunOfKeyLines) {
    struct TCase {
        TWordField Word;
        unsigned Bit;
        size_t Lines;
        std::string First;
        std::string Last;
    };
    const TCase cases[] = {
        // A key line alone under its comment.
        {TWordField(&TSettings::ProcessorOpts), 2, 5,
         "Bevor der CPU-Takt aus dem TSC ausgelesen wird, prüft Zentrovaxis, ob beim",
         "als sonst anzutreffen."},
        // The second and the last line of a run share the block above the run.
        {TWordField(&TSettings::InterruptOpts), 1, 7,
         "Bei der Ermittlung der Hardware-Interrupts nutzt Zentrovaxis zusätzlich", "quellen aus."},
        {TWordField(&TSettings::InterruptOpts), 2, 7,
         "Bei der Ermittlung der Hardware-Interrupts nutzt Zentrovaxis zusätzlich", "quellen aus."},
        {TWordField(&TSettings::ProcessorOpts), 3, 4,
         "Bei Cyrix 6x86 Prozessoren ist die CPUID-Funktionalität standardmäßig",
         "zuvor eingeschaltet werden soll."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.First);
        const std::vector<std::string> help = HelpUtf8(FindYesNoLine(c.Word, c.Bit));
        // This has to stop the test on a mismatch: front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(help.size(), c.Lines);
        EXPECT_EQ(help.front(), c.First);
        EXPECT_EQ(help.back(), c.Last);
    }
}

TEST(OptionHelpTest, RadioButtonsOfTheScreenMode) {
    const std::vector<std::string> help = HelpUtf8(FindLineOfKind(TLineKind::ScreenMode));
    ASSERT_EQ(help.size(), 11u);
    EXPECT_EQ(help.back(), "3 = VGA-Modi und alle VESA-Modi");
}

TEST(OptionHelpTest, NoBlockDirectlyAboveGivesNoHelp) {
    // The hardware words follow an empty line, not a comment.
    EXPECT_TRUE(OptionHelp(FindYesNoLine(TWordField(&THardwareReport::Graphics), 1)).empty());
    // A bit without a line yields a null pointer, which HelpUtf8 hands on unchecked. OptionHelp
    // therefore has to accept null, as the next line demands.
    EXPECT_EQ(FindYesNoLine(TWordField(&TSettings::ProcessorOpts), 15), nullptr);
    EXPECT_TRUE(OptionHelp(nullptr).empty());
}

// A heading that names a menu and the rule of dashes under it say nothing of
// the option below them: for every key line, no help line is a rule or the
// heading a rule underlines, and the first key of a menu has no help.
TEST(OptionHelpTest, NoOptionTakesAHeadingForItsHelp) {
    const auto isRule = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of('-') == std::string_view::npos;
    };
    for (const TIniLine& line : IniLayout()) {
        if (line.Kind == TLineKind::Header || line.Kind == TLineKind::Comment ||
            line.Kind == TLineKind::Empty)
            continue;
        const std::vector<std::string> help = HelpUtf8(&line);
        SCOPED_TRACE(Cp437ToUtf8(line.Text.AsWritten()));
        for (size_t i = 0; i < help.size(); ++i) {
            EXPECT_FALSE(isRule(help[i])) << help[i];
            EXPECT_EQ(help[i].find("Menü "), std::string::npos) << help[i];
        }
    }
    const TWordField firstOfMenu[] = {
        TWordField(&THardwareReport::Mainboard), TWordField(&TSettings::MemoryReport),
        TWordField(&TSettings::DriveReport),     TWordField(&TSettings::SoftwareReport),
        TWordField(&TSettings::BenchmarkReport), TWordField(&TSettings::SystemFilesReport),
        TWordField(&TSettings::OtherReport)};
    for (const TWordField word : firstOfMenu)
        EXPECT_TRUE(OptionHelp(FindYesNoLine(word, 0)).empty());
}
