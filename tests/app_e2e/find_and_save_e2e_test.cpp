// SPDX-License-Identifier: MIT
// The search, the list of changes, saving with Ctrl+S and the window title,
// in the real program on a pseudo terminal.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app_e2e/zux_run.h"
#include "tests/support/path_shown.h"

namespace {

class FindAndSave : public TZuxRun {
  protected:
    // Starts on a file holding the defaults; returns its path.
    std::string StartOnDefaults() {
        EXPECT_TRUE(WriteRecord(DefaultRecord(), Sub("ZENTROVA.INI")));
        TTermSession& s = Start();
        EXPECT_TRUE(s.WaitForText("Beenden mit Speichern")) << s.Screen();
        return Sub("ZENTROVA.INI");
    }
    bool EndsCleanly() {
        int status = 0;
        return session_->WaitExit(5000, &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // F3, the words, Enter: waits for the dialog that holds the option.
    void FindAndOpen(std::string_view words, std::string_view dialogTitle) {
        TTermSession& s = *session_;
        s.Key("F3");
        ASSERT_TRUE(s.WaitForText("Option suchen")) << s.Screen();
        s.Type(words);
        ASSERT_TRUE(s.WaitQuiet(100));
        s.Key("Enter");
        ASSERT_TRUE(s.WaitForText(dialogTitle)) << s.Screen();
        ASSERT_TRUE(s.WaitQuiet(100));
    }
};

// F3, "comx", Enter: "Port-Diag." is open with the cursor in the COMX
// address line; what is typed there reaches the file through OK and Alt+X.
TEST_F(FindAndSave, SearchOpensPortDiagnosisAtTheComAddress) {
    const std::string path = StartOnDefaults();
    TTermSession& s = *session_;
    s.Key("F3");
    ASSERT_TRUE(s.WaitForText("Option suchen")) << s.Screen();
    s.Type("comx");
    ASSERT_TRUE(s.WaitUntil([&] {
        return s.Screen().find("Hardwaremenü > Port-Diag.") != std::string::npos;
    })) << s.Screen();
    s.Key("Enter");
    ASSERT_TRUE(s.WaitForText("Schnittstellen-Diagnose")) << s.Screen();
    ASSERT_TRUE(s.WaitQuiet(100));
    const int row = s.RowOf("COM-Benutzerdefiniert");
    ASSERT_GE(row, 0) << s.Screen();
    const TTermSession::Cursor cursor = s.CursorPos();
    EXPECT_TRUE(cursor.Visible);
    EXPECT_EQ(cursor.Y, row + 1) << s.Screen();
    // The whole text is selected, as after Tab: typing replaces it.
    EXPECT_EQ(cursor.X, s.ColumnOf(row + 1, "XXXX") + 4) << s.Screen();
    s.Type("02F8");
    ASSERT_TRUE(s.WaitForText("│ 02F8")) << s.Screen();
    s.Key("Enter");  // OK in "Schnittstellen-Diagnose"
    ASSERT_TRUE(s.WaitUntil(
        [&] { return s.Screen().find("Schnittstellen-Diagnose") == std::string::npos; }));
    s.Key("Enter");  // OK in "Hardwaremenü"
    ASSERT_TRUE(s.WaitForText("═ Menüauswahl ═")) << s.Screen();
    s.Key("Enter");  // OK in "Menüauswahl"
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find("Menüauswahl") == std::string::npos; }));
    s.Key("Alt+X");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_NE(ReadBytes(path).find("Diagnose COMX..=02F8\r\n"), std::string::npos);
}

// F3 inside "Menüauswahl": the list holds what that dialog reaches, the
// value its controls hold marked as waiting for OK, and each row ends
// before the scroll bar.
TEST_F(FindAndSave, SearchInsideADialogListsWhatItReachesAsItHoldsIt) {
    StartOnDefaults();
    TTermSession& s = *session_;
    FindAndOpen("systemueberblick", "Menüauswahl");
    s.Key("Space");
    s.Key("F3");
    ASSERT_TRUE(s.WaitForText("Option suchen")) << s.Screen();
    s.Type("grafikkarten");
    ASSERT_TRUE(s.WaitForText("Reportoptionen > Hardwaremenü")) << s.Screen();
    ASSERT_TRUE(s.WaitQuiet(100));
    EXPECT_EQ(s.RowOf("Analyseoptionen"), -1) << s.Screen();
    s.Key("Ctrl+U");
    s.Type("system");
    ASSERT_TRUE(s.WaitUntil([&] {
        const int row = s.RowOf("Systemüberblick");
        return row >= 0 && s.Row(row).find(" Nein* ") != std::string::npos;
    })) << s.Screen();
    EXPECT_GE(s.RowOf("wartet auf OK"), 0) << s.Screen();
    s.Key("Ctrl+U");
    s.Type("comx");
    ASSERT_TRUE(s.WaitUntil([&] {
        const int found = s.RowOf("Port-Diag.");
        return found >= 0 && found == s.RowOf("▲");
    })) << s.Screen();
    const int row = s.RowOf("Port-Diag.");
    EXPECT_LT(s.ColumnOf(row, "Port-Diag.") + 10, s.ColumnOf(row, "▲")) << s.Screen();
    s.Key("Enter");
    ASSERT_TRUE(s.WaitForText("Schnittstellen-Diagnose")) << s.Screen();
}

// Two edits: F4 names both in the order of the file; Ctrl+S writes them and
// the program goes on; the title carries the file and the unsaved mark.
TEST_F(FindAndSave, ChangesListedThenSavedWithoutLeaving) {
    const std::string path = StartOnDefaults();
    TTermSession& s = *session_;
    EXPECT_TRUE(s.WaitUntil([&] { return s.Title() == "ZUX - " + path; })) << s.Title();
    // The later line of the file first.
    FindAndOpen("cmos-setup", "Hardwaremenü");
    s.Key("Space");
    s.Key("Enter");
    s.Key("Esc");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find("Menüauswahl") == std::string::npos; }));
    FindAndOpen("grafikkartenerkennung", "Grafikoptionen");
    s.Key("Space");
    s.Key("Enter");
    s.Key("Esc");
    ASSERT_TRUE(
        s.WaitUntil([&] { return s.Screen().find("Analyseauswahl") == std::string::npos; }));
    EXPECT_TRUE(s.WaitUntil([&] { return s.Title() == "ZUX - " + path + " *"; })) << s.Title();
    s.Key("F4");
    ASSERT_TRUE(s.WaitForText("Änderungen")) << s.Screen();
    ASSERT_TRUE(s.WaitForText("CMOS-Setup: Ja -> Nein (Hardwaremenü)")) << s.Screen();
    const int first = s.RowOf("Grafikkartenerkennung: Ja -> Nein (Grafikoptionen)");
    const int second = s.RowOf("CMOS-Setup: Ja -> Nein (Hardwaremenü)");
    ASSERT_GE(first, 0) << s.Screen();
    EXPECT_EQ(second, first + 1) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find("Änderungen") == std::string::npos; }));
    s.Key("Ctrl+S");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Title() == "ZUX - " + path; })) << s.Title();
    EXPECT_TRUE(s.Running());
    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved.find("Grafikkartenerkennung=Nein\r\n"), std::string::npos);
    EXPECT_NE(saved.find("CMOS-Setup.....=Nein\r\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(Sub("ZENTROVA.BAK")));
    s.Key("F4");
    ASSERT_TRUE(s.WaitForText("Keine Änderungen.")) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find("Änderungen") == std::string::npos; }));
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Bestätigung")) << s.Screen();
    s.Key("J");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_TRUE(s.TerminalRestored());
    EXPECT_TRUE(s.WaitForText("Konfiguration gespeichert: /")) << s.Screen();
    EXPECT_TRUE(s.WaitForText("ZENTROVA.BAK)")) << s.Screen();
    // The title was set with the xterm sequence; the one found before is
    // pushed at the start (xterm's alternate screen does it) and popped on
    // the way out, after the last title.
    const std::string raw = s.Raw();
    EXPECT_LT(raw.find("\x1b[22;"), raw.find("\x1b]2;"));
    EXPECT_NE(raw.find("\x1b]2;ZUX - " + path + " *\x07"), std::string::npos);
    ASSERT_NE(raw.rfind("\x1b[23;"), std::string::npos);
    EXPECT_GT(raw.rfind("\x1b[23;"), raw.rfind("\x1b]2;"));
}

// Alt+F4 and Ja: the file is named on the shell as left unsaved.
TEST_F(FindAndSave, LeavingWithoutSavingNamesTheFile) {
    const std::string path = StartOnDefaults();
    TTermSession& s = *session_;
    FindAndOpen("cmos-setup", "Hardwaremenü");
    s.Key("Space");
    s.Key("Enter");
    s.Key("Esc");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Screen().find("Menüauswahl") == std::string::npos; }));
    const std::string before = ReadBytes(path);
    s.Key("Alt+F4");
    ASSERT_TRUE(s.WaitForText("Bestätigung")) << s.Screen();
    s.Key("J");
    ASSERT_TRUE(EndsCleanly());
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(s.WaitUntil(
        [&] { return NamesPath(s.Screen(), "Konfiguration nicht gespeichert: ", path); }))
        << s.Screen();
}

}  // namespace
