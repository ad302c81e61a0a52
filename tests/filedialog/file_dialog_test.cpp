// SPDX-License-Identifier: MIT
#include "tui/filedialog/file_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "app/commands.h"
#include "tests/filedialog/dialog_fixture.h"
#include "tests/support/as_nobody.h"
#include "tui/core/commands.h"
#include "tui/core/keys.h"
#include "tui/filedialog/file_info_pane.h"
#include "tui/filedialog/file_list.h"
#include "tui/filedialog/file_name_check.h"
#include "tui/filedialog/history_window.h"
#include "tui/filedialog/scroll_bar.h"

namespace {

// Plays a user at the configuration file dialog on the headless terminal and checks its listing,
// name field, messages, history and information pane. A test queues steps with Then and calls Run,
// which returns when the dialog closes; the steps act in between, each seeing what the input of
// the one before has done. The dialog is gone after Run, so steps copy what they see into locals
// that are checked afterwards. The last step has to close the dialog, by cancelling or by choosing
// a file, or Run would not come back.
class FileDialog : public DialogFixture {
  protected:
    // Reads the entries behind the list, not the screen, so names scrolled out of view count too.
    // Needs a living dialog: call it from a step.
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const auto& e : dialog_->FileList()->Entries())
            out.push_back(e.IsDirectory ? e.Name + "/" : e.Name);
        return out;
    }
    // Goes to whatever has the focus, which is the name field when the dialog opens. The text
    // replaces what the field held: "sub" typed over "*.INI" leads to sub/, not to a longer name.
    void Type(const std::string& text) {
        term_.PushText(text);
        term_.PushKey(kbEnter);
    }
};

TEST_F(FileDialog, StartsWithTheWildcardAndTheIniFilesOfTheCurrentDirectory) {
    // Differs from the fixture's "ZENTROVA.INI" only in case; both must be listed, the capitals
    // first.
    tree_.File("zentrova.ini");
    std::string name = "*.INI";
    std::vector<std::string> listed;
    std::string field;
    bool shown = false;
    Then([&] {
        // The entries and the drawn screen are checked separately, since a correct list could
        // still be drawn wrongly.
        listed = Listed();
        field = NameText();
        shown = Shows("ZENTROVA.INI") && Shows("zentrova.ini") && Shows("sub/") && Shows("../");
        term_.PushKey(kbEsc);
    });
    EXPECT_EQ(Run(name), cmCancel);
    EXPECT_EQ(name, "*.INI");  // Abbruch hands nothing back
    EXPECT_EQ(field, "*.INI");
    // "readme.txt" does not fit the wildcard and is missing; "sub/" is there although it does not
    // fit either.
    const std::vector<std::string> expected = {"b.ini", "ZENTROVA.INI", "zentrova.ini", "sub/",
                                               "../"};
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(shown);
}

TEST_F(FileDialog, DirectoryNameOrWildcardChangesTheListingAndKeepsTheDialogOpen) {
    std::string name = "*.INI";
    std::vector<std::vector<std::string>> seen;
    std::vector<std::string> dirs, fields;
    // Takes one snapshot per name entered; the same index in all three vectors belongs to the same
    // moment.
    auto look = [&] {
        seen.push_back(Listed());
        dirs.push_back(dialog_->Directory());
        fields.push_back(NameText());
    };
    Then([&] { Type("sub"); });  // Enter on the name field
    Then([&] {
        look();
        // Goes back up by the button's hot key instead of Enter, so both ways of confirming a name
        // are covered.
        term_.PushText("..");
        term_.PushAlt('F');
    });  // "Ö~f~fnen"
    Then([&] {
        look();
        Type("*.TXT");
    });
    Then([&] {
        look();
        Type("sub/");
    });
    Then([&] {
        look();
        term_.PushKey(kbEsc);
    });
    EXPECT_EQ(Run(name), cmCancel);
    // The indexing below relies on all four snapshots having been taken.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(dirs[0], tree_.Path("sub/"));
    EXPECT_EQ(seen[0], (std::vector<std::string>{"a.ini", "../"}));
    // Entering a directory by name puts the wildcard back into the field in place of "sub".
    EXPECT_EQ(fields[0], "*.INI");
    EXPECT_EQ(dirs[1], tree_.Root());
    EXPECT_EQ(dirs[2], tree_.Root());
    EXPECT_EQ(seen[2], (std::vector<std::string>{"readme.txt", "sub/", "../"}));
    EXPECT_EQ(fields[2], "*.TXT");
    // The new wildcard stays in force in the next directory.
    EXPECT_EQ(dirs[3], tree_.Path("sub/"));
    // The only file in sub/ is "a.ini", which "*.TXT" leaves out, so just the way up remains.
    EXPECT_EQ(seen[3], (std::vector<std::string>{"../"}));
}

TEST_F(FileDialog, ListEnterAndDoubleClickEnterDirectoriesAndChooseFiles) {
    std::string name = "*.INI";
    std::string dirAfterEnter;
    Then([&] {
        term_.PushKey(kbTab);  // to the list: b.ini, ZENTROVA.INI, sub/, ../
        // The focus starts on b.ini; two steps down pass ZENTROVA.INI and reach sub/, which Enter
        // opens.
        term_.PushKey(kbDown);
        term_.PushKey(kbDown);
        term_.PushKey(kbEnter);
    });
    Then([&] {
        dirAfterEnter = dialog_->Directory();
        // Double click on "../", the second entry of sub/.
        term_.PushClick(At(5, 7), true);
    });
    // Back in the scratch root, whose first entry is b.ini again; a double click on a file closes
    // the dialog with it.
    Then([&] { term_.PushClick(At(5, 6), true); });  // b.ini
    EXPECT_EQ(Run(name), cmFileOpen);
    EXPECT_EQ(dirAfterEnter, tree_.Path("sub/"));
    EXPECT_EQ(name, tree_.Path("b.ini"));

    // A '*' in a listed name is part of the name, not a pattern.
    tree_.File("*stern?.ini");
    // The directory is named exactly like the wildcard in force. Entering it from the list has to
    // change the directory, not just set the pattern again.
    tree_.Dir("*.INI");
    std::string starred = "*.INI";
    std::string starDir;
    Then([&] {
        term_.PushKey(kbTab);  // *stern?.ini, b.ini, ZENTROVA.INI, *.INI/, sub/, ../
        // Three steps down from "*stern?.ini" pass b.ini and ZENTROVA.INI and end on the directory
        // "*.INI/".
        term_.PushKey(kbDown);
        term_.PushKey(kbDown);
        term_.PushKey(kbDown);
        term_.PushKey(kbEnter);
    });
    Then([&] {
        starDir = dialog_->Directory();
        // That directory is empty, so "../" stands in the first row, where sub/ had a.ini.
        term_.PushClick(At(5, 6), true);  // ../
    });
    Then([&] { term_.PushClick(At(5, 6), true); });  // *stern?.ini
    EXPECT_EQ(Run(starred), cmFileOpen);
    EXPECT_EQ(starDir, tree_.Path("*.INI/"));
    EXPECT_EQ(starred, tree_.Path("*stern?.ini"));
}

TEST_F(FileDialog, NamesAreHandedBackAsFullPaths) {
    // What is typed and the path that must come back. An existing name keeps its extension even
    // when the wildcard would not list it, as "readme.txt" shows, and "sub/.." is resolved away.
    struct {
        std::string Typed;
        std::string Path;
    } cases[] = {
        {"ZENTROVA.INI", tree_.Path("ZENTROVA.INI")},
        {"sub/a.ini", tree_.Path("sub/a.ini")},
        {"neu", tree_.Path("neu.INI")},  // no such file: the wildcard's extension
        {"readme.txt", tree_.Path("readme.txt")},
        {tree_.Path("sub/../b.ini"), tree_.Path("b.ini")},
    };
    for (const auto& c : cases) {
        // Set anew for each case, as Run overwrites it with the chosen path.
        std::string name = "*.INI";
        Then([&] { Type(c.Typed); });
        EXPECT_EQ(Run(name), cmFileOpen) << c.Typed;
        EXPECT_EQ(name, c.Path) << c.Typed;
    }
}

TEST_F(FileDialog, UnusableNamesGiveMessagesAndKeepTheDialogOpen) {
    // An empty part between two slashes and a name of 300 bytes, above the usual 255, are faults
    // of the name itself. In the other two cases the name is well formed but its directory is
    // missing.
    struct {
        std::string Typed;
        std::string Message;
    } cases[] = {
        {"sub//a.ini", "Invalid file name."},
        {std::string(300, 'n'), "Invalid file name."},
        {"fehlt/a.ini", "Invalid drive or directory."},
        {"fehlt/*.INI", "Invalid drive or directory."},
    };
    for (const auto& c : cases) {
        std::string name = "*.INI";
        bool boxShown = false, stillOpen = false;
        Then([&] { Type(c.Typed); });
        // The message box now lies over the dialog and takes the Enter; the next step sees the
        // dialog without it.
        Then([&] {
            boxShown = Shows(c.Message) && Shows("Fehler");
            term_.PushKey(kbEnter);  // O~K~
        });
        Then([&] {
            stillOpen = !Shows(c.Message) && Shows("Konfigurationsdatei wählen");
            term_.PushKey(kbEsc);
        });
        // The Esc of the last step ends the dialog, so cmCancel also shows that the bad name was
        // not accepted as a choice.
        EXPECT_EQ(Run(name), cmCancel) << c.Message;
        EXPECT_TRUE(boxShown) << c.Typed.substr(0, 20);
        EXPECT_TRUE(stillOpen) << c.Typed.substr(0, 20);
        EXPECT_EQ(name, "*.INI");
    }
}

TEST_F(FileDialog, InfoPaneShowsSizeDateAndTimeOrVerzeichnis) {
    // The fields count from 1900 and from month 0, so this is 5 March 2024, 14:07. With tm_isdst
    // at -1, mktime finds out about summer time itself, and the expected text holds in any time
    // zone.
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_hour = 14;
    tm.tm_min = 7;
    tm.tm_isdst = -1;
    // Access time and modification time, in this order, both set to the same moment.
    const timeval times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
    utimes(tree_.Path("ZENTROVA.INI").c_str(), times);

    std::string name = "*.INI";
    std::string fileRow, dirRow, fileDetails, dirDetails, field;
    Then([&] {
        term_.PushKey(kbTab);
        // Moving the focus is enough to fill the pane and the name field; nothing is chosen yet.
        term_.PushKey(kbDown);  // ZENTROVA.INI
    });
    Then([&] {
        fileDetails = dialog_->InfoPane()->Details();
        // Row 17 is the pane's line of details and names; 46 columns are read from the screen to
        // compare with what Details returns.
        fileRow = term_.Text(At(1, 17).X, At(1, 17).Y, 46);
        field = NameText();
        term_.PushKey(kbDown);  // sub/
    });
    Then([&] {
        dirDetails = dialog_->InfoPane()->Details();
        dirRow = term_.Text(At(1, 17).X, At(1, 17).Y, 46);
        term_.PushKey(kbEsc);
    });
    Run(name);
    // 1234 is the size the fixture gave the file.
    EXPECT_EQ(fileDetails, "1234  05.03.2024  14:07");
    EXPECT_NE(fileRow.find("ZENTROVA.INI"), std::string::npos);
    EXPECT_NE(fileRow.find("1234  05.03.2024  14:07"), std::string::npos);
    EXPECT_EQ(field, "ZENTROVA.INI");
    EXPECT_EQ(dirDetails, "Verzeichnis");
    EXPECT_NE(dirRow.find("sub"), std::string::npos);
    EXPECT_NE(dirRow.find("Verzeichnis"), std::string::npos);
}

TEST_F(FileDialog, HistoryOffersTheEarlierChoiceOnTheNextOpening) {
    std::string first = "*.INI";
    // Typed as a relative name, but recorded as the full path that was handed back.
    Then([&] { Type("sub/a.ini"); });
    ASSERT_EQ(Run(first), cmFileOpen);
    // Abbruch, also by its button, records nothing.
    std::string cancelled = "*.INI";
    Then([&] {
        term_.PushText("verworfen.ini");
        // Alt+A presses the cancel button. The text in the field at that moment must not get into
        // the history.
        term_.PushAlt('A');
    });
    ASSERT_EQ(Run(cancelled), cmCancel);
    EXPECT_EQ(ProcessHistory().Entries(100), (std::vector<std::string>{tree_.Path("sub/a.ini")}));

    std::string second = "*.INI";
    bool offered = false;
    Then([&] { term_.PushKey(kbDown); });  // drops the history down
    Then([&] {
        // The list's first row shows the entry from its start, as far as the
        // list is wide: a long path is cut at the right edge.
        const auto* window = dynamic_cast<const THistoryWindow*>(app_.Desktop()->Current());
        if (window != nullptr) {
            const std::string path = tree_.Path("sub/a.ini");
            // For a window 20 columns wide, 17 characters of the path can be seen, and only these
            // are looked for.
            const size_t room = static_cast<size_t>(window->Size().X) - 3;  // frame, margin, bar
            const TPoint row = window->MakeGlobal(TPoint{1, 1});
            offered = term_.RowText(row.Y).find(path.substr(0, std::min(path.size(), room))) !=
                      std::string::npos;
        }
        term_.PushKey(kbEnter);  // takes it into the name field
    });
    // The name field now holds the full path from the history, so a plain Enter chooses it.
    Then([&] { term_.PushKey(kbEnter); });  // and opens it
    EXPECT_EQ(Run(second), cmFileOpen);
    EXPECT_TRUE(offered);
    EXPECT_EQ(second, tree_.Path("sub/a.ini"));
    // Another history id has its own list.
    EXPECT_TRUE(ProcessHistory().Entries(7).empty());
}

TEST_F(FileDialog, OddNamesAreDrawnAsGlyphs) {
    tree_.File(std::string("a\x01\x1b[2J.ini"));
    tree_.File(std::string("a\xFF\xFE.ini"));
    std::string name = "*.INI";
    std::vector<std::u32string> rows;
    Then([&] {
        // The inside of the list: seven rows and columns 3 to 33. The cells are read here because
        // At needs the running dialog.
        for (int y = 6; y < 13; ++y) {
            std::u32string row;
            for (int x = 3; x < 34; ++x) row += term_.CellAt(At(x, y).X, At(x, y).Y).Ch;
            rows.push_back(row);
        }
        term_.PushKey(kbEsc);
    });
    Run(name);
    ASSERT_EQ(rows.size(), 7u);
    bool control = false, replacement = false;
    for (const auto& row : rows) {
        for (char32_t ch : row) {
            // Covers the control codes below the space, DEL, and the C1 range up to 9F; none may
            // stand in a cell.
            EXPECT_FALSE(ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) << static_cast<unsigned>(ch);
        }
        // Byte 01 is drawn as a smiling face and the escape byte as a left arrow; the rest of the
        // sequence stays plain text.
        control = control || row.find(U"a\u263A\u2190[2J.ini") != std::u32string::npos;
        // Each invalid byte gets a replacement sign of its own, so FF FE shows two.
        replacement = replacement || row.find(U"a\uFFFD\uFFFD.ini") != std::u32string::npos;
    }
    EXPECT_TRUE(control);
    EXPECT_TRUE(replacement);
}

TEST_F(FileDialog, ListScrollsSidewaysWithItsScrollBar) {
    // Starting at 100 gives every number three digits, so the names sort in the order of their
    // numbers.
    for (int i = 0; i < 30; ++i) tree_.File("f" + std::to_string(100 + i) + ".ini");
    std::string name = "*.INI";
    int topAfterEnd = -1, barAfterEnd = -1, focusAfterRight = -1, focusAfterArrow = -1, range = 0;
    Then([&] {
        term_.PushKey(kbTab);
        term_.PushKey(kbEnd);
    });
    Then([&] {
        TFileList* list = dialog_->FileList();
        range = list->Range();
        topAfterEnd = list->TopItem();
        // The index follows the order in which the dialog inserts its children; a child put in
        // before the bar moves it.
        barAfterEnd = dynamic_cast<TScrollBar*>(dialog_->Children()[3])->Value();
        // From entry 0, Right moves a whole column of seven on, to entry 7; the click on the arrow
        // adds another seven, giving 14.
        term_.PushKey(kbHome);
        term_.PushKey(kbRight);
    });
    Then([&] {
        focusAfterRight = dialog_->FileList()->Focused();
        term_.PushClick(At(33, 13));  // the bar's right arrow: one column on
    });
    Then([&] {
        focusAfterArrow = dialog_->FileList()->Focused();
        term_.PushKey(kbEsc);
    });
    Run(name);
    ASSERT_EQ(range, 34);  // 32 files, sub/ and ../
    // The last column shown holds the last entry; whole columns of 7 rows.
    EXPECT_EQ(topAfterEnd % 7, 0);
    // The last index is 33, in the column that starts at 28. Above 19, up to 33 and divisible by 7
    // leaves 21 or 28 as the top item, so entry 33 is within two columns of it.
    EXPECT_GT(topAfterEnd, 33 - 14);
    EXPECT_LE(topAfterEnd, 33);
    EXPECT_EQ(barAfterEnd, 33);
    EXPECT_EQ(focusAfterRight, 7);
    EXPECT_EQ(focusAfterArrow, 14);
}

TEST_F(FileDialog, OverlongListingWarnsZuVieleDateien) {
    for (int i = 0; i < 10; ++i) tree_.File("g" + std::to_string(i) + ".ini");
    std::string name = "*.INI";
    bool warned = false;
    size_t listed = 0;
    Then([&] {
        // Set while the dialog is open, after its first listing. Entering the same wildcard again
        // reads the directory anew, now with twelve matching files against a limit of four.
        dialog_->MaxEntries = 4;
        Type("*.INI");
    });
    Then([&] {
        warned = Shows("Zu viele Dateien.");
        term_.PushKey(kbEnter);
    });
    Then([&] {
        listed = dialog_->FileList()->Entries().size();
        term_.PushKey(kbEsc);
    });
    Run(name);
    EXPECT_TRUE(warned);
    // Four entries are kept, and a fifth may be the way up.
    EXPECT_GE(listed, 4u);
    EXPECT_LE(listed, 5u);
}

TEST_F(FileDialog, OverlongListingBeforeTheDialogRunsWarnsWhenItStarts) {
    for (int i = 0; i < 10; ++i) tree_.File("g" + std::to_string(i) + ".ini");
    std::unique_ptr<TIniFileDialog> d = Make();
    d->MaxEntries = 4;
    // This reading hits the limit while no dialog is running; the warning has to be kept until the
    // start.
    d->ReadDirectory();  // not on screen yet: nobody to tell
    bool warned = false, dialogBehind = false;
    Then([&] {
        warned = Shows("Zu viele Dateien.");
        dialogBehind = Shows("Konfigurationsdatei wählen");
        // Closes only the warning; the Esc of the next step is for the dialog itself.
        term_.PushKey(kbEnter);
    });
    Then([&] { term_.PushKey(kbEsc); });
    std::string name = "x.ini";
    // Called directly because Run would make a new dialog, without the limit and the early
    // reading.
    EXPECT_EQ(ExecFileDialog(app_, std::move(d), name), cmCancel);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(dialogBehind);
}

TEST_F(FileDialog, StartedInTheRootDirectory) {
    TWorkingDir root("/");
    // Only built, never run: directory, list and wildcard are already set by then.
    std::unique_ptr<TIniFileDialog> d = Make();
    EXPECT_EQ(d->Directory(), "/");
    for (const auto& e : d->FileList()->Entries()) EXPECT_NE(e.Name, "..");
    // The name has no extension and takes that of the wildcard. Joined to "/" it must give one
    // slash, not two.
    TNameCheck r = CheckFileName("ZENTROVA", d->Directory(), d->Wildcard());
    EXPECT_EQ(r.Path, "/ZENTROVA.INI");
}

TEST_F(FileDialog, VanishedEntriesNeverCrash) {
    tree_.File("weg.ini");
    tree_.Dir("leer");
    std::string name = "*.INI";
    // Starts with some text, so that an empty string at the end proves that the pane was asked.
    std::string details = "x";
    bool invalidDir = false;
    // Listed: b.ini, weg.ini, ZENTROVA.INI, leer/, sub/, ../
    Then([&] {
        // Both go away after the dialog has read the directory, so the list still shows them.
        unlink(tree_.Path("weg.ini").c_str());
        rmdir(tree_.Path("leer").c_str());
        term_.PushKey(kbTab);
        term_.PushKey(kbDown);  // weg.ini, gone
    });
    Then([&] {
        details = dialog_->InfoPane()->Details();
        // From weg.ini over ZENTROVA.INI to leer/.
        term_.PushKey(kbDown);
        term_.PushKey(kbDown);   // leer/, gone
        term_.PushKey(kbEnter);  // enter it
    });
    Then([&] {
        invalidDir = Shows("Invalid drive or directory.");
        term_.PushKey(kbEnter);
    });
    Then([&] {
        // The failed entry left list and focus as they were: from leer/, two steps up lead back to
        // weg.ini.
        term_.PushKey(kbUp);
        term_.PushKey(kbUp);     // weg.ini
        term_.PushKey(kbEnter);  // chosen: the caller finds out it is gone
    });
    EXPECT_EQ(Run(name), cmFileOpen);
    // A file that cannot be looked up gives no details, rather than old ones or an error.
    EXPECT_EQ(details, "");
    EXPECT_TRUE(invalidDir);
    EXPECT_EQ(name, tree_.Path("weg.ini"));
}

TEST_F(FileDialog, UnreadableDirectoryGivesTheMessage) {
    tree_.Dir("zu");
    tree_.File("zu/a.ini");
    chmod(tree_.Path("zu").c_str(), 0);
    // The whole dialog runs inside the lambda, as the user the permission bits apply to. Message
    // and result are folded into one number, 0 only when the box appeared and the dialog was then
    // cancelled.
    const int rc = RunAsNobody([&] {
        std::string name = "*.INI";
        bool message = false;
        Then([&] { Type("zu"); });
        Then([&] {
            message = Shows("Invalid drive or directory.");
            term_.PushKey(kbEnter);
        });
        // The box is closed by now; this Esc ends the dialog, which stayed open after the refusal.
        Then([&] { term_.PushKey(kbEsc); });
        const uint16_t result = Run(name);
        return message && result == cmCancel ? 0 : 1;
    });
    if (rc == kCannotDrop)
        GTEST_SKIP() << "cannot drop privileges, so permission bits do not apply";
    EXPECT_EQ(rc, 0);
}

}  // namespace
