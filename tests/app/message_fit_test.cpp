// SPDX-License-Identifier: MIT
// Messages longer than the screen: their paths shortened in the middle, the
// file's name whole, the texts around them whole.
#include <gtest/gtest.h>

#include <string>

#include "app/message_fit.h"

namespace {

TEST(MessageFitTest, PathKeepsWholeFoldersAroundAnEllipsis) {
    const std::string path = "/home/labor/pc-raum-3/zentrova/ZENTROVA.BAK";  // 43 cells
    const struct {
        size_t cells;
        std::string shown;
    } cases[] = {
        {43, path},
        {42, "/home/labor/pc-raum-3/…/ZENTROVA.BAK"},
        {30, "/home/labor/…/ZENTROVA.BAK"},
        {25, "/home/…/ZENTROVA.BAK"},
        {15, "/…/ZENTROVA.BAK"},
        // not even the name: its start and its end
        {9, "ZENT….BAK"},
        {1, "…"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortenPath(path, c.cells), c.shown) << c.cells;
    EXPECT_EQ(ShortenPath("relativ/ordner/datei.ini", 20), "relativ/…/datei.ini");
    // From the start while it fits, then from the end.
    EXPECT_EQ(ShortenPath("/srv/zentrova-konfigurationen/pc01/ZENTROVA.INI", 30),
              "/srv/…/pc01/ZENTROVA.INI");
    EXPECT_EQ(ShortenPath("/ä/ö/ü/ß/ÄÖÜ.INI", 14), "/ä/ö/…/ÄÖÜ.INI");  // cells, not bytes
}

TEST(MessageFitTest, LineShortensItsPathsInTurnAndKeepsItsTexts) {
    const TMessageLine line = {{"Konfiguration gespeichert: "},
                               {"/home/labor/pc-raum-3/ZENTROVA.INI", true},
                               {" (vorige Fassung: "},
                               {"/home/labor/pc-raum-3/ZENTROVA.BAK", true},
                               {")"}};
    EXPECT_EQ(FitLine(line, 200), Joined(line));
    // Both paths lose as much.
    EXPECT_EQ(FitLine(line, 100),
              "Konfiguration gespeichert: /home/labor/…/ZENTROVA.INI (vorige Fassung: "
              "/home/labor/…/ZENTROVA.BAK)");
    // Past the shortest form the line stays longer than asked, naming both
    // files.
    EXPECT_EQ(FitLine(line, 40),
              "Konfiguration gespeichert: /…/ZENTROVA.INI (vorige Fassung: /…/ZENTROVA.BAK)");
    EXPECT_EQ(FitLine({{"ohne Pfad, zu lang"}}, 5), "ohne Pfad, zu lang");
    // One cell too long: both lose their folders alike, not the first alone.
    EXPECT_EQ(FitLine(line, Joined(line).size() - 1),
              "Konfiguration gespeichert: /home/labor/…/ZENTROVA.INI (vorige Fassung: "
              "/home/labor/…/ZENTROVA.BAK)");
}

// A path with a short form takes it before any path is cut.
TEST(MessageFitTest, ShortFormGoesFirst) {
    const TMessageLine line = {{"Konfiguration gespeichert: "},
                               {"/work/qa-scratch/t1/ZENTROVA.INI", true},
                               {" (vorige Fassung: "},
                               {"/work/qa-scratch/t1/ZENTROVA.BAK", true, "ZENTROVA.BAK"},
                               {")"}};
    const struct {
        size_t cells;
        std::string shown;
    } cases[] = {
        {200, Joined(line)},
        {90,
         "Konfiguration gespeichert: /work/qa-scratch/t1/ZENTROVA.INI (vorige Fassung: "
         "ZENTROVA.BAK)"},
        {78, "Konfiguration gespeichert: /work/…/ZENTROVA.INI (vorige Fassung: ZENTROVA.BAK)"},
        {40, "Konfiguration gespeichert: /…/ZENTROVA.INI (vorige Fassung: ZENTROVA.BAK)"},
    };
    for (const auto& c : cases) EXPECT_EQ(FitLine(line, c.cells), c.shown) << c.cells;
}

}  // namespace
