#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/commands.h"
#include "app/missing_ini_dialog.h"
#include "tests/app/app_support.h"
#include "tui/controls/button.h"
#include "tui/controls/input_line.h"
#include "tui/controls/static_text.h"
#include "tui/core/keys.h"

namespace {

TEST(MissingIniDialog, Layout) {
    bool gone = false;
    auto d = std::make_unique<TMissingIniDialog>([&] { gone = true; });
    EXPECT_EQ(d->Title(), "Fehlende Konfigurationsdatei");
    EXPECT_EQ(d->Size(), (TPoint{51, 12}));
    EXPECT_TRUE(d->options & ofCenterX);
    EXPECT_TRUE(d->options & ofCenterY);
    EXPECT_FALSE(d->flags & wfClose);
    EXPECT_TRUE(d->flags & wfMove);
    const struct {
        TRect bounds;
        const char* text;
        uint16_t command;  // 0: a static text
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
    ASSERT_EQ(children.size(), std::size(table));
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->GetBounds(), table[i].bounds) << i;
        if (table[i].command == 0) {
            auto* t = dynamic_cast<TStaticText*>(children[i]);
            ASSERT_NE(t, nullptr) << i;
            EXPECT_EQ(t->Text(), table[i].text);
        } else {
            auto* b = dynamic_cast<TButton*>(children[i]);
            ASSERT_NE(b, nullptr) << i;
            EXPECT_EQ(b->Title(), table[i].text);
            EXPECT_EQ(b->Command(), table[i].command);
            EXPECT_FALSE(b->IsDefault()) << i;
        }
    }
    EXPECT_EQ(d->Current(), children[3]);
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
        TPoint title = FindOnScreen(term, "Fehlende Konfigurationsdatei");
        EXPECT_EQ(title.y, 6);
        term.PushKey(kbEsc);
    });
    Then([&] {
        EXPECT_NE(app->MissingIniDialog(), nullptr);
        EXPECT_TRUE(ScreenHas(term, "Fehlende Konfigurationsdatei"));
        term.PushKey(kbEsc);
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
        auto app = MakeApp();
        Then([&] { key(term); });
        app->Run();
        EXPECT_TRUE(StepsDone());
        EXPECT_TRUE(app->State().Record.IniPath.empty());
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    }
}

// Once a path is settled, a stray E must not throw the edits away: it asks.
TEST_F(MissingIniTest, QuitButtonAsksOnceAPathIsSettled) {
    auto app = MakeApp();
    Then([&] { term.PushKey(kbF10); });
    Then([&] { term.PushChar(U'i'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Information");
        term.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_NE(app->MissingIniDialog(), nullptr);
        term.PushChar(U'e');
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Bestätigung");
        EXPECT_EQ(TopTexts(*app), "Beenden ohne Änderungen zu speichern ?");
        term.PushChar(U'n');
    });
    Then([&] {
        EXPECT_NE(app->MissingIniDialog(), nullptr);
        term.PushAlt('E');
    });
    Then([&] { term.PushChar(U'j'); });
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// "INI-Datei neu erstellen..." with the dialog open: defaults, the current
// directory's file, the notice; the dialog stays and still works. "Datei
// erstellen" then starts again from the defaults, whatever was edited, and
// closes the dialog. No file is written by either.
TEST_F(MissingIniTest, RecreateKeepsDialogAndCreateClosesIt) {
    auto app = MakeApp();
    const TSettings defaults = DefaultRecord(dir.Sub("ZENTROVA.INI"));
    Then([&] { term.PushKey(kbF10); });
    Then([&] { term.PushChar(U'i'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Information");
        EXPECT_EQ(TopTexts(*app),
                  "Standardwerte wurden gesetzt, die Datei muß aber noch abgespeichert werden.");
        EXPECT_EQ(app->State().Record, defaults);
        EXPECT_TRUE(app->CommandEnabled(cmSaveAndExit));
        term.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_NE(app->MissingIniDialog(), nullptr);
        EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
        Scramble(app->State().Record);
        // "Datei erstellen" has the focus; Enter presses it.
        term.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Information");
        EXPECT_EQ(app->MissingIniDialog(), nullptr);
        EXPECT_EQ(app->State().Record, defaults);
        term.PushKey(kbEnter);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(MissingIniTest, CreateByMouseAndRootDirectory) {
    ASSERT_EQ(::chdir("/"), 0);
    auto app = MakeApp();
    if (app->MissingIniDialog() == nullptr)
        GTEST_SKIP() << "the root directory holds an INI file";
    Then([&] {
        TPoint p = FindOnScreen(term, "Datei erstellen");
        ASSERT_GE(p.x, 0);
        term.PushClick(p);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Information");
        EXPECT_EQ(app->State().Record.IniPath, "/ZENTROVA.INI");
        EXPECT_EQ(app->MissingIniDialog(), nullptr);
        term.PushKey(kbEnter);
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

using EnterPathTest = AppTest;

// The entry starts from the same example every time; Abbruch changes nothing.
TEST_F(EnterPathTest, StartsWithExampleAndAbbruchChangesNothing) {
    auto app = MakeApp();
    for (int round = 0; round < 2; ++round) {
        Then([&] { term.PushChar(U'p'); });
        Then([&] {
            ASSERT_EQ(TopTitle(*app), "Pfad eintragen");
            EXPECT_FALSE(TopWindow(*app)->flags & wfClose);
            TInputLine* line = TopInputLine(*app);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->Text(), "C:\\ZENTROVA\\ZENTROVA.INI");
            EXPECT_TRUE(ScreenHas(term, "C:\\ZENTROVA\\ZENTROVA.INI"));
            line->SetText(dir.Sub("anders.ini"));
            term.PushAlt('A');
        });
        Then([&] {
            EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
            EXPECT_TRUE(app->State().Record.IniPath.empty());
            EXPECT_FALSE(app->CommandEnabled(cmSaveAndExit));
        });
    }
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

TEST_F(EnterPathTest, NoFileShowsTheMessageAndTheDialogStays) {
    ASSERT_EQ(::mkdir(dir.Sub("unter").c_str(), 0755), 0);
    const std::vector<std::string> entries = {dir.Sub("fehlt.ini"), "", dir.Sub("unter"),
                                              dir.Sub("größe.ini")};
    auto app = MakeApp();
    for (const std::string& entry : entries) {
        Then([&] { term.PushAlt('P'); });
        Then([&] {
            ASSERT_EQ(TopTitle(*app), "Pfad eintragen");
            TopInputLine(*app)->SetText(entry);
            term.PushKey(kbEnter);
        });
        Then([&] {
            ASSERT_EQ(TopTitle(*app), "Fehler") << entry;
            // The entry exactly as typed: upper-cased it would name another file.
            EXPECT_EQ(TopTexts(*app), "Datei " + entry + " existiert nicht!");
            term.PushKey(kbEnter);
        });
        Then([&] {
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
    ASSERT_EQ(::mkdir(dir.Sub("Daten äöü").c_str(), 0755), 0);
    const std::string path = dir.Sub("Daten äöü/meine.ini");
    WriteIniFixture(path, SampleRecord());
    const TSettings expected = ReadBack(path);
    auto app = MakeApp();
    Then([&] { term.PushChar(U'p'); });
    Then([&] {
        TopInputLine(*app)->SetText(path);
        term.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_EQ(app->MissingIniDialog(), nullptr);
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

TEST_F(BrowseTest, AbbruchChangesNothingAndAChosenFileIsLoaded) {
    ASSERT_EQ(::mkdir(dir.Sub("sub").c_str(), 0755), 0);
    const std::string path = dir.Sub("sub/Zentrova.ini");
    WriteIniFixture(path, SampleRecord());
    const TSettings expected = ReadBack(path);
    auto app = MakeApp();
    Then([&] { term.PushAlt('D'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Konfigurationsdatei wählen");
        term.PushKey(kbEsc);
    });
    Then([&] {
        EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
        EXPECT_TRUE(app->State().Record.IniPath.empty());
        term.PushChar(U'd');
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Konfigurationsdatei wählen");
        TopInputLine(*app)->SetText(dir.Sub("fehlt.ini"));
        term.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Fehler");
        EXPECT_EQ(TopTexts(*app), "Fehler beim Öffnen der Datei " + dir.Sub("fehlt.ini"));
        term.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_EQ(TopWindow(*app), app->MissingIniDialog());
        term.PushChar(U'd');
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Konfigurationsdatei wählen");
        TopInputLine(*app)->SetText(path);
        term.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_EQ(app->MissingIniDialog(), nullptr);
        EXPECT_EQ(app->State().Record.IniPath, path);
        EXPECT_TRUE(SameValues(app->State().Record, expected));
        EXPECT_TRUE(app->CommandEnabled(cmSaveAndExit));
    });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

}  // namespace
