// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/commands.h"
#include "app/missing_ini_dialog.h"
#include "tests/app/app_support.h"
#include "tests/support/path_shown.h"
#include "tui/controls/button.h"
#include "tui/controls/input_line.h"
#include "tui/controls/static_text.h"
#include "tui/core/keys.h"

namespace {

// Checks what the program offers when it finds no INI file at its start: leaving, creating the
// defaults, typing a path and browsing for a file. The first test builds the dialog alone and
// compares its layout; the others run the application from a fresh directory, queue their steps
// and then call Run, each step looking at what the last one's input did. What matters throughout
// is whether the record has a path yet: until then IniPath is empty, saving is disabled and the
// quit button ends the run without asking.
TEST(MissingIniDialog, Layout) {
    // Set by the function handed to the dialog, which may run as late as its destruction, so the
    // flag has to outlive the dialog.
    bool gone = false;
    auto d = std::make_unique<TMissingIniDialog>([&] { gone = true; });
    EXPECT_EQ(d->Title(), "Fehlende Konfigurationsdatei");
    EXPECT_EQ(d->Size(), (TPoint{51, 12}));
    EXPECT_TRUE(d->Options & ofCenterX);
    EXPECT_TRUE(d->Options & ofCenterY);
    // No close box, in keeping with the Esc that does nothing in the running program.
    EXPECT_FALSE(d->Flags & wfClose);
    EXPECT_TRUE(d->Flags & wfMove);
    // The rows stand in the order of insertion, which is compared by index. The order matters
    // beyond the layout: two titles mark the letter e, and the button inserted last gets it.
    const struct {
        TRect Bounds;
        const char* Text;
        uint16_t Command;  // 0: a static text
    } table[] = {
        {{2, 2, 50, 3}, "Die Konfigurationsdatei ZENTROVA.INI konnte", 0},
        {{2, 3, 50, 4}, "nicht im aktuellen Verzeichnis gefunden werden.", 0},
        {{2, 5, 50, 6}, "Wie möchten sie weiter fortfahren ?", 0},
        {{2, 7, 24, 9}, "Datei ~e~rstellen", cmCreateIni},
        {{27, 7, 49, 9}, "~P~fad eintragen", cmEnterIniPath},
        {{2, 9, 24, 11}, "Nach ~D~atei browsen", cmBrowseIni},
        {{27, 9, 49, 11}, "Programm b~e~enden", cmQuit},
    };
    const auto& children = d->Children();
    // Has to stop the test on a mismatch, since the loop uses the children's index for the table.
    ASSERT_EQ(children.size(), std::size(table));
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->GetBounds(), table[i].Bounds) << i;
        if (table[i].Command == 0) {
            auto* t = dynamic_cast<TStaticText*>(children[i]);
            ASSERT_NE(t, nullptr) << i;
            EXPECT_EQ(t->Text(), table[i].Text);
        } else {
            auto* b = dynamic_cast<TButton*>(children[i]);
            ASSERT_NE(b, nullptr) << i;
            EXPECT_EQ(b->Title(), table[i].Text);
            EXPECT_EQ(b->Command(), table[i].Command);
            EXPECT_FALSE(b->IsDefault()) << i;
        }
    }
    // Index 3 is the first button after the three texts, "Datei erstellen"; Enter presses it
    // without any move of the focus.
    EXPECT_EQ(d->Current(), children[3]);
    // Destroys the dialog, after which its owner must have been told.
    d.reset();
    EXPECT_TRUE(gone);
}

using MissingIniTest = AppTest;

TEST_F(MissingIniTest, CentredAndModelessAndEscDoesNothing) {
    auto app = MakeApp();
    ASSERT_NE(app->MissingIniDialog(), nullptr);
    Then([&] {
        EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
        // 51 x 12 centred on the 80 x 23 desktop.
        EXPECT_EQ(app->MissingIniDialog()->GetBounds(), TRect(14, 5, 65, 17));
        TPoint title = FindOnScreen(term_, "Fehlende Konfigurationsdatei");
        // The window's top is at desktop row 5, and the menu bar adds one row.
        EXPECT_EQ(title.Y, 6);
        term_.PushKey(kbEsc);
    });
    Then([&] {
        EXPECT_NE(app->MissingIniDialog(), nullptr);
        // Looks at the screen as well, as the pointer alone would not show that the dialog is
        // still drawn.
        EXPECT_TRUE(ScreenHas(term_, "Fehlende Konfigurationsdatei"));
        term_.PushKey(kbEsc);
    });
    Then([&] { EXPECT_NE(app->MissingIniDialog(), nullptr); });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// E and Alt+E press "Programm beenden" (the button inserted last gets the hot
// key first) and end the run while no path is settled.
TEST_F(MissingIniTest, HotKeyEEndsTheRun) {
    const std::vector<std::function<void(THeadlessTerminal&)>> keys = {
        [](THeadlessTerminal& t) { t.PushChar(U'e'); },
        [](THeadlessTerminal& t) { t.PushChar(U'E'); },
        [](THeadlessTerminal& t) { t.PushAlt('E'); },
    };
    for (const auto& key : keys) {
        // Each key ends its run, so each gets an application of its own.
        auto app = MakeApp();
        Then([&] { key(term_); });
        // No ThenQuit was queued, so the key itself has to bring Run to its end.
        app->Run();
        EXPECT_TRUE(StepsDone());
        EXPECT_TRUE(app->State().Record.IniPath.empty());
        EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
    }
}

// Once a path is settled, a stray E must not throw the edits away: it asks.
TEST_F(MissingIniTest, QuitButtonAsksOnceAPathIsSettled) {
    auto app = MakeApp();
    Then([&] { term_.PushKey(kbF10); });
    Then([&] { term_.PushChar(U'i'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Information");
        term_.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_NE(app->MissingIniDialog(), nullptr);
        term_.PushChar(U'e');
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Bestätigung");
        EXPECT_EQ(TopTexts(*app), "Beenden ohne Änderungen zu speichern ?");
        term_.PushChar(U'n');
    });
    Then([&] {
        EXPECT_NE(app->MissingIniDialog(), nullptr);
        // Has to ask again after the Nein. If the run ended here at once, the step with the j
        // would be left over and StepsDone would be false.
        term_.PushAlt('E');
    });
    Then([&] { term_.PushChar(U'j'); });
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

// "INI-Datei neu erstellen..." with the dialog open: defaults, the current
// directory's file, the notice; the dialog stays and still works. "Datei
// erstellen" then starts again from the defaults, whatever was edited, and
// closes the dialog. No file is written by either.
TEST_F(MissingIniTest, RecreateKeepsDialogAndCreateClosesIt) {
    auto app = MakeApp();
    const TSettings defaults = DefaultRecord(dir_.Sub("ZENTROVA.INI"));
    Then([&] { term_.PushKey(kbF10); });
    Then([&] { term_.PushChar(U'i'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Information");
        EXPECT_EQ(TopTexts(*app),
                  "Standardwerte wurden gesetzt, die Datei muß aber noch abgespeichert werden.");
        EXPECT_EQ(app->State().Record, defaults);
        // Saving is possible as soon as a path is settled, although no file exists there yet.
        EXPECT_TRUE(app->CommandEnabled(cmSaveAndExit));
        term_.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_NE(app->MissingIniDialog(), nullptr);
        EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
        // Changes the values first, so that the comparison with the defaults in the next step
        // proves a reset and not an untouched record. Scramble leaves IniPath alone.
        Scramble(app->State().Record);
        // "Datei erstellen" has the focus; Enter presses it.
        term_.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Information");
        // The dialog is already gone while the notice is still on the screen.
        EXPECT_EQ(app->MissingIniDialog(), nullptr);
        EXPECT_EQ(app->State().Record, defaults);
        term_.PushKey(kbEnter);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

TEST_F(MissingIniTest, CreateByMouseAndRootDirectory) {
    // Comes before MakeApp, because the application looks for its file in the current directory
    // while it is being built.
    ASSERT_EQ(::chdir("/"), 0);
    auto app = MakeApp();
    if (app->MissingIniDialog() == nullptr)
        GTEST_SKIP() << "the root directory holds an INI file";
    Then([&] {
        // The button is drawn without the ~ marks of its title, so the plain words find it.
        TPoint p = FindOnScreen(term_, "Datei erstellen");
        ASSERT_GE(p.X, 0);
        term_.PushClick(p);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Information");
        // The root already ends in a slash; joined with another one the path would be
        // "//ZENTROVA.INI".
        EXPECT_EQ(app->State().Record.IniPath, "/ZENTROVA.INI");
        EXPECT_EQ(app->MissingIniDialog(), nullptr);
        term_.PushKey(kbEnter);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

using EnterPathTest = AppTest;

// The entry starts from the same example every time; Abbruch changes nothing.
TEST_F(EnterPathTest, StartsWithExampleAndAbbruchChangesNothing) {
    auto app = MakeApp();
    // The first round leaves another path in the input line before Abbruch, so the second finds
    // the example only if that text was not kept.
    for (int round = 0; round < 2; ++round) {
        Then([&] { term_.PushChar(U'p'); });
        Then([&] {
            ASSERT_EQ(TopTitle(*app), "Pfad eintragen");
            EXPECT_FALSE(TopWindow(*app)->Flags & wfClose);
            TInputLine* line = TopInputLine(*app);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->Text(), "C:\\ZENTROVA\\ZENTROVA.INI");
            EXPECT_TRUE(ScreenHas(term_, "C:\\ZENTROVA\\ZENTROVA.INI"));
            line->SetText(dir_.Sub("anders.ini"));
            term_.PushAlt('A');
        });
        Then([&] {
            EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
            EXPECT_TRUE(app->State().Record.IniPath.empty());
            // Without a path there is nothing to save to, so the command stays disabled.
            EXPECT_FALSE(app->CommandEnabled(cmSaveAndExit));
        });
    }
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

TEST_F(EnterPathTest, NoFileShowsTheMessageAndTheDialogStays) {
    ASSERT_EQ(::mkdir(dir_.Sub("unter").c_str(), 0755), 0);
    // A missing file, an empty entry, an existing directory and a missing name with ö and ß. All
    // get the same message: that something exists at the path is not enough, it has to be a file.
    const std::vector<std::string> entries = {dir_.Sub("fehlt.ini"), "", dir_.Sub("unter"),
                                              dir_.Sub("größe.ini")};
    auto app = MakeApp();
    // The steps refer to the strings in entries, which live until Run has returned.
    for (const std::string& entry : entries) {
        Then([&] { term_.PushAlt('P'); });
        Then([&] {
            ASSERT_EQ(TopTitle(*app), "Pfad eintragen");
            TopInputLine(*app)->SetText(entry);
            term_.PushKey(kbEnter);
        });
        Then([&] {
            ASSERT_EQ(TopTitle(*app), "Fehler") << entry;
            // The entry exactly as typed: upper-cased it would name another file.
            EXPECT_TRUE(IsMessageNaming(TopTexts(*app), "Datei ", entry, " existiert nicht!"))
                << TopTexts(*app);
            term_.PushKey(kbEnter);
        });
        Then([&] {
            // Back at the dialog with no path settled, which is where the next entry starts from.
            EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
            EXPECT_TRUE(app->State().Record.IniPath.empty());
        });
    }
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// An existing file is loaded from exactly the path typed, in its case.
TEST_F(EnterPathTest, ExistingFileIsLoaded) {
    // A folder below the current directory, so that the start does not find the file. Its name has
    // a space and umlauts, which must come through the input line unchanged.
    ASSERT_EQ(::mkdir(dir_.Sub("Daten äöü").c_str(), 0755), 0);
    const std::string path = dir_.Sub("Daten äöü/meine.ini");
    WriteIniFixture(path, SampleRecord());
    // The measure is what the reader makes of this file, so a difference later means that
    // something else was loaded.
    const TSettings expected = ReadBack(path);
    auto app = MakeApp();
    Then([&] { term_.PushChar(U'p'); });
    Then([&] {
        TopInputLine(*app)->SetText(path);
        term_.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_EQ(app->MissingIniDialog(), nullptr);
        // Loading shows no notice: both dialogs are closed and the desktop is left without a
        // window.
        EXPECT_EQ(TopWindow(*app), nullptr);
        EXPECT_EQ(app->State().Record.IniPath, path);
        EXPECT_TRUE(SameValues(app->State().Record, expected));
        EXPECT_TRUE(app->CommandEnabled(cmAnalysisOptions));
        EXPECT_TRUE(app->CommandEnabled(cmSaveAndExit));
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

using BrowseTest = AppTest;

// Opens the file dialog three times in one run: left with Esc, given a missing file, given a real
// one. After the first two the missing-INI dialog has to be in front again, as the d that follows
// is meant for it.
TEST_F(BrowseTest, AbbruchChangesNothingAndAChosenFileIsLoaded) {
    ASSERT_EQ(::mkdir(dir_.Sub("sub").c_str(), 0755), 0);
    // Kept out of the current directory, where the start would look for a file and might leave out
    // the dialog. The mixed case shows whether the path is taken over as it is.
    const std::string path = dir_.Sub("sub/Zentrova.ini");
    WriteIniFixture(path, SampleRecord());
    const TSettings expected = ReadBack(path);
    auto app = MakeApp();
    Then([&] { term_.PushAlt('D'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Konfigurationsdatei wählen");
        term_.PushKey(kbEsc);
    });
    Then([&] {
        EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
        EXPECT_TRUE(app->State().Record.IniPath.empty());
        term_.PushChar(U'd');
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Konfigurationsdatei wählen");
        TopInputLine(*app)->SetText(dir_.Sub("fehlt.ini"));
        term_.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Fehler");
        // The name passes the file dialog and fails only on opening, hence another message than
        // for a typed path. Nothing follows the path here, so the last part is empty.
        EXPECT_TRUE(IsMessageNaming(TopTexts(*app), "Fehler beim Öffnen der Datei ",
                                    dir_.Sub("fehlt.ini"), ""))
            << TopTexts(*app);
        term_.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
        term_.PushChar(U'd');
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Konfigurationsdatei wählen");
        TopInputLine(*app)->SetText(path);
        term_.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_EQ(app->MissingIniDialog(), nullptr);
        // SameValues ignores IniPath, so the path needs a check of its own.
        EXPECT_EQ(app->State().Record.IniPath, path);
        EXPECT_TRUE(SameValues(app->State().Record, expected));
        EXPECT_TRUE(app->CommandEnabled(cmSaveAndExit));
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
