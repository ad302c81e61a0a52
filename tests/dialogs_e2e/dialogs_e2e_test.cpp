// SPDX-License-Identifier: MIT
// Options changed through the menus of the real program reach exactly their
// lines of the file written on Alt+X; confirming every dialog unchanged
// writes the file as it was.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app_e2e/zux_run.h"

namespace {

// Drives the program by keys on a terminal and compares its settings file before and after, line
// by line. SetUp writes a default file and keeps its lines; a test then starts the program, opens
// dialogs, confirms or cancels them, and leaves with Alt+X. Changed is of use only after that
// exit, when the file has been written. Opening and closing wait for a marker text, so the calls
// have to follow the nesting of the dialogs.
std::vector<std::string> Lines(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    std::vector<std::string> out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without a newline still counts, while a closing newline adds no empty line:
        // "a\r\nb" gives "a" and "b", and so does "a\r\nb\r\n".
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Drops the CR of a CR LF line end, so the expected lines below are written without it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
        start = end + 1;
    }
    return out;
}

// The helpers assert inside themselves, and a failed ASSERT leaves only the helper: the test body
// goes on, so the first failure reported is the one to look at.
class DialogsEndToEnd : public TZuxRun {
  protected:
    void SetUp() override {
        TZuxRun::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the file would be written into a setup that is not ready.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WriteRecord(DefaultRecord(), Ini()));
        before_ = Lines(Ini());
        ASSERT_FALSE(before_.empty());
    }
    std::string Ini() const { return Sub("ZENTROVA.INI"); }

    TTermSession& Start() {
        // The qualified name calls the base version; a plain Start() would call itself for ever.
        // The wait keeps the first Alt+O from being sent before the menu bar is there. It is an
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        TTermSession& s = TZuxRun::Start();
        EXPECT_TRUE(s.WaitForText("Optionen"));
        return s;
    }
    // A key that opens a dialog, and a text only that dialog shows.
    void Open(std::string_view key, std::string_view marker) {
        // If the marker were on the screen already, the wait would pass at once and the next key
        // might reach the wrong dialog.
        session_->Key(key);
        ASSERT_TRUE(session_->WaitForText(marker)) << marker << "\n" << session_->Screen();
    }
    // Works for OK and Esc alike, since it waits for the marker to vanish from the whole screen.
    // The marker must therefore not occur in whatever lies beneath the dialog.
    void Close(std::string_view key, std::string_view marker) {
        session_->Key(key);
        ASSERT_TRUE(session_->WaitUntil([&] {
            return session_->Screen().find(marker) == std::string::npos;
        })) << marker
            << "\n"
            << session_->Screen();
    }
    // Needs the desktop in front, because inside a dialog Alt+O is the OK button. The letter is
    // sent once the menu is seen to be open.
    void Menu(std::string_view letter, std::string_view marker) {
        session_->Key("Alt+O");
        ASSERT_TRUE(session_->WaitForText("Analyseoptionen"));
        session_->Type(letter);
        ASSERT_TRUE(session_->WaitForText(marker)) << session_->Screen();
    }
    void SaveAndExit() {
        session_->Key("Alt+X");
        int status = -1;
        ASSERT_TRUE(session_->WaitExit(5000, &status));
        // This is a wait status, so 0 stands for a normal exit with code 0, and death by a signal
        // fails as well.
        EXPECT_EQ(status, 0);
    }
    // Lines that differ from the file as it was, by line number.
    std::map<size_t, std::string> Changed() const {
        const std::vector<std::string> after = Lines(Ini());
        EXPECT_EQ(after.size(), before_.size());
        std::map<size_t, std::string> out;
        // Lines are matched by position, counted from 0. Stopping at the shorter list keeps the
        // index in range when the line count differs, which the check above reports.
        for (size_t i = 0; i < after.size() && i < before_.size(); ++i)
            if (after[i] != before_[i])
                out[i] = after[i];
        return out;
    }
    // The map is sorted by line index, so expected lists must follow the order of the file, not
    // that of the key presses.
    static std::vector<std::string> Values(const std::map<size_t, std::string>& m) {
        std::vector<std::string> out;
        for (const auto& [line, text] : m) out.push_back(text);
        return out;
    }

    std::vector<std::string> before_;
};

}  // namespace

TEST_F(DialogsEndToEnd, AnalysisOptionsReachExactlyTheirLines) {
    TTermSession& s = Start();
    Menu("a", "Analyseauswahl");
    const char* dialogs[][2] = {{"Alt+G", "Grafikkartenerkennung"},
                                {"Alt+P", "CPU-Fehleranalyse"},
                                {"Alt+I", "IRQ-Infos"},
                                {"Alt+R", "Port-Standardbereich"},
                                {"Alt+S", "Hardwarecache"}};
    for (auto& d : dialogs) {
        Open(d[0], d[1]);
        // The focus is on the first check box when the dialog opens, so no key is needed to get
        // there.
        s.Key("Space");  // the first check box off
        Close("Alt+O", d[1]);
    }
    // Esc on the outer dialog must not lose the five changes, as each inner dialog was confirmed
    // with its own OK.
    Close("Esc", "Analyseauswahl");
    SaveAndExit();
    // The file holds code page 437 bytes, where \x81 is ü. The literal is split because the b
    // after it would be read as one more hex digit.
    EXPECT_EQ(Values(Changed()), (std::vector<std::string>{
                                     "Grafikkartenerkennung=Nein",
                                     "CPU-Fehleranalyse=Nein",
                                     "IRQ-Infos \x81"
                                     "ber PCI=Nein",
                                     "Port-Standardbereich scannen=Nein",
                                     "Hardwarecache=Nein",
                                 }));
}

TEST_F(DialogsEndToEnd, ReportOptionsReachExactlyTheirLines) {
    TTermSession& s = Start();
    Menu("r", "Systemüberblick");
    s.Key("Space");
    // The hardware dialog opens on top of the overview, and the next two on top of it, so they are
    // closed in reverse order.
    Open("Alt+H", "Multiprozessor");
    s.Key("Space");
    Open("Alt+P", "PnP-Karten");
    s.Key("Space");
    Close("Alt+O", "PnP-Karten");
    Open("Alt+D", "Diagnose COM1");
    s.Key("Space");
    // Goes to the address field. End and four Backspaces clear a four-digit value, and the typed
    // 3f8 is stored as 03F8, padded and in capitals.
    s.Key("Alt+C");
    s.Key("End");
    for (int i = 0; i < 4; ++i) s.Key("Backspace");
    s.Type("3f8");
    Close("Alt+O", "Diagnose COM1");
    Close("Alt+O", "Multiprozessor");
    const char* plain[][2] = {{"Alt+S", "Speicher-Belegung"},
                              {"Alt+L", "Logische Laufwerke"},
                              {"Alt+F", "Umgebungsvariablen"},
                              {"Alt+B", "CD-ROM"}};
    for (auto& d : plain) {
        Open(d[0], d[1]);
        s.Key("Space");
        Close("Alt+O", d[1]);
    }
    Open("Alt+K", "DBLSPACE.INI");
    s.Key("Space");
    // Moves to the second group of this dialog, so one line from each group changes: AUTOEXEC.BAT
    // and Datei1.
    s.Key("Alt+Z");
    s.Key("Space");
    Close("Alt+O", "DBLSPACE.INI");
    Open("Alt+N", "Dump C-Bereich");
    s.Key("Space");
    s.Key("Alt+T");
    s.Key("Space");
    Close("Alt+O", "Dump C-Bereich");
    // OK, not Esc, because the box switched off in the outer dialog itself has to be stored too.
    Close("Alt+O", "Systemüberblick");
    SaveAndExit();
    EXPECT_EQ(Values(Changed()),
              (std::vector<std::string>{
                  "System\x81"
                  "berblick=Nein",
                  "Mainboard......=Nein", "PnP-OnBoard....=Nein", "Diagnose COM1..=Nein",
                  "Diagnose COMX..=03F8",
                  "Speicher-\x9A"
                  "berbl=Nein",
                  "Laufwerk-\x9A"
                  "berbl=Nein",
                  "Umgebungsvariab=Nein", "CPU-/Mainboard.=Nein", "AUTOEXEC.BAT...=Nein",
                  "Datei1.........=Nein", "Seriennummern..=Nein",
                  "Dump C-Bereich.=Ja",  // the dumps start off
              }));
}

TEST_F(DialogsEndToEnd, ToggleSwitchesEveryLineOfItsDialog) {
    TTermSession& s = Start();
    Menu("r", "Systemüberblick");
    Open("Alt+S", "Speicher-Belegung");
    // The keys that opened the dialog now press its toggle, whose off title has S as its hot
    // letter.
    s.Key("Alt+S");
    ASSERT_TRUE(s.WaitForText("Alles an"));
    Close("Alt+O", "Speicher-Belegung");
    Close("Esc", "Systemüberblick");
    SaveAndExit();
    EXPECT_EQ(Values(Changed()), (std::vector<std::string>{
                                     "Speicher-\x9A"
                                     "berbl=Nein",
                                     "XMS............=Nein",
                                     "EMS............=Nein",
                                     "DPMI...........=Nein",
                                     "VDS............=Nein",
                                     "Speicher-Beleg.=Nein",
                                     "Ger\x84tetreiber..=Nein",
                                     "Copyright-Scan.=Nein",
                                 }));
}

// Confirming stores each dialog's data again, so a value that did not survive loading and storing
// would show up as a changed line.
TEST_F(DialogsEndToEnd, WalkThroughEveryReportDialogWithOkChangesNothing) {
    Start();
    Menu("r", "Systemüberblick");
    Open("Alt+H", "Multiprozessor");
    Open("Alt+P", "PnP-Karten");
    Close("Alt+O", "PnP-Karten");
    Open("Alt+D", "Diagnose COM1");
    Close("Alt+O", "Diagnose COM1");
    Close("Alt+O", "Multiprozessor");
    const char* dialogs[][2] = {{"Alt+S", "Speicher-Belegung"},  {"Alt+L", "Logische Laufwerke"},
                                {"Alt+F", "Umgebungsvariablen"}, {"Alt+B", "CD-ROM"},
                                {"Alt+K", "DBLSPACE.INI"},       {"Alt+N", "Dump C-Bereich"}};
    for (auto& d : dialogs) {
        Open(d[0], d[1]);
        Close("Alt+O", d[1]);
    }
    Close("Alt+O", "Systemüberblick");
    SaveAndExit();
    EXPECT_TRUE(Changed().empty());
}

TEST_F(DialogsEndToEnd, TypedNameReachesItsFileNameLine) {
    TTermSession& s = Start();
    Menu("d", "Datei 1");
    // Picks the third name field, so DATEINAME3 alone may change.
    s.Key("Alt+3");
    s.Type("C:\\Tools\\Mein Text.txt");
    Close("Alt+O", "Datei 1");
    SaveAndExit();
    EXPECT_EQ(Values(Changed()), std::vector<std::string>{"DATEINAME3..=C:\\Tools\\Mein Text.txt"});
}

// F2 explains the focused option with the comment the file has for it, in
// two dialogs; Esc goes back to the dialog, and nothing of it is saved.
TEST_F(DialogsEndToEnd, F2ShowsTheFileCommentOfTheFocusedOption) {
    TTermSession& s = Start();
    Menu("a", "Analyseauswahl");
    Open("Alt+P", "CPU-Fehleranalyse");
    // Two steps down from the first option, so the help text has to follow the focus and not just
    // the dialog.
    s.Key("Down");
    s.Key("Down");
    Open("F2", "Bevor der CPU-Takt aus dem TSC ausgelesen wird");
    EXPECT_NE(s.Screen().find("Hilfe"), std::string::npos) << s.Screen();
    Close("Esc", "Bevor der CPU-Takt");
    EXPECT_NE(s.Screen().find("CPU-Fehleranalyse"), std::string::npos) << s.Screen();
    Close("Esc", "CPU-Fehleranalyse");
    Open("Alt+I", "IRQ-Infos");
    s.Key("Down");
    Open("F2", "Bei der Ermittlung der Hardware-Interrupts");
    Close("Esc", "Hardware-Interrupts");
    Close("Esc", "IRQ-Infos");
    Close("Esc", "Analyseauswahl");
    SaveAndExit();
    EXPECT_TRUE(Changed().empty());
}
