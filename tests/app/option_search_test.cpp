// SPDX-License-Identifier: MIT
// "Option suchen" (F3, "/"), "Änderungen" (F4), "Speichern" (Ctrl+S), the
// terminal title and the line left on the shell.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>

#include "app/option_roots.h"
#include "app/save_report.h"
#include "config/ini_format.h"
#include "config/ini_layout.h"
#include "dialogs/option_dialog.h"
#include "dialogs/option_dialogs.h"
#include "dialogs/option_help_window.h"
#include "dialogs/option_search.h"
#include "dialogs/pending_changes.h"
#include "tests/app/app_support.h"
#include "text/search_text.h"
#include "tui/controls/cluster.h"
#include "tui/controls/label.h"
#include "tui/core/keys.h"

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SearchTextTest, CaseAndUmlautsMatchEitherWay) {
    const struct {
        std::string_view text, query;
        bool matches;
    } cases[] = {
        {"Systemüberblick", "ueberblick", true},
        {"Systemüberblick", "ÜBERBLICK", true},
        {"Netzwerk-Ueberbl", "überbl", true},
        {"muß ausgeschaltet", "MUSS", true},
        {"muss", "muß", true},
        {"Größe", "groesse", true},
        {"Straße", "STRASSE", true},
        {"Diagnose COMX..", "comx", true},
        {"Diagnose COMX..", "diagnose comx", true},  // every word, anywhere
        {"Diagnose COMX..", "comx lpt", false},
        {"Diagnose COM1..", "comx", false},
        {"Dump", "", true},
        {"Dump", "   ", true},
        {"Fenster", "ä", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesAllWords(FoldForSearch(c.text), FoldForSearch(c.query)), c.matches)
            << c.text << " / " << c.query;
    // Malformed bytes are kept, never cut the text short.
    EXPECT_EQ(FoldForSearch("A\xC3Z\xFF"), "a\xC3z\xFF");
}

// Every key line of the file is reached from exactly one control of the
// dialogs behind the menus.
TEST(OptionIndexTest, EveryKeyLineHasOneControl) {
    const TOptionIndex index(OptionRoots());
    std::set<const TIniLine*> lines;
    for (const TOptionEntry& e : index.Entries()) {
        EXPECT_TRUE(lines.insert(e.Line).second) << e.Key;
        EXPECT_FALSE(e.Label.empty()) << e.Key;
        EXPECT_EQ(IniKeyLines()[e.KeyIndex].Text.AsWritten, e.Line->Text.AsWritten) << e.Key;
    }
    EXPECT_EQ(index.Entries().size(), IniKeyLines().size());
    // Every listed option dialog is behind some button on the way.
    for (TOptionDialogDefFn def : kOptionDialogs) {
        const bool reached =
            std::any_of(index.Entries().begin(), index.Entries().end(),
                        [&](const TOptionEntry& e) { return e.OptionDialog == &def(); });
        EXPECT_TRUE(reached) << def().Title;
    }
}

// What is typed, and the rows (label and path) that the list shows for it.
TEST(OptionIndexTest, SearchWordsGiveTheRowsInFileOrder) {
    const TOptionIndex index(OptionRoots());
    const struct {
        std::string_view query;
        std::vector<std::string> rows;
    } cases[] = {
        // an address line, by its key; the label says something else
        {"comx", {"COM-Benutzerdefiniert | Reportoptionen > Hardwaremenü > Port-Diag."}},
        // the label alone, the key alone
        {"logische laufwerke", {"Logische Laufwerke | Reportoptionen > Laufwerksmenü"}},
        {"phys.", {"Physikalische Laufwerke | Reportoptionen > Laufwerksmenü"}},
        // the help text alone (the comment above the option in the file),
        // with ß typed as ss
        {"absturzfrei", {"Monitor über VESA-DDC ermitteln | Analyseoptionen > Grafikoptionen"}},
        {"einfluss", {"CPU-Takt per TSC ermitteln | Analyseoptionen > Prozessoroptionen"}},
        // the same name in two dialogs
        {"vesa-ddc",
         {"Monitor über VESA-DDC ermitteln | Analyseoptionen > Grafikoptionen",
          "VESA-DDC | Reportoptionen > Hardwaremenü"}},
        // a control without a label of its own, and the file names
        {"bildschirmmodus", {"Höchster Bildschirmmodus | Analyseoptionen > Grafikoptionen"}},
        {"dateiname1", {"Datei 1 | Dateipfade", "Datei 10 | Dateipfade"}},
        {"xyzzy", {}},
    };
    const auto rowsOf = [&](std::string_view query) {
        std::vector<std::string> rows;
        for (size_t i : index.Find(query))
            rows.push_back(index.Entries()[i].Label + " | " + index.Entries()[i].Path);
        return rows;
    };
    for (const auto& c : cases) EXPECT_EQ(rowsOf(c.query), c.rows) << c.query;
    // Umlauts both ways, over labels and keys, in file order: whatever
    // options say "überblick".
    const std::vector<std::string> overviews = rowsOf("überblick");
    for (const std::string_view query : {"ueberblick", "ÜBERBLICK", "UEBERBLICK"})
        EXPECT_EQ(rowsOf(query), overviews) << query;
    const std::vector<std::string> some = {"Systemüberblick | Reportoptionen",
                                           "Netzwerküberblick | Reportoptionen > Hardwaremenü",
                                           "Speicher-Überblick | Reportoptionen > Speichermenü",
                                           "Laufwerks-Überblick | Reportoptionen > Laufwerksmenü"};
    // These among them, in this order.
    size_t found = 0;
    for (const std::string& row : overviews) found += found < some.size() && row == some[found];
    EXPECT_EQ(found, some.size()) << testing::PrintToString(overviews);
    EXPECT_EQ(index.Find("").size(), IniKeyLines().size());
}

using OptionSearchTest = AppTest;

// The frontmost window as the search dialog, or nullptr.
TOptionSearchDialog* Search(TConfigApp& app) {
    return dynamic_cast<TOptionSearchDialog*>(TopWindow(app));
}

std::vector<std::string> WindowTitles(TConfigApp& app) {
    std::vector<std::string> titles;
    for (TView* view : app.Desktop()->Children())
        if (auto* w = dynamic_cast<TWindow*>(view))
            titles.push_back(w->Title());
    return titles;
}

// What has the focus in the front dialog: a cluster's item under the
// cursor, or the label of an input line.
std::string FocusedControl(TConfigApp& app) {
    TWindow* w = TopWindow(app);
    if (w == nullptr || w->Current() == nullptr)
        return {};
    TView* focused = w->Current();
    if (auto* cluster = dynamic_cast<TCluster*>(focused))
        return cluster->Items().at(static_cast<size_t>(cluster->Selected()));
    for (TLabel* label : ViewsOf<TLabel>(w))
        if (label->Link() == focused)
            return label->Text();
    return "?";
}

// Enter on a found option opens the dialogs on the way, each from the one
// below, and focuses the option's control.
TEST_F(OptionSearchTest, EnterOpensTheDialogsOnTheWayWithTheFocusOnTheControl) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    const struct {
        std::string_view query;
        std::vector<std::string> windows;
        std::string focused;
    } cases[] = {
        {"comx",
         {"Menüauswahl", "Hardwaremenü", "Schnittstellen-Diagnose"},
         "~C~OM-Benutzerdefiniert"},
        {"pnp-escd", {"Menüauswahl", "Hardwaremenü", "Plug&Play-Optionen"}, "PnP-ESCD"},
        {"cmos-register", {"Menüauswahl", "Hardwaremenü"}, "CMOS-Register"},
        {"systemueberblick", {"Menüauswahl"}, "Systemüberblick"},
        {"cyrix", {"Analyseauswahl", "Prozessoroptionen"}, "Cyrix-Bit für CPUID setzen"},
        {"dateiname7", {"Dateipfade"}, "Datei ~7~"},
        {"angepasst", {"Menüauswahl", "Sonstiges"}, "An~g~epasst"},
    };
    auto app = MakeApp();
    for (const auto& c : cases) {
        Then([&] { term_.PushKey(kbF3); });
        Then([&] {
            ASSERT_NE(Search(*app), nullptr);
            term_.PushText(c.query);
        });
        Then([&] {
            ASSERT_EQ(Search(*app)->Found().size(), 1u) << c.query;
            term_.PushKey(kbEnter);
        });
        Then([&] {
            EXPECT_EQ(WindowTitles(*app), c.windows) << c.query;
            EXPECT_EQ(FocusedControl(*app), c.focused) << c.query;
            for (size_t i = 0; i < c.windows.size(); ++i) term_.PushKey(kbEsc);
        });
        Then([&] { EXPECT_TRUE(WindowTitles(*app).empty()); });
    }
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// Every option of the file can be reached: its dialog is in front with the
// control focused. "/" opens the search as F3 does.
TEST_F(OptionSearchTest, EveryOptionIsReachedFromTheDesktop) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    const auto& entries = app->State().Options.Index().Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        Then([&, i] {
            if (i % 2 == 0)
                term_.PushKey(kbF3);
            else
                term_.PushChar(U'/');
        });
        // The empty search lists every option in file order; the row is
        // chosen as Enter chooses it (typing is the other tests' part).
        Then([&, i] {
            ASSERT_NE(Search(*app), nullptr);
            ASSERT_EQ(Search(*app)->Found().size(), entries.size());
            Search(*app)->Choose(static_cast<int>(i));
        });
        Then([&, i] {
            const TOptionEntry& e = entries[i];
            auto* dialog = dynamic_cast<TTableDialog*>(TopWindow(*app));
            ASSERT_NE(dialog, nullptr) << e.Key;
            EXPECT_EQ(dialog->Title(), e.DialogTitle) << e.Key;
            EXPECT_EQ(WindowTitles(*app).size(), e.Commands.size()) << e.Key;
            EXPECT_EQ(dialog->Current(), dialog->Children().at(e.Row)) << e.Key;
            if (e.Item >= 0) {
                EXPECT_EQ(static_cast<TCluster*>(dialog->Current())->Selected(), e.Item) << e.Key;
            }
            for (size_t k = 0; k < e.Commands.size(); ++k) term_.PushKey(kbEsc);
        });
    }
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// A dialog opened by the search is the one its button opens: the toggle
// writes at once, Abbruch puts the values back, the toggle's state stays.
TEST_F(OptionSearchTest, OpenedDialogsCancelAndToggleAsIfOpenedByHand) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    const TSettings before = app->State().Record;
    auto open = [&] {
        Then([&] { term_.PushKey(kbF3); });
        Then([&] { term_.PushText("cyrix"); });
        Then([&] { term_.PushKey(kbEnter); });
    };
    open();
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Prozessoroptionen");
        EXPECT_TRUE(ScreenHas(term_, "Alles aus"));
        term_.PushCommand(cmToggleAll);
    });
    Then([&] {
        EXPECT_EQ(app->State().Record.ProcessorOpts, 0);
        EXPECT_TRUE(ScreenHas(term_, "Alles an"));
        term_.PushKey(kbEsc);  // Abbruch
    });
    Then([&] {
        EXPECT_EQ(TopTitle(*app), "Analyseauswahl");
        EXPECT_EQ(app->State().Record, before);
        term_.PushKey(kbEsc);
    });
    open();
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Prozessoroptionen");
        EXPECT_TRUE(ScreenHas(term_, "Alles an"));
        term_.PushKey(kbEsc);
    });
    Then([&] { term_.PushKey(kbEsc); });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// Inside an option dialog the search focuses an option of that dialog and
// refuses one of another, saying why; nothing of the open dialog is lost.
TEST_F(OptionSearchTest, InsideADialogOnlyItsOwnOptionsAreChosen) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    Then([&] { term_.PushCommand(cmReportOptions); });
    Then([&] { term_.PushAlt('H'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Hardwaremenü");
        term_.PushKey(kbSpace);  // the first check box changes, not yet taken
        term_.PushKey(kbF3);
    });
    Then([&] { term_.PushText("pnp-escd"); });
    Then([&] { term_.PushKey(kbEnter); });
    Then([&] {
        ASSERT_NE(Search(*app), nullptr) << "an option of another dialog closed the search";
        EXPECT_TRUE(ScreenHas(term_, kCloseThisDialogFirst));
        // Typing on clears the message.
        term_.PushKey(kbBack);
    });
    Then([&] {
        EXPECT_FALSE(ScreenHas(term_, kCloseThisDialogFirst));
        term_.PushKey(kbHome);
        for (int i = 0; i < 8; ++i) term_.PushKey(kbDel);
        term_.PushText("modem");
    });
    Then([&] { term_.PushKey(kbEnter); });
    Then([&] {
        EXPECT_EQ(WindowTitles(*app), (std::vector<std::string>{"Menüauswahl", "Hardwaremenü"}));
        EXPECT_EQ(FocusedControl(*app), "Modem");
        // The first check box still holds the edit: OK takes it.
        term_.PushKey(kbEnter);
    });
    Then([&] {
        EXPECT_EQ(TopTitle(*app), "Menüauswahl");
        term_.PushKey(kbEsc);
    });
    ThenQuit();
    const uint16_t before = app->State().Record.HardwareReport.Mainboard;
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(app->State().Record.HardwareReport.Mainboard, before ^ 1u);
}

TEST_F(OptionSearchTest, HelpWindowEndsWithTheKeysForEveryOption) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    Then([&] { term_.PushCommand(cmAnalysisOptions); });
    Then([&] { term_.PushAlt('G'); });
    Then([&] { term_.PushKey(kbF2); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Hilfe");
        const TPoint keys = FindOnScreen(term_, kMoreKeys);
        ASSERT_GE(keys.Y, 0);
        // The last line of text: the blank row and the frame follow.
        EXPECT_EQ(TopWindow(*app)->GetBounds().B.Y + 1, keys.Y + 3);
        term_.PushKey(kbEsc);
    });
    Then([&] { term_.PushKey(kbEsc); });
    Then([&] { term_.PushKey(kbEsc); });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

using ChangesTest = AppTest;

// F4 lists what differs from the file as loaded, in file order, each with
// its dialog; an edit counts once its dialog is closed with OK; Ctrl+S
// saves, the program goes on, and F4 has nothing to say any more.
TEST_F(ChangesTest, ChangesInFileOrderUntilSaved) {
    TSettings fixture = SampleRecord();
    fixture.GraphicsOpts = 0;
    fixture.HardwareReport.Mainboard = 0;
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), fixture);
    auto app = MakeApp();
    const std::string path = app->State().Record.IniPath;
    std::vector<std::string> shown;
    auto lines = [&] { return ChangeLines(app->State(), app->State().Record); };
    EXPECT_EQ(lines(), std::vector<std::string>{"Keine Änderungen."});
    EXPECT_EQ(app->Title(), "ZUX - " + path);
    // Edited in the order opposite to the file's.
    Then([&] { term_.PushCommand(cmReportOptions); });
    Then([&] { term_.PushAlt('H'); });
    Then([&] { term_.PushKey(kbSpace); });
    Then([&] {
        // Still open: not counted yet.
        term_.PushKey(kbF4);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Änderungen");
        EXPECT_TRUE(ScreenHas(term_, "Keine Änderungen."));
        EXPECT_EQ(app->Title(), "ZUX - " + path);
        term_.PushKey(kbEsc);
    });
    Then([&] { term_.PushKey(kbEnter); });  // OK in "Hardwaremenü"
    Then([&] { term_.PushKey(kbEsc); });    // "Menüauswahl"
    Then([&] { term_.PushCommand(cmAnalysisOptions); });
    Then([&] { term_.PushAlt('G'); });
    Then([&] { term_.PushKey(kbSpace); });
    Then([&] { term_.PushKey(kbEnter); });
    Then([&] { term_.PushKey(kbEsc); });
    Then([&] {
        EXPECT_EQ(lines(), (std::vector<std::string>{
                               "Grafikkartenerkennung: Nein -> Ja (Grafikoptionen)",
                               "Mainboard: Nein -> Ja (Hardwaremenü)",
                           }));
        EXPECT_EQ(app->Title(), "ZUX - " + path + " *");
        term_.PushKey(kbF4);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Änderungen");
        const TPoint first = FindOnScreen(term_, "Grafikkartenerkennung: Nein -> Ja");
        const TPoint second = FindOnScreen(term_, "Mainboard: Nein -> Ja");
        EXPECT_GE(first.Y, 0);
        EXPECT_EQ(second.Y, first.Y + 1);
        term_.PushKey(kbEsc);
    });
    Then([&] { term_.PushKey(GetCtrlCode(U'S')); });
    Then([&] {
        EXPECT_EQ(TopTitle(*app), "") << "the program went on with a window open";
        EXPECT_TRUE(SameValues(ReadBack(path), app->State().Record));
        EXPECT_EQ(lines(), std::vector<std::string>{"Keine Änderungen."});
        EXPECT_EQ(app->Title(), "ZUX - " + path);
        EXPECT_EQ(term_.Title(), "ZUX - " + path);
        // The status line says so until the next key.
        EXPECT_TRUE(ScreenHas(term_, "Konfiguration gespeichert: " + path));
        term_.PushKey(kbEsc);
    });
    Then([&] {
        EXPECT_FALSE(ScreenHas(term_, "Konfiguration gespeichert"));
        EXPECT_TRUE(ScreenHas(term_, "Alt-X Beenden mit Speichern"));
        term_.PushKey(kbAltX);
    });
    app->Run();
    EXPECT_TRUE(StepsDone());
    // The save that ended the run found the file as Ctrl+S left it; the
    // shell still hears that this run wrote it, and where the old one went.
    ASSERT_TRUE(app->FinalSave());
    EXPECT_EQ(app->FinalSave()->Outcome, TSaveOutcome::Unchanged);
    EXPECT_EQ(app->ExitLine(), "Konfiguration gespeichert: " + path +
                                   " (vorige Fassung: " + dir_.Sub("ZENTROVA.BAK") + ")\n");
}

// The lines the reader did not read as written follow the changes.
TEST_F(ChangesTest, FindingsFollowTheChanges) {
    TRunState state;
    std::string bytes = FormatIniFile(state.Record);
    bytes.insert(bytes.find("\r\n", bytes.find("Mainboard......=")), " ");
    SettleFile(state, TFileSnapshot{.Exists = true, .Bytes = bytes}, state.Record);
    const std::vector<std::string> unchanged = ChangeLines(state, state.Record);
    ASSERT_EQ(unchanged.size(), 3u);
    EXPECT_EQ(unchanged[0], "Keine Änderungen.");
    EXPECT_EQ(unchanged[1], "");
    EXPECT_EQ(unchanged[2].rfind("Zeile ", 0), 0u) << unchanged[2];
    TSettings edited = state.Record;
    edited.ComXAddr = "02F8";
    state.Options = TOptionIndexOwner(OptionRoots());
    std::vector<std::string> lines = ChangeLines(state, edited);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "COM-Benutzerdefiniert: XXXX -> 02F8 (Schnittstellen-Diagnose)");
    EXPECT_EQ(lines[2], unchanged[2]);
    state.Saved.reset();
    state.Record.IniPath = "/x/ZENTROVA.INI";
    EXPECT_EQ(ChangeLines(state, state.Record),
              std::vector<std::string>{"Noch nicht gespeichert: /x/ZENTROVA.INI"});
    EXPECT_TRUE(HasUnsavedChanges(state, state.Record));
}

// The file as loaded has a line the reader does not read as written: F4
// says so after the changes; once saved, the file reads back as written.
TEST_F(ChangesTest, FindingsOfTheLoadedFile) {
    const std::string path = dir_.Sub("ZENTROVA.INI");
    WriteIniFixture(path, SampleRecord());
    std::string bytes = FileBytes(path);
    const size_t at = bytes.find("Mainboard......=");
    ASSERT_NE(at, std::string::npos);
    bytes.insert(bytes.find("\r\n", at), " ");
    { std::ofstream(path, std::ios::binary) << bytes; }
    auto app = MakeApp();
    const std::vector<std::string> lines = ChangeLines(app->State(), app->State().Record);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Keine Änderungen.");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].rfind("Zeile ", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("Mainboard"), std::string::npos) << lines[2];
    Then([&] { term_.PushKey(GetCtrlCode(U'S')); });
    ThenQuit();
    app->Run();
    EXPECT_EQ(ChangeLines(app->State(), app->State().Record),
              std::vector<std::string>{"Keine Änderungen."});
}

// Alt+F4 and Ja: the shell is told that the file was left as it was; after
// a Ctrl+S with nothing edited since, that it was saved.
TEST_F(ChangesTest, ExitWithoutSavingNamesTheFile) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    for (bool saveFirst : {false, true}) {
        auto app = MakeApp();
        const std::string path = app->State().Record.IniPath;
        const std::string before = FileBytes(path);
        app->State().Record.GraphicsOpts ^= 1;
        if (saveFirst)
            Then([&] { term_.PushKey(GetCtrlCode(U'S')); });
        Then([&] { term_.PushKey(kbAltF4); });
        Then([&] { term_.PushChar(U'j'); });
        app->Run();
        EXPECT_TRUE(StepsDone());
        if (saveFirst) {
            EXPECT_EQ(app->ExitLine(), "Konfiguration gespeichert: " + path +
                                           " (vorige Fassung: " + dir_.Sub("ZENTROVA.BAK") + ")\n");
        } else {
            EXPECT_EQ(app->ExitLine(), "Konfiguration nicht gespeichert: " + path + "\n");
            EXPECT_EQ(FileBytes(path), before);
        }
    }
}

// With no file yet, the keys that need one do nothing.
TEST_F(ChangesTest, KeysWaitForAFile) {
    auto app = MakeApp();
    ASSERT_NE(app->MissingIniDialog(), nullptr);
    EXPECT_EQ(app->Title(), "ZUX");
    for (uint16_t key : {uint16_t(kbF3), uint16_t(kbF4), GetCtrlCode(U'S')}) {
        Then([&, key] { term_.PushKey(key); });
        Then([&] { EXPECT_EQ(TopTitle(*app), "Fehlende Konfigurationsdatei"); });
    }
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(app->ExitLine(), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

}  // namespace
