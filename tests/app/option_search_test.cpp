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
#include "dialogs/pending_changes_rewrites.h"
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
        EXPECT_EQ(IniKeyLines()[e.KeyIndex].Text.AsWritten(), e.Line->Text.AsWritten()) << e.Key;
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

// What is typed, and the rows (label and path) that the list shows for it:
// a label that begins with the words first, then one that holds them, then
// the key, then the help text; in file order within each.
TEST(OptionIndexTest, SearchWordsGiveTheRowsRanked) {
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
        // the same name in two dialogs: the one it begins first
        {"vesa-ddc",
         {"VESA-DDC | Reportoptionen > Hardwaremenü",
          "Monitor über VESA-DDC ermitteln | Analyseoptionen > Grafikoptionen"}},
        // begins, holds, by the key, by the help text
        {"mainb",
         {"Mainboard | Reportoptionen > Hardwaremenü",
          "CPU-/Mainboard | Reportoptionen > Benchmarkmenü",
          "PCI-Analyse | Analyseoptionen > Sonstige Optionen",
          "PCI-Register im Report | Analyseoptionen > Sonstige Optionen"}},
        {"dump",
         {"Dump C-Bereich | Reportoptionen > Sonstiges",
          "Dump F-Bereich | Reportoptionen > Sonstiges",
          "DMI-Dump im Report | Analyseoptionen > Sonstige Optionen",
          "Angepasst | Reportoptionen > Sonstiges"}},
        {"vesa",
         {"VESA | Reportoptionen > Hardwaremenü", "VESA-DDC | Reportoptionen > Hardwaremenü",
          "Monitor über VESA-DDC ermitteln | Analyseoptionen > Grafikoptionen",
          "Höchster Bildschirmmodus | Analyseoptionen > Grafikoptionen"}},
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

// Inside a dialog the search focuses an option of that dialog, opens one of
// a dialog behind its buttons on top of it, and lists no other, saying why;
// nothing of the open dialog is lost.
TEST_F(OptionSearchTest, InsideADialogItsOwnOptionsAndThoseBehindItAreChosen) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    Then([&] { term_.PushCommand(cmReportOptions); });
    Then([&] { term_.PushAlt('H'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Hardwaremenü");
        term_.PushKey(kbSpace);  // the first check box changes, not yet taken
        term_.PushKey(kbF3);
    });
    Then([&] { term_.PushText("cyrix"); });
    Then([&] {
        ASSERT_NE(Search(*app), nullptr);
        EXPECT_TRUE(Search(*app)->Found().empty());
        EXPECT_TRUE(ScreenHas(term_, kOnlyInOtherDialogs));
        term_.PushKey(kbEnter);
    });
    Then([&] {
        ASSERT_NE(Search(*app), nullptr) << "an option of another dialog closed the search";
        EXPECT_TRUE(ScreenHas(term_, kOnlyInOtherDialogs));
        term_.PushKey(kbHome);
        for (int i = 0; i < 5; ++i) term_.PushKey(kbDel);
        term_.PushText("modem");
    });
    Then([&] { term_.PushKey(kbEnter); });
    Then([&] {
        EXPECT_FALSE(ScreenHas(term_, kOnlyInOtherDialogs));
        EXPECT_EQ(WindowTitles(*app), (std::vector<std::string>{"Menüauswahl", "Hardwaremenü"}));
        EXPECT_EQ(FocusedControl(*app), "Modem");
        term_.PushKey(kbF3);
    });
    Then([&] { term_.PushText("pnp-escd"); });
    Then([&] { term_.PushKey(kbEnter); });
    Then([&] {
        EXPECT_EQ(WindowTitles(*app),
                  (std::vector<std::string>{"Menüauswahl", "Hardwaremenü", "Plug&Play-Optionen"}));
        EXPECT_EQ(FocusedControl(*app), "PnP-ESCD");
        term_.PushKey(kbEsc);
    });
    Then([&] {
        // The first check box still holds the edit: OK takes it.
        EXPECT_EQ(TopTitle(*app), "Hardwaremenü");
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

// Inside a dialog the list holds what that dialog reaches, its own options
// and those behind its buttons, so every row can be opened; words that only
// other dialogs' options hold are named as such.
TEST_F(OptionSearchTest, InsideADialogOnlyWhatItReachesIsListed) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    const struct {
        uint16_t menu;
        char button;  // Alt+letter in the menu's dialog, or 0
        std::string_view query;
        std::vector<std::string> rows;  // label | path
        std::string_view message;       // under the empty list
    } cases[] = {
        {cmAnalysisOptions, 'G', "comx", {}, kOnlyInOtherDialogs},
        {cmAnalysisOptions, 'G', "xyzzy", {}, "Keine Treffer."},
        {cmReportOptions, 0, "grafikkarten", {"Grafikkarte | Reportoptionen > Hardwaremenü"}, {}},
        {cmAnalysisOptions,
         0,
         "grafikkarten",
         {"Grafikkartenerkennung | Analyseoptionen > Grafikoptionen",
          "Monitor über VESA-DDC ermitteln | Analyseoptionen > Grafikoptionen"},
         {}},
        {cmReportOptions, 'H', "vesa-ddc", {"VESA-DDC | Reportoptionen > Hardwaremenü"}, {}},
        {cmFilePaths, 0, "grafikkarten", {}, kOnlyInOtherDialogs},
    };
    auto app = MakeApp();
    const TOptionIndex& index = app->State().Options.Index();
    for (const auto& c : cases) {
        Then([&] { term_.PushCommand(c.menu); });
        if (c.button != 0)
            Then([&] { term_.PushAlt(c.button); });
        Then([&] { term_.PushKey(kbF3); });
        Then([&] {
            ASSERT_NE(Search(*app), nullptr) << c.query;
            term_.PushText(c.query);
        });
        Then([&] {
            std::vector<std::string> rows;
            for (size_t i : Search(*app)->Found())
                rows.push_back(index.Entries()[i].Label + " | " + index.Entries()[i].Path);
            EXPECT_EQ(rows, c.rows) << c.query;
            if (!c.message.empty()) {
                EXPECT_TRUE(ScreenHas(term_, c.message)) << c.query;
            }
            term_.PushKey(kbEsc);
        });
        Then([&] {
            term_.PushKey(kbEsc);
            if (c.button != 0)
                term_.PushKey(kbEsc);
        });
        Then([&] { EXPECT_TRUE(WindowTitles(*app).empty()) << c.query; });
    }
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// The value column shows what the open dialog holds, as the list of changes
// does, an edit still waiting for the dialog's OK marked with "*".
TEST_F(OptionSearchTest, ValuesAreThoseTheOpenDialogHolds) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), DefaultRecord());
    const struct {
        std::string_view value;  // in the row after Space on the check box
        bool waits;
    } cases[] = {{"Nein*", true}, {"Ja ", false}};
    auto app = MakeApp();
    Then([&] { term_.PushCommand(cmReportOptions); });
    Then([&] { term_.PushKey(kbF3); });
    Then([&] { term_.PushText("systemueberblick"); });
    Then([&] { term_.PushKey(kbEnter); });
    for (const auto& c : cases) {
        Then([&] {
            ASSERT_EQ(FocusedControl(*app), "Systemüberblick");
            term_.PushKey(kbSpace);
            term_.PushKey(kbF3);
        });
        Then([&] { term_.PushText("systemueberblick"); });
        Then([&] {
            ASSERT_NE(Search(*app), nullptr);
            const std::string row = term_.RowText(FindOnScreen(term_, "Systemüberblick").Y);
            EXPECT_NE(row.find(c.value), std::string::npos) << row;
            EXPECT_EQ(row.find('*') != std::string::npos, c.waits) << row;
            EXPECT_EQ(ScreenHas(term_, "wartet auf OK"), c.waits);
            term_.PushKey(kbEnter);
        });
    }
    Then([&] { term_.PushKey(kbEsc); });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// The rows keep a cell free before the scroll bar, the value column holds a
// whole dump range, and a path too long for its column keeps its end.
TEST_F(OptionSearchTest, RowsFitBesideTheScrollBar) {
    TSettings record = SampleRecord();
    record.CustomDump = "C000,0000-7FFF";
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), record);
    const struct {
        std::string_view query;
        std::string_view label, shown;  // on one row
    } cases[] = {
        {"angepasst", "Angepasst", "C000,0000-7FFF"},
        {"comx", "COM-Benutzerdefin", "… > Hardwaremenü > Port-Diag."},
        {"konfigurationsdateien", "", ""},
        {"", "", ""},
    };
    auto app = MakeApp();
    for (const auto& c : cases) {
        Then([&] { term_.PushKey(kbF3); });
        Then([&] { term_.PushText(c.query); });
        Then([&] {
            const TPoint up = FindOnScreen(term_, "▲");
            const TPoint down = FindOnScreen(term_, "▼");
            ASSERT_GE(up.Y, 0) << c.query;
            for (int y = up.Y; y <= down.Y; ++y)
                EXPECT_EQ(term_.CellAt(up.X - 1, y).Ch, U' ')
                    << c.query << ": " << term_.RowText(y);
            if (!c.label.empty()) {
                const std::string row = term_.RowText(FindOnScreen(term_, c.label).Y);
                EXPECT_NE(row.find(c.shown), std::string::npos) << row;
            }
            term_.PushKey(kbEsc);
        });
    }
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// The selection dialogs and the file paths search too: from there every
// option behind their buttons is opened on top.
TEST_F(OptionSearchTest, SelectionDialogsOpenTheOptionsBehindThem) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    const struct {
        uint16_t menu;
        std::string_view query;
        std::vector<std::string> windows;
        std::string focused;
    } cases[] = {
        {cmAnalysisOptions,
         "cyrix",
         {"Analyseauswahl", "Prozessoroptionen"},
         "Cyrix-Bit für CPUID setzen"},
        {cmReportOptions,
         "comx",
         {"Menüauswahl", "Hardwaremenü", "Schnittstellen-Diagnose"},
         "~C~OM-Benutzerdefiniert"},
        {cmReportOptions, "systemueberblick", {"Menüauswahl"}, "Systemüberblick"},
        {cmFilePaths, "dateiname7", {"Dateipfade"}, "Datei ~7~"},
    };
    auto app = MakeApp();
    for (const auto& c : cases) {
        Then([&] { term_.PushCommand(c.menu); });
        Then([&] { term_.PushKey(kbF3); });
        Then([&] {
            ASSERT_NE(Search(*app), nullptr) << c.query;
            term_.PushText(c.query);
        });
        Then([&] { term_.PushKey(kbEnter); });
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

TEST_F(OptionSearchTest, HelpWindowEndsWithTheKeysForEveryOption) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    Then([&] { term_.PushCommand(cmAnalysisOptions); });
    Then([&] { term_.PushAlt('G'); });
    Then([&] { term_.PushKey(kbF2); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Hilfe");
        // The first row of text names the key of the focused check box.
        EXPECT_EQ(FindOnScreen(term_, "Schlüssel in der Datei: Grafikkartenerkennung").Y,
                  TopWindow(*app)->GetBounds().A.Y + 1 + 2);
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
    auto lines = [&] {
        return ChangeLines(app->State(), app->State().Record, app->State().Record);
    };
    EXPECT_EQ(lines(), std::vector<std::string>{"Keine Änderungen."});
    EXPECT_EQ(app->Title(), "ZUX - " + path);
    // Edited in the order opposite to the file's.
    Then([&] { term_.PushCommand(cmReportOptions); });
    Then([&] { term_.PushAlt('H'); });
    Then([&] { term_.PushKey(kbSpace); });
    Then([&] {
        // Still open: listed as waiting for its OK, and not in the title.
        term_.PushKey(kbF4);
    });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Änderungen");
        EXPECT_TRUE(ScreenHas(term_, "Mainboard: Nein -> Ja (Hardwaremenü, wartet auf OK)"));
        EXPECT_FALSE(ScreenHas(term_, "Keine Änderungen."));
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
        // The status line says so until the next key, the paths as far as
        // it has room for them.
        EXPECT_TRUE(ScreenHas(term_, "Konfiguration gespeichert: /"));
        EXPECT_TRUE(ScreenHas(term_, "ZENTROVA.BAK)"));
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

// The file's lines against the writer's: each line written otherwise, left
// out or added, in file order, and what differs for the whole file.
TEST(RewrittenLinesTest, EveryLineTheSaveWritesOtherwise) {
    const std::string written = "A\r\nB\r\nC\r\n";
    const struct {
        std::string onDisk;
        std::vector<std::string> lines;
    } cases[] = {
        {written, {}},
        {"A\r\nX\r\nC\r\n", {"Zeile 2: „X“ -> „B“"}},
        {"X\r\nB\r\nC\r\n", {"Zeile 1: „X“ -> „A“"}},
        {"A\r\nC\r\n", {"nach Zeile 1 neu: „B“"}},
        {"B\r\nC\r\n", {"vor Zeile 1 neu: „A“"}},
        {"A\r\nB\r\nJ\r\nC\r\n", {"Zeile 3: „J“ entfällt"}},
        {"A\r\nB\r\nC\r\nD\r\nE\r\n", {"Zeile 4: „D“ entfällt", "Zeile 5: „E“ entfällt"}},
        // the reader's line ends; the file's bytes in code page 437, control
        // bytes as escapes
        {"A\nB\rC", {"3 Zeilen bekommen das Zeilenende CR LF"}},
        {"A\r\nB\r\nC\n", {"1 Zeile bekommt das Zeilenende CR LF"}},
        {"\x81\t\x01\r\nB\r\nC\r\n", {"Zeile 1: „ü\\t\\x01“ -> „A“"}},
        {"A\r\nB\r\nC\r\n\x1A", {"Strg+Z am Ende entfällt"}},
        {"A\r\nB\r\nC\r\n\x1Axyz", {"Strg+Z und die 3 Bytes danach entfallen"}},
        {"", {"vor Zeile 1 neu: „A“", "vor Zeile 1 neu: „B“", "vor Zeile 1 neu: „C“"}},
    };
    for (const auto& c : cases) EXPECT_EQ(RewrittenLines(c.onDisk, written), c.lines) << c.onDisk;
    // A file read as UTF-8: compared by its characters, written in code
    // page 437 ("ü" is 0x81 there).
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        std::string onDisk;
        std::vector<std::string> lines;
    } utf8[] = {
        {bom + "ü\r\nB\r\n",
         {"Die UTF-8-Kennung am Dateianfang entfällt",
          "1 Zeile wird in Codepage 437 statt in UTF-8 geschrieben"}},
        {bom + "ö\r\nB\r\n", {"Zeile 1: „ö“ -> „ü“", "Die UTF-8-Kennung am Dateianfang entfällt"}},
    };
    for (const auto& c : utf8) EXPECT_EQ(RewrittenLines(c.onDisk, "\x81\r\nB\r\n"), c.lines);
    // Of a long line the part the reader reads.
    EXPECT_EQ(RewrittenLines(std::string(300, 'x') + "\r\nB\r\nC\r\n", written),
              std::vector<std::string>{"Zeile 1: „" + std::string(255, 'x') + "…“ -> „A“"});
}

// Where Abbruch keeps what the toggle wrote (Plug&Play), the toggle counts as
// taken at once, with the controls as they were at the press; where Abbruch
// drops it (Hardwaremenü), it waits for OK.
TEST_F(ChangesTest, ToggleCountsAsTakenWhereAbbruchKeepsIt) {
    WriteIniFixture(dir_.Sub("ZENTROVA.INI"), SampleRecord());
    auto app = MakeApp();
    const std::string path = app->State().Record.IniPath;
    Then([&] { term_.PushCommand(cmReportOptions); });
    Then([&] { term_.PushAlt('H'); });
    Then([&] { term_.PushCommand(cmToggleAll); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Hardwaremenü");
        EXPECT_EQ(app->Title(), "ZUX - " + path);
        term_.PushKey(kbF4);
    });
    Then([&] {
        EXPECT_TRUE(ScreenHas(term_, "(Hardwaremenü, wartet auf OK)"));
        term_.PushKey(kbEsc);
    });
    Then([&] { term_.PushAlt('P'); });
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Plug&Play-Optionen");
        term_.PushCommand(cmToggleAll);
    });
    Then([&] {
        EXPECT_EQ(app->Title(), "ZUX - " + path + " *");
        term_.PushKey(kbSpace);  // the first check box, after the press
    });
    Then([&] {
        const TDialogRecords records = RecordsOfOpenDialogs(*app->Desktop(), app->State().Record);
        const std::vector<std::string> lines =
            ChangeLines(app->State(), records.Closed, records.Shown);
        const auto has = [&](std::string_view line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        EXPECT_TRUE(has("PnP-Karten: Ja -> Nein (Plug&Play-Optionen)"));
        EXPECT_TRUE(has("PnP-OnBoard Geräte: Ja -> Nein (Plug&Play-Optionen)"));
        EXPECT_TRUE(has("PnP-OnBoard Geräte: Nein -> Ja (Plug&Play-Optionen, wartet auf OK)"));
        EXPECT_TRUE(has("Mainboard: Ja -> Nein (Hardwaremenü, wartet auf OK)"));
        EXPECT_FALSE(has("Mainboard: Ja -> Nein (Hardwaremenü)"));
    });
    Then([&] { term_.PushKey(kbEsc); });  // Abbruch keeps the toggle's write
    Then([&] {
        ASSERT_EQ(TopTitle(*app), "Hardwaremenü");
        EXPECT_EQ(app->Title(), "ZUX - " + path + " *");
        EXPECT_EQ(app->State().Record.PnpReport & 0x7F, 0);
        term_.PushKey(kbEsc);
    });
    Then([&] { term_.PushKey(kbEsc); });
    ThenQuit();
    app->Run();
    EXPECT_TRUE(StepsDone());
}

// The order of F4's list: the edits, those waiting for an open dialog's OK,
// the lines a save rewrites, then what the check finds; with no file read
// yet, that the file is still to be saved.
TEST_F(ChangesTest, EditsRewritesAndFindingsInTheirOrder) {
    TRunState state;
    state.Options = TOptionIndexOwner(OptionRoots());
    std::string bytes = FormatIniFile(state.Record);
    SettleFile(state, TFileSnapshot{.Exists = true, .Bytes = bytes}, state.Record);
    EXPECT_EQ(ChangeLines(state, state.Record, state.Record),
              std::vector<std::string>{"Keine Änderungen."});
    EXPECT_FALSE(HasUnsavedChanges(state, state.Record));
    const size_t at = bytes.find("Diagnose COMX..=");
    const auto line =
        static_cast<unsigned>(std::count(bytes.begin(), bytes.begin() + at, '\n') + 1);
    bytes.insert(bytes.find("\r\n", at), " ");
    SettleFile(state, TFileSnapshot{.Exists = true, .Bytes = bytes}, state.Record);
    EXPECT_TRUE(HasUnsavedChanges(state, state.Record));
    TSettings closed = state.Record;
    closed.ComXAddr = "02F8";
    TSettings shown = closed;
    shown.HardwareReport.Mainboard = 1;
    const std::vector<std::string> lines = ChangeLines(state, closed, shown);
    const std::string zeile = "Zeile " + std::to_string(line) + ": ";
    ASSERT_EQ(lines.size(), 8u) << lines.back();
    EXPECT_EQ(lines[0], "COM-Benutzerdefiniert: XXXX -> 02F8 (Schnittstellen-Diagnose)");
    EXPECT_EQ(lines[1], "Mainboard: Nein -> Ja (Hardwaremenü, wartet auf OK)");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Beim Speichern neu geschrieben, weil nicht so gelesen, wie sie dastehen:");
    EXPECT_EQ(lines[4], zeile + "„Diagnose COMX..=XXXX “ -> „Diagnose COMX..=XXXX“");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Was beim Lesen der Datei anders war:");
    EXPECT_EQ(lines[7].rfind(zeile + "Schlüssel „Diagnose COMX“", 0), 0u) << lines[7];
    // Defaults set over that file: the same lines, against the file.
    state.Saved.reset();
    EXPECT_EQ(ChangeLines(state, closed, shown), lines);
    state.OnDisk = TFileSnapshot{};
    state.Record.IniPath = "/x/ZENTROVA.INI";
    EXPECT_EQ(ChangeLines(state, state.Record, state.Record),
              std::vector<std::string>{"Noch nicht gespeichert: /x/ZENTROVA.INI"});
    EXPECT_TRUE(HasUnsavedChanges(state, state.Record));
}

// "INI-Datei neu erstellen..." over a file that holds other values and lines
// not written as read: F4 lists what the save of the defaults changes in it.
TEST_F(ChangesTest, DefaultsOverAFileListWhatTheSaveChangesInIt) {
    const std::string path = dir_.Sub("ZENTROVA.INI");
    TSettings fixture = SampleRecord();
    fixture.HardwareReport.Mainboard = 0;
    WriteIniFixture(path, fixture);
    std::string bytes = FileBytes(path);
    const size_t at = bytes.find("Grafikkartenerkennung=Nein");
    ASSERT_NE(at, std::string::npos);
    bytes.insert(bytes.find("\r\n", at), " ");
    { std::ofstream(path, std::ios::binary) << bytes; }
    auto app = MakeApp();
    Then([&] { term_.PushCommand(cmRecreateIni); });
    Then([&] { term_.PushKey(kbEnter); });  // OK in "Standardwerte wurden gesetzt"
    std::vector<std::string> lines;
    Then([&] {
        lines = ChangeLines(app->State(), app->State().Record, app->State().Record);
        term_.PushKey(kbAltF4);
    });
    Then([&] { term_.PushChar(U'j'); });
    app->Run();
    EXPECT_TRUE(StepsDone());
    ASSERT_EQ(app->State().Record.IniPath, path);
    const auto has = [&](std::string_view part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("Mainboard: Nein -> Ja (Hardwaremenü)")) << testing::PrintToString(lines);
    EXPECT_TRUE(has("Beim Speichern neu geschrieben")) << testing::PrintToString(lines);
    EXPECT_TRUE(has("„Grafikkartenerkennung=Nein “ -> „Grafikkartenerkennung=Nein“"))
        << testing::PrintToString(lines);
    EXPECT_FALSE(has("Noch nicht gespeichert")) << testing::PrintToString(lines);
    EXPECT_EQ(app->Title(), "ZUX - " + path + " *");
}

// An address or range typed in a dialog still open: what its OK will store,
// or, for a text it refuses, the text and the placeholder it sets instead.
TEST_F(ChangesTest, TypedAddressesWaitForTheCheckOfTheirOk) {
    TRunState state;
    state.Options = TOptionIndexOwner(OptionRoots());
    state.Record.ComXAddr = state.Record.ComXAddrKept = "03F8";
    SettleFile(state, TFileSnapshot{.Exists = true, .Bytes = FormatIniFile(state.Record)},
               state.Record);
    const struct {
        std::string TSettings::*field;
        std::string typed;
        std::vector<std::string> lines;
    } cases[] = {
        {&TSettings::ComXAddr,
         "zz",
         {"COM-Benutzerdefiniert: 03F8 -> zz (Schnittstellen-Diagnose, wartet auf OK; OK weist "
          "„zz“ ab und setzt XXXX)"}},
        {&TSettings::ComXAddr,
         "2f8",
         {"COM-Benutzerdefiniert: 03F8 -> 02F8 (Schnittstellen-Diagnose, wartet auf OK)"}},
        {&TSettings::ComXAddr, "3f8", {"Keine Änderungen."}},
        {&TSettings::CustomDump,
         "c000,1000-0000",
         {"Angepasst: XXXX,XXXX-XXXX -> c000,1000-0000 (Sonstiges, wartet auf OK; OK weist "
          "„c000,1000-0000“ ab und setzt XXXX,XXXX-XXXX)"}},
        {&TSettings::CustomDump,
         "c000,0000-1000",
         {"Angepasst: XXXX,XXXX-XXXX -> C000,0000-1000 (Sonstiges, wartet auf OK)"}},
    };
    for (const auto& c : cases) {
        TSettings shown = state.Record;
        shown.*c.field = c.typed;
        EXPECT_EQ(ChangeLines(state, state.Record, shown), c.lines) << c.typed;
    }
}

// A file whose lines were read, but not as written: the title has its "*"
// and F4 names the line; Ctrl+S writes it as read, and then there is nothing
// more to say.
TEST_F(ChangesTest, LinesNotReadAsWrittenAreUnsavedUntilSaved) {
    const std::string path = dir_.Sub("ZENTROVA.INI");
    WriteIniFixture(path, SampleRecord());
    std::string bytes = FileBytes(path);
    const size_t at = bytes.find("Diagnose COMX..=");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at + 16, bytes.find("\r\n", at) - at - 16, "3f8");
    { std::ofstream(path, std::ios::binary) << bytes; }
    auto app = MakeApp();
    EXPECT_EQ(app->Title(), "ZUX - " + path + " *");
    const std::vector<std::string> lines =
        ChangeLines(app->State(), app->State().Record, app->State().Record);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[1].find("„Diagnose COMX..=3f8“ -> „Diagnose COMX..=03F8“"), std::string::npos)
        << lines[1];
    Then([&] { term_.PushKey(GetCtrlCode(U'S')); });
    ThenQuit();
    app->Run();
    EXPECT_EQ(ChangeLines(app->State(), app->State().Record, app->State().Record),
              std::vector<std::string>{"Keine Änderungen."});
    EXPECT_EQ(app->Title(), "ZUX - " + path);
    EXPECT_NE(FileBytes(path).find("Diagnose COMX..=03F8\r\n"), std::string::npos);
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
