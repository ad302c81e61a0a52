// SPDX-License-Identifier: MIT
#include "tui/filedialog/directory_reader.h"

#include "os/case_variant.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/filedialog/temp_tree.h"
#include "tests/support/as_nobody.h"

namespace {

// Checks how a directory becomes the file dialog's list: which names match a pattern, in what
// order, and which status comes back. The tests build a scratch tree, read it with a pattern and a
// limit, and compare status and entries. Shown flattens a listing to strings, a slash marking
// directories, so that one comparison covers name, kind and order. Two further tests cover the
// search for another case spelling of a name and the packed list, whose sort must agree with
// FileEntryLess.
std::vector<std::string> Shown(const TDirectoryListing& l) {
    std::vector<std::string> out;
    for (const auto& e : l.Entries) out.push_back(e.IsDirectory ? e.Name + "/" : e.Name);
    return out;
}

TEST(DirectoryListing, MatchingFilesThenDirectoriesThenParent) {
    TTempTree t;
    // Three names fit in different case; "ini" lacks the dot, and "C.INI.bak" has the letters but
    // not at its end, so both must be missing from the result.
    for (const char* f : {"zentrova.ini", "B.INI", "a.Ini", "readme.txt", "ini", "C.INI.bak"})
        t.File(f);
    for (const char* d : {"Zeta", "alpha", ".versteckt", "x.INI"}) t.Dir(d);
    // One link leads to a directory and one to a file: each is sorted by its target, so "zu_alpha"
    // gets a slash and "link.ini" stands among the files.
    symlink(t.Path("alpha").c_str(), t.Path("zu_alpha").c_str());
    symlink(t.Path("B.INI").c_str(), t.Path("link.ini").c_str());

    TDirectoryListing l = ReadDirectory(t.Root(), "*.INI", 1000);
    EXPECT_EQ(l.Status, TReadStatus::Ok);
    // Files by name without regard to case, then every directory (also a
    // link to one, also one whose name matches the pattern), ".." last.
    const std::vector<std::string> expected = {"a.Ini",       "B.INI",  "link.ini", "zentrova.ini",
                                               ".versteckt/", "alpha/", "x.INI/",   "Zeta/",
                                               "zu_alpha/",   "../"};
    EXPECT_EQ(Shown(l), expected);
}

TEST(DirectoryListing, RootHasNoParentEntry) {
    // The limit lies far above what a root directory usually holds, so that the loop sees the
    // whole list and not a cut one.
    TDirectoryListing l = ReadDirectory("/", "*.INI", 100000);
    ASSERT_EQ(l.Status, TReadStatus::Ok);
    for (const auto& e : l.Entries) {
        EXPECT_NE(e.Name, "..");
        EXPECT_NE(e.Name, ".");
    }
}

TEST(DirectoryListing, OddNamesAreListedAsTheyAre) {
    TTempTree t;
    const std::string control = "steuer\x01\x1b[2J.ini";
    // The bytes FF and FE occur in no valid UTF-8 text, yet they must come back unchanged.
    const std::string invalid = "kaputt\xFF\xFE.ini";
    // 251 letters and the four of ".ini" make 255 bytes, the longest name usual Linux file systems
    // take.
    const std::string longest = std::string(251, 'L') + ".ini";
    const std::string greek = "αρχείο.ini";
    for (const auto& f : {control, invalid, longest, greek}) t.File(f);
    TDirectoryListing l = ReadDirectory(t.Root(), "*.INI", 1000);
    ASSERT_EQ(l.Status, TReadStatus::Ok);
    std::vector<std::string> names;
    for (const auto& e : l.Entries) names.push_back(e.Name);
    for (const auto& f : {control, invalid, longest, greek})
        EXPECT_NE(std::find(names.begin(), names.end(), f), names.end());
}

TEST(DirectoryListing, MissingOrUnreadableDirectory) {
    TTempTree t;
    EXPECT_EQ(ReadDirectory(t.Path("fehlt/"), "*", 10).Status, TReadStatus::Unreadable);
    t.File("datei");
    // The trailing slash asks for a directory, but "datei" is a plain file: the same status as for
    // a missing one.
    EXPECT_EQ(ReadDirectory(t.Path("datei/"), "*", 10).Status, TReadStatus::Unreadable);

    t.Dir("zu");
    t.File("zu/a.ini");
    chmod(t.Path("zu").c_str(), 0);
    const std::string dir = t.Path("zu/");
    // Root may read a directory whatever its mode, so the reading runs as another user. The lambda
    // reports by its return value, 0 for the expected outcome, which keeps kCannotDrop apart as a
    // reason to skip.
    const int rc = RunAsNobody([&] {
        TDirectoryListing l = ReadDirectory(dir, "*.INI", 10);
        return l.Status == TReadStatus::Unreadable && l.Entries.empty() ? 0 : 1;
    });
    if (rc == kCannotDrop)
        GTEST_SKIP() << "cannot drop privileges, so permission bits do not apply";
    EXPECT_EQ(rc, 0);
}

TEST(DirectoryListing, LimitCutsTheListButKeepsTheWayUp) {
    TTempTree t;
    for (int i = 0; i < 30; ++i) t.File("f" + std::to_string(i) + ".ini");
    TDirectoryListing l = ReadDirectory(t.Root(), "*.INI", 10);
    EXPECT_EQ(l.Status, TReadStatus::TooMany);
    ASSERT_FALSE(l.Entries.empty());
    EXPECT_EQ(l.Entries.back().Name, "..");
    // Ten entries from the limit and the ".." that is added in spite of it.
    EXPECT_LE(l.Entries.size(), 11u);
}

// A small directory is read; a large one is probed name by name. Both give
// the first acceptable spelling in byte order.
TEST(DirectoryListing, FirstCaseVariantInSmallAndLargeDirectories) {
    // "ZENTROVA.INI" has eleven letters, thus 2048 spellings by case; 2100 fillers outnumber them,
    // while 0 leaves the directory nearly empty.
    for (const int filler : {0, 2100}) {
        SCOPED_TRACE(filler);
        TTempTree t;
        for (int i = 0; i < filler; ++i) t.File("f" + std::to_string(i));
        const auto any = [](const std::string&) { return true; };
        EXPECT_EQ(FirstCaseVariant(t.Root(), "ZENTROVA.INI", any), "");
        t.File("zentrova.ini");
        t.File("ZENTROVA.INI");  // the name itself is never an answer
        t.Dir("Zentrova.ini");
        t.File("zentrova.inI");
        // Capitals come before small letters in byte order: "Zentrova.ini", then "zentrova.inI",
        // then "zentrova.ini". With any name accepted, the directory wins.
        EXPECT_EQ(FirstCaseVariant(t.Root(), "ZENTROVA.INI", any), "Zentrova.ini");
        const std::string root = t.Root();
        // Receives the bare name, so the root, which ends in a slash, goes in front. It turns the
        // directory "Zentrova.ini" down, and the next spelling in order is the answer.
        const auto regular = [&](const std::string& n) {
            struct stat st {};
            return stat((root + n).c_str(), &st) == 0 && S_ISREG(st.st_mode);
        };
        EXPECT_EQ(FirstCaseVariant(t.Root(), "ZENTROVA.INI", regular), "zentrova.inI");
        // Asked the other way round, "ZENTROVA.INI" is a variant like the others and the first
        // regular file.
        EXPECT_EQ(FirstCaseVariant(t.Root(), "zentrova.ini", regular), "ZENTROVA.INI");
        EXPECT_EQ(FirstCaseVariant(t.Path("fehlt/"), "ZENTROVA.INI", any), "");
    }
}

}  // namespace

namespace {

// The packed list sorts as the entry order says, also for names that differ
// only after eight bytes, only in case, or only in length.
TEST(DirectoryListing, PackedListSortsLikeTheEntryOrder) {
    std::vector<TFileEntry> entries;
    for (const char* n :
         {"abcdefgh", "ABCDEFGH", "abcdefghi", "abcdefgH", "abcdefghijklmnop", "abcdefghijklmnoP",
          "abcdefghijklmnopq", "a", "B", "b", "_x", "[", "Ä", "ä", "zz\xFF", "zz\x80"})
        entries.push_back({n, false});
    for (const char* n : {"..", "Dir", "dir", "dir.ini", "DIR.INI"}) entries.push_back({n, true});
    TFileListing listing;
    // Added back to front, so that a matching order can only come from Sort and not from the order
    // of adding.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        listing.Add(it->Name, it->IsDirectory);
    listing.Sort();
    std::sort(entries.begin(), entries.end(), FileEntryLess);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(listing.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(listing.Name(i), entries[i].Name) << i;
        EXPECT_EQ(listing.IsDirectory(i), entries[i].IsDirectory) << i;
    }
}

}  // namespace
