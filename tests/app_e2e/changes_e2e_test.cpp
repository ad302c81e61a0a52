// SPDX-License-Identifier: MIT
// What a save would write (F4), the keys the status line names and the
// search's rows, in the real program on a pseudo terminal; the file's bytes
// are checked after each run.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app_e2e/zux_run.h"

namespace {

class Changes : public TZuxRun {
  protected:
    // Writes the file and starts on it, cols wide.
    TTermSession& StartOn(const std::string& bytes, int cols = 80) {
        std::ofstream(Sub("ZENTROVA.INI"), std::ios::binary) << bytes;
        TTermSession::Options o = Opts();
        o.Cols = cols;
        session_ = std::make_unique<TTermSession>(o);
        EXPECT_TRUE(session_->WaitForText("Beenden mit Speichern")) << session_->Screen();
        return *session_;
    }
    std::string Defaults() {
        EXPECT_TRUE(WriteRecord(DefaultRecord(), Sub("ZENTROVA.INI")));
        return ReadBytes(Sub("ZENTROVA.INI"));
    }
    // Alt+F4, Ja: the program ends without writing.
    void LeaveWithoutSaving() {
        TTermSession& s = *session_;
        s.Key("Alt+F4");
        ASSERT_TRUE(s.WaitForText("Bestätigung")) << s.Screen();
        s.Key("J");
        int status = 0;
        ASSERT_TRUE(s.WaitExit(5000, &status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    bool Shows(std::string_view text) const {
        return session_->Screen().find(text) != std::string::npos;
    }
    bool WaitGone(std::string_view text) {
        return session_->WaitUntil([&] { return !Shows(text); });
    }
    std::string StatusRow() const { return session_->Row(session_->Rows() - 1); }
    // Cells of a UTF-8 text of one-cell characters.
    static size_t Cells(std::string_view utf8) {
        size_t n = 0;
        for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    }
};

// At 80 columns the status line is the three keys and nothing else; at 120
// the keys that work in the window in front follow them, and a click on one
// works like its key.
TEST_F(Changes, StatusLineNamesTheKeysWhereThereIsRoom) {
    const std::string bytes = Defaults();
    const std::string parts =
        " Alt-X Beenden mit Speichern  Alt-F4 Beenden ohne Speichern  F1 Über ZUX ";
    {
        StartOn(bytes);
        EXPECT_EQ(StatusRow(), parts + "       ");
        LeaveWithoutSaving();
    }
    TTermSession& s = StartOn(bytes, 120);
    const struct {
        const char* where;
        std::string row;
    } cases[] = {
        {"desktop", parts + " F3 Suchen  F4 Änderungen  Strg+S Speichern "},
        {"Menüauswahl", parts + " F3 Suchen  F4 Änderungen "},
        {"Hardwaremenü", parts + " F2 Hilfe  F3 Suchen  F4 Änderungen "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        if (std::string_view(c.where) == "Menüauswahl") {
            s.Key("Alt+O");
            ASSERT_TRUE(s.WaitForText("Reportoptionen...")) << s.Screen();
            s.Key("R");
            ASSERT_TRUE(s.WaitForText("═ Menüauswahl ═")) << s.Screen();
        } else if (std::string_view(c.where) == "Hardwaremenü") {
            s.Key("Alt+H");
            ASSERT_TRUE(s.WaitForText("═ Hardwaremenü ═")) << s.Screen();
        }
        // The row, blank after it (the desktop's row starts as the dialogs' do).
        const std::string padded = c.row + std::string(120 - Cells(c.row), ' ');
        ASSERT_TRUE(s.WaitUntil([&] { return StatusRow() == padded; })) << StatusRow();
    }
    // "F4 Änderungen" clicked in "Hardwaremenü".
    s.Click(static_cast<int>(parts.size()) + 24, s.Rows() - 1);
    ASSERT_TRUE(s.WaitForText("Keine Änderungen.")) << s.Screen();
    // The windows opened from there take none of the keys: the three alone.
    const std::string bare = parts + std::string(120 - Cells(parts), ' ');
    ASSERT_TRUE(s.WaitUntil([&] { return StatusRow() == bare; })) << StatusRow();
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("Keine Änderungen."));
    const struct {
        const char* key;
        const char* title;
    } windows[] = {{"F2", "═ Hilfe ═"}, {"F3", "Option suchen"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.title);
        s.Key(w.key);
        ASSERT_TRUE(s.WaitForText(w.title)) << s.Screen();
        ASSERT_TRUE(s.WaitUntil([&] { return StatusRow() == bare; })) << StatusRow();
        // The help's list of keys names those that work in the dialog.
        EXPECT_FALSE(Shows("Strg+S")) << s.Screen();
        s.Key("Esc");
        ASSERT_TRUE(WaitGone(w.title));
    }
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("═ Hardwaremenü ═"));
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("═ Menüauswahl ═"));
    LeaveWithoutSaving();
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), bytes);
}

// F4 inside an option dialog and inside "Menüauswahl" lists the edits that
// wait for the dialog's OK, and the title has no "*" for them; Abbruch drops
// them, OK takes them, and Alt+X writes exactly those.
TEST_F(Changes, OpenDialogsEditsWaitForTheirOk) {
    const std::string bytes = Defaults();
    TTermSession& s = StartOn(bytes);
    const std::string path = Sub("ZENTROVA.INI");
    s.Key("Alt+O");
    ASSERT_TRUE(s.WaitForText("Reportoptionen...")) << s.Screen();
    s.Key("R");
    ASSERT_TRUE(s.WaitForText("═ Menüauswahl ═")) << s.Screen();
    s.Key("Space");  // "Systemüberblick", focused first
    s.Key("F4");
    ASSERT_TRUE(s.WaitForText("Systemüberblick: Ja -> Nein (Menüauswahl, wartet auf OK)"))
        << s.Screen();
    EXPECT_EQ(s.Title(), "ZUX - " + path);
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("wartet auf OK"));
    s.Key("Alt+H");
    ASSERT_TRUE(s.WaitForText("═ Hardwaremenü ═")) << s.Screen();
    s.Key("Space");  // "Mainboard", focused first
    s.Key("F4");
    ASSERT_TRUE(s.WaitForText("Mainboard: Ja -> Nein (Hardwaremenü, wartet auf OK)")) << s.Screen();
    EXPECT_TRUE(Shows("Systemüberblick: Ja -> Nein (Menüauswahl, wartet auf OK)")) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("wartet auf OK"));
    s.Key("Esc");  // Abbruch in "Hardwaremenü": Mainboard stays
    ASSERT_TRUE(WaitGone("═ Hardwaremenü ═"));
    s.Key("Enter");  // OK in "Menüauswahl", focused on its check box
    ASSERT_TRUE(WaitGone("═ Menüauswahl ═"));
    ASSERT_TRUE(s.WaitUntil([&] { return s.Title() == "ZUX - " + path + " *"; })) << s.Title();
    s.Key("F4");
    ASSERT_TRUE(s.WaitForText("Systemüberblick: Ja -> Nein (Menüauswahl)")) << s.Screen();
    EXPECT_FALSE(Shows("Mainboard")) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("Systemüberblick"));
    s.Key("Alt+X");
    int status = 0;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    // The one line that changed, in code page 437 ("ü" is 0x81).
    std::string expected = bytes;
    const std::string before =
        "System\x81"
        "berblick=Ja\r\n";
    ASSERT_NE(expected.find(before), std::string::npos);
    expected.replace(expected.find(before), before.size(),
                     "System\x81"
                     "berblick=Nein\r\n");
    EXPECT_EQ(ReadBytes(path), expected);
}

// An address typed in "Schnittstellen-Diagnose" that its OK will refuse:
// F4 shows it as typed and what the OK sets instead (the rest of a long line
// on the row below).
TEST_F(Changes, RefusedAddressIsListedWithWhatOkSets) {
    std::string bytes = Defaults();
    const std::string key = "Diagnose COMX..=";
    const size_t at = bytes.find(key);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at + key.size(), bytes.find("\r\n", at) - at - key.size(), "03F8");
    TTermSession& s = StartOn(bytes);
    s.Key("Alt+O");
    ASSERT_TRUE(s.WaitForText("Reportoptionen...")) << s.Screen();
    s.Key("R");
    ASSERT_TRUE(s.WaitForText("═ Menüauswahl ═")) << s.Screen();
    s.Key("Alt+H");
    ASSERT_TRUE(s.WaitForText("═ Hardwaremenü ═")) << s.Screen();
    s.Key("Alt+D");
    ASSERT_TRUE(s.WaitForText("Schnittstellen-Diagnose")) << s.Screen();
    s.Key("Alt+C");
    s.Type("zz");
    ASSERT_TRUE(s.WaitForText(" zz ")) << s.Screen();
    s.Key("F4");
    ASSERT_TRUE(s.WaitForText("OK weist „zz“ ab und setzt XXXX)")) << s.Screen();
    EXPECT_TRUE(Shows("COM-Benutzerdefiniert: 03F8 -> zz (Schnittstellen-Diagnose, wartet auf OK;"))
        << s.Screen();
    EXPECT_FALSE(Shows("Keine Änderungen.")) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("wartet auf OK"));
    for (const char* title : {"Schnittstellen-Diagnose", "═ Hardwaremenü ═", "═ Menüauswahl ═"}) {
        s.Key("Esc");
        ASSERT_TRUE(WaitGone(title)) << s.Screen();
    }
    LeaveWithoutSaving();
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), bytes);
}

// A file the save rewrites although nothing was edited (a trailing blank,
// "3f8" for "03F8"): the title has its "*", F4 lists each line as it is and
// as it will be, wrapped to the window; after Ctrl+S the file holds the
// lines as listed, F4 has nothing to say and the "*" is gone.
TEST_F(Changes, RewrittenLinesAreListedWrappedUntilSaved) {
    std::string bytes = Defaults();
    const auto replaceValue = [&](std::string_view key, std::string_view value) {
        const size_t at = bytes.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        bytes.replace(at + key.size(), bytes.find("\r\n", at) - at - key.size(), value);
    };
    replaceValue("Mainboard......=", "Ja ");
    replaceValue("Diagnose COMX..=", "3f8");
    const std::string path = Sub("ZENTROVA.INI");
    TTermSession& s = StartOn(bytes);
    ASSERT_TRUE(s.WaitUntil([&] { return s.Title() == "ZUX - " + path + " *"; })) << s.Title();
    s.Key("F4");
    ASSERT_TRUE(s.WaitForText("Beim Speichern neu geschrieben")) << s.Screen();
    // Each line of the list in the window, the rest of a long one on the
    // row below it, indented.
    const int mainboard = s.RowOf("„Mainboard......=Ja “ -> „Mainboard......=Nein“");
    ASSERT_GE(mainboard, 0) << s.Screen();
    const int comx = s.RowOf("„Diagnose COMX..=3f8“ -> „Diagnose COMX..=03F8“");
    EXPECT_GT(comx, mainboard) << s.Screen();
    const int finding = s.RowOf("Schlüssel „Mainboard“: Wert „Ja “ ist keines der Wörter");
    ASSERT_GT(finding, comx) << s.Screen();
    EXPECT_NE(s.Row(finding + 1).find("║   "), std::string::npos) << s.Screen();
    EXPECT_NE(s.Row(finding + 1).find("gelesen wird „Nein“"), std::string::npos) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("Beim Speichern neu geschrieben"));
    s.Key("Ctrl+S");
    ASSERT_TRUE(s.WaitUntil([&] { return s.Title() == "ZUX - " + path; })) << s.Title();
    s.Key("F4");
    ASSERT_TRUE(s.WaitForText("Keine Änderungen.")) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("Keine Änderungen."));
    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved.find("Mainboard......=Nein\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Diagnose COMX..=03F8\r\n"), std::string::npos);
    EXPECT_EQ(saved.size(), bytes.size() + 2);  // "Ja " -> "Nein", "3f8" -> "03F8"
    LeaveWithoutSaving();
    EXPECT_EQ(ReadBytes(path), saved);
}

// The search: nothing found says so; a label that begins with the words
// comes first; the rows under the list show the whole label, the key as
// the file spells it and the first line of the help of the row under the
// cursor; Ctrl+U empties the line.
TEST_F(Changes, SearchRanksAndShowsTheDetailsOfTheRow) {
    const std::string bytes = Defaults();
    TTermSession& s = StartOn(bytes);
    s.Key("F3");
    ASSERT_TRUE(s.WaitForText("Option suchen")) << s.Screen();
    s.Type("xyzzy");
    ASSERT_TRUE(s.WaitForText("Keine Treffer.")) << s.Screen();
    s.Key("Ctrl+U");
    ASSERT_TRUE(WaitGone("Keine Treffer."));
    ASSERT_TRUE(WaitGone("xyzzy"));
    s.Type("mainb");
    ASSERT_TRUE(s.WaitForText("║   mainb ")) << s.Screen();
    ASSERT_TRUE(s.WaitQuiet(100));
    const int first = s.RowOf("║   Mainboard ");
    ASSERT_GE(first, 0) << s.Screen();
    EXPECT_EQ(s.RowOf("CPU-/Mainboard"), first + 1) << s.Screen();
    EXPECT_GT(s.RowOf("PCI-Analyse"), first + 1) << s.Screen();
    EXPECT_TRUE(Shows("Mainboard   Schlüssel: Mainboard......")) << s.Screen();
    s.Key("Ctrl+U");
    ASSERT_TRUE(WaitGone("║   mainb "));
    s.Type("gravis");
    ASSERT_TRUE(s.WaitForText("Gravis Ultrasound erkennen   Schlüssel: GravisUltrasound"))
        << s.Screen();
    // The help's first line, on the row below.
    const int details = s.RowOf("Gravis Ultrasound erkennen   Schlüssel");
    EXPECT_NE(s.Row(details + 1).find_first_not_of(" │║"), std::string::npos) << s.Screen();
    s.Key("Esc");
    ASSERT_TRUE(WaitGone("Option suchen"));
    LeaveWithoutSaving();
    EXPECT_EQ(ReadBytes(Sub("ZENTROVA.INI")), bytes);
}

// A file in a folder deeper than the screen is wide: Ctrl+S's line on the
// status line and the line left on the shell name the backup beside it by
// its name and shorten the file's path in its middle.
TEST_F(Changes, LongPathsShortenInTheirMiddle) {
    const std::filesystem::path deep = std::filesystem::path(Sub("pc-raum-3")) /
                                       "zentrova-einstellungen" / "labor-arbeitsplatz-12";
    std::filesystem::create_directories(deep);
    const std::string path = (deep / "ZENTROVA.INI").string();
    ASSERT_TRUE(WriteRecord(DefaultRecord(), path));
    std::string bytes = ReadBytes(path);
    bytes.insert(bytes.find("\r\n", bytes.find("Mainboard......=")), " ");
    std::ofstream(path, std::ios::binary) << bytes;
    TTermSession::Options o = Opts();
    o.Cwd = deep.string();
    session_ = std::make_unique<TTermSession>(o);
    TTermSession& s = *session_;
    ASSERT_TRUE(s.WaitForText("Beenden mit Speichern")) << s.Screen();
    s.Key("Ctrl+S");
    ASSERT_TRUE(s.WaitForText(" Konfiguration gespeichert: /")) << s.Screen();
    const auto expectShortened = [&](std::string line) {
        line.erase(line.find_last_not_of(' ') + 1);
        EXPECT_TRUE(line.ends_with("…/ZENTROVA.INI (vorige Fassung: ZENTROVA.BAK)")) << line;
        // The folders from the start, as many as fit.
        EXPECT_GT(line.find("…"), std::string("Konfiguration gespeichert: /").size()) << line;
    };
    expectShortened(StatusRow());
    s.Key("Alt+X");
    int status = 0;
    ASSERT_TRUE(s.WaitExit(5000, &status));
    ASSERT_TRUE(s.WaitForText("Konfiguration gespeichert: /")) << s.Screen();
    expectShortened(s.Row(s.RowOf("Konfiguration gespeichert: /")));
    EXPECT_NE(ReadBytes(path).find("Mainboard......=Nein\r\n"), std::string::npos);
    EXPECT_EQ(ReadBytes((deep / "ZENTROVA.BAK").string()), bytes);
}

}  // namespace
