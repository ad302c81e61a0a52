// The address texts of "Schnittstellen-Diagnose" and "Sonstiges": the check
// after OK with its messages and the reopened dialog, and the toggle that
// moves a real address between its line and its kept text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/hex_address.h"
#include "dialogs/misc_report.h"
#include "dialogs/port_diagnosis.h"
#include "dialogs/toggle_flags.h"
#include "tests/dialogs/dialog_harness.h"
#include "tui/controls/input_line.h"
#include "tui/core/keys.h"

namespace {

// The input lines of the front dialog, in insertion order.
std::vector<std::string> Lines(const TDialogHarness& h) {
    std::vector<std::string> out;
    for (TView* v : h.Front()->Children())
        if (auto* i = dynamic_cast<TInputLine*>(v))
            out.push_back(i->Text());
    return out;
}

class AddressTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetRun(); }
    void TearDown() override { ResetRun(); }
    TDialogHarness h;
};

}  // namespace

TEST_F(AddressTest, ValidPortAddressIsNormalisedWithoutMessage) {
    Settings.ComDiag = 0x0001;
    h.Then([&] {
        h.term.PushAlt('C');
        h.term.PushText("3f8");
        h.term.PushAlt('L');
        h.term.PushText("12X4");  // an X means "not set"
        h.term.PushAlt('O');
    });
    RunPortDiagnosis(h.app);
    EXPECT_TRUE(h.AllStepsRan());
    EXPECT_EQ(Settings.ComXAddr, "03F8");
    EXPECT_EQ(Settings.ComXAddrKept, "03F8");
    EXPECT_EQ(Settings.LptXAddr, "XXXX");
    EXPECT_EQ(Settings.LptXAddrKept, "XXXX");
}

TEST_F(AddressTest, RejectedPortsGiveComThenLptMessageAndReopen) {
    h.Then([&] {
        h.term.PushKey(kbSpace);  // COM1 on
        h.term.PushAlt('C');
        h.term.PushText("12G4");
        h.term.PushAlt('L');
        h.term.PushText("ZZ");
        h.term.PushAlt('O');
    });
    h.Then([&] {
        EXPECT_EQ(h.Front()->Title(), "Fehler");
        EXPECT_EQ(h.MessageText(),
                  "Adresse  für  benutzerdefinierte COM-Diagnose ungültig, Std.-Wert wird "
                  "gesetzt. Siehe ZUX-Doku für genauere Infos.");
        h.term.PushKey(kbEnter);
    });
    h.Then([&] {
        EXPECT_EQ(h.Front()->Title(), "Fehler");
        EXPECT_EQ(h.MessageText(),
                  "Adresse  für  benutzerdefinierte LPT-Diagnose ungültig, Std.-Wert wird "
                  "gesetzt. Siehe ZUX-Doku für genauere Infos.");
        h.term.PushKey(kbEnter);
    });
    h.Then([&] {
        EXPECT_EQ(h.Front()->Title(), "Schnittstellen-Diagnose");
        EXPECT_EQ(Lines(h), (std::vector<std::string>{"XXXX", "XXXX"}));
        EXPECT_EQ(h.TextAt(4, 7, 4), "XXXX");
        h.term.PushAlt('A');  // cancelling the reopened dialog keeps what OK stored
    });
    RunPortDiagnosis(h.app);
    EXPECT_TRUE(h.AllStepsRan());
    EXPECT_EQ(Settings.ComDiag, 0x0001);
    EXPECT_EQ(Settings.ComXAddr, "XXXX");
    EXPECT_EQ(Settings.ComXAddrKept, "XXXX");
    EXPECT_EQ(Settings.LptXAddr, "XXXX");
}

TEST_F(AddressTest, PortToggleMovesRealAddressToKeptTextAndBack) {
    Settings.ComDiag = 0x0003;
    Settings.ComXAddr = Settings.ComXAddrKept = "03F8";
    Settings.LptXAddr = Settings.LptXAddrKept = "XXXX";
    h.Then([&] { h.term.PushAlt('S'); });
    h.Then([&] {
        EXPECT_EQ(Lines(h), (std::vector<std::string>{"", ""}));
        EXPECT_EQ(Settings.ComXAddr, "");
        EXPECT_EQ(Settings.ComXAddrKept, "03F8");
        EXPECT_EQ(Settings.LptXAddrKept, "");  // a placeholder is not kept
        h.term.PushAlt('N');
    });
    h.Then([&] {
        EXPECT_EQ(Lines(h), (std::vector<std::string>{"03F8", "XXXX"}));
        EXPECT_EQ(Settings.ComDiag, 0xFFFF);
        EXPECT_EQ(Settings.LptDiag, 0xFFFF);
        h.term.PushAlt('A');
    });
    RunPortDiagnosis(h.app);
    EXPECT_TRUE(h.AllStepsRan());
}

TEST_F(AddressTest, PortsAllOffThenOkPadsBothLinesWithoutMessage) {
    Settings.LptDiag = 0x0004;
    Settings.ComXAddr = Settings.ComXAddrKept = "02E8";
    h.Then([&] {
        h.term.PushAlt('S');
        h.term.PushAlt('O');
    });
    RunPortDiagnosis(h.app);
    EXPECT_TRUE(h.AllStepsRan());
    EXPECT_EQ(Settings.ComDiag, 0);
    EXPECT_EQ(Settings.LptDiag, 0);
    EXPECT_EQ(Settings.ComXAddr, "0000");
    EXPECT_EQ(Settings.LptXAddr, "0000");
}

TEST_F(AddressTest, PortsAllOffThenCancelKeepsTheToggleAndNextOpeningOffersOn) {
    Settings.ComDiag = 0x0001;
    Settings.ComXAddr = Settings.ComXAddrKept = "03F8";
    h.Then([&] {
        h.term.PushAlt('S');
        h.term.PushAlt('A');
    });
    RunPortDiagnosis(h.app);
    EXPECT_EQ(Settings.ComDiag, 0);
    EXPECT_EQ(Settings.ComXAddr, "");
    EXPECT_EQ(Settings.ComXAddrKept, "03F8");
    EXPECT_TRUE(ToggleFlag(3));
    TOptionDialog again(PortDiagnosisDef());
    EXPECT_EQ(again.Toggle()->Title(), "Alles a~n~");
}

TEST_F(AddressTest, DumpRangeChecksAfterOk) {
    struct TCase {
        const char* typed;
        const char* message;  // nullptr: accepted without a message
        const char* stored;
    };
    const TCase cases[] = {
        {"c000,0000-7fff", nullptr, "C000,0000-7FFF"},
        {"F000,X-1", nullptr, "XXXX,XXXX-XXXX"},
        {"C000,1000-1000",
         "Start-Offset darf nicht höher oder gleich sein als der End-Offset, Std.-Wert wird "
         "gesetzt. Siehe ZUX-Doku für genauere Infos.",
         "XXXX,XXXX-XXXX"},
        {"C000,0000",
         "Adresse  für  benutzerdefinierten Dump ungültig, Std.-Wert wird gesetzt. Siehe ZUX-Doku "
         "für genauere Infos.",
         "XXXX,XXXX-XXXX"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetRun();
        Settings.DumpReport = 0x0001;
        TDialogHarness run;
        run.Then([&] {
            run.term.PushAlt('G');
            run.term.PushText(c.typed);
            run.term.PushAlt('O');
        });
        if (c.message != nullptr) {
            run.Then([&] {
                EXPECT_EQ(run.Front()->Title(), "Fehler");
                EXPECT_EQ(run.MessageText(), c.message);
                run.term.PushKey(kbEnter);
            });
            run.Then([&] {
                EXPECT_EQ(run.Front()->Title(), "Sonstiges");
                EXPECT_EQ(Lines(run), std::vector<std::string>{"XXXX,XXXX-XXXX"});
                run.term.PushKey(kbEsc);
            });
        }
        RunMiscReport(run.app);
        EXPECT_TRUE(run.AllStepsRan());
        EXPECT_EQ(Settings.CustomDump, c.stored);
        EXPECT_EQ(Settings.CustomDumpKept, c.stored);
        EXPECT_EQ(Settings.DumpReport, 0x0001);
    }
}

TEST_F(AddressTest, DumpAllOffThenOkIsRejectedAndReopensAllOff) {
    Settings.DumpReport = 0x0003;
    Settings.OtherReport = 0x0001;
    Settings.CustomDump = Settings.CustomDumpKept = "C000,0000-7FFF";
    h.Then([&] { h.term.PushAlt('S'); });
    h.Then([&] {
        EXPECT_EQ(Lines(h), std::vector<std::string>{""});
        EXPECT_EQ(Settings.CustomDumpKept, "C000,0000-7FFF");
        h.term.PushAlt('N');
    });
    h.Then([&] {
        // The range comes back from its kept text.
        EXPECT_EQ(Lines(h), std::vector<std::string>{"C000,0000-7FFF"});
        h.term.PushAlt('S');
        h.term.PushAlt('O');
    });
    h.Then([&] {
        EXPECT_EQ(h.MessageText(),
                  "Adresse  für  benutzerdefinierten Dump ungültig, Std.-Wert wird gesetzt. Siehe "
                  "ZUX-Doku für genauere Infos.");
        h.term.PushKey(kbEnter);
    });
    h.Then([&] {
        EXPECT_EQ(Lines(h), std::vector<std::string>{"XXXX,XXXX-XXXX"});
        EXPECT_EQ(Settings.DumpReport, 0);
        EXPECT_EQ(Settings.OtherReport, 0);
        h.term.PushKey(kbEsc);
    });
    RunMiscReport(h.app);
    EXPECT_TRUE(h.AllStepsRan());
    EXPECT_EQ(Settings.CustomDump, "XXXX,XXXX-XXXX");
}
