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
    TDialogHarness h;
};

}  // namespace

TEST_F(AddressTest, ValidPortAddressIsNormalisedWithoutMessage) {
    h.state.Record.ComDiag = 0x0001;
    h.Then([&] {
        h.term.PushAlt('C');
        h.term.PushText("3f8");
        h.term.PushAlt('L');
        h.term.PushText("12X4");  // an X means "not set"
        h.term.PushAlt('O');
    });
    RunPortDiagnosis(h.app, h.state);
    EXPECT_TRUE(h.AllStepsRan());
    EXPECT_EQ(h.state.Record.ComXAddr, "03F8");
    EXPECT_EQ(h.state.Record.ComXAddrKept, "03F8");
    EXPECT_EQ(h.state.Record.LptXAddr, "XXXX");
    EXPECT_EQ(h.state.Record.LptXAddrKept, "XXXX");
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
    RunPortDiagnosis(h.app, h.state);
    EXPECT_TRUE(h.AllStepsRan());
    EXPECT_EQ(h.state.Record.ComDiag, 0x0001);
    EXPECT_EQ(h.state.Record.ComXAddr, "XXXX");
    EXPECT_EQ(h.state.Record.ComXAddrKept, "XXXX");
    EXPECT_EQ(h.state.Record.LptXAddr, "XXXX");
}

TEST_F(AddressTest, PortToggleMovesRealAddressToKeptTextAndBack) {
    h.state.Record.ComDiag = 0x0003;
    h.state.Record.ComXAddr = h.state.Record.ComXAddrKept = "03F8";
    h.state.Record.LptXAddr = h.state.Record.LptXAddrKept = "XXXX";
    h.Then([&] { h.term.PushAlt('S'); });
    h.Then([&] {
        EXPECT_EQ(Lines(h), (std::vector<std::string>{"", ""}));
        EXPECT_EQ(h.state.Record.ComXAddr, "");
        EXPECT_EQ(h.state.Record.ComXAddrKept, "03F8");
        EXPECT_EQ(h.state.Record.LptXAddrKept, "");  // a placeholder is not kept
        h.term.PushAlt('N');
    });
    h.Then([&] {
        EXPECT_EQ(Lines(h), (std::vector<std::string>{"03F8", "XXXX"}));
        EXPECT_EQ(h.state.Record.ComDiag, 0xFFFF);
        EXPECT_EQ(h.state.Record.LptDiag, 0xFFFF);
        h.term.PushAlt('A');
    });
    RunPortDiagnosis(h.app, h.state);
    EXPECT_TRUE(h.AllStepsRan());
}

TEST_F(AddressTest, PortsAllOffThenOkPadsBothLinesWithoutMessage) {
    h.state.Record.LptDiag = 0x0004;
    h.state.Record.ComXAddr = h.state.Record.ComXAddrKept = "02E8";
    h.Then([&] {
        h.term.PushAlt('S');
        h.term.PushAlt('O');
    });
    RunPortDiagnosis(h.app, h.state);
    EXPECT_TRUE(h.AllStepsRan());
    EXPECT_EQ(h.state.Record.ComDiag, 0);
    EXPECT_EQ(h.state.Record.LptDiag, 0);
    EXPECT_EQ(h.state.Record.ComXAddr, "0000");
    EXPECT_EQ(h.state.Record.LptXAddr, "0000");
}

TEST_F(AddressTest, PortsAllOffThenCancelKeepsTheToggleAndNextOpeningOffersOn) {
    h.state.Record.ComDiag = 0x0001;
    h.state.Record.ComXAddr = h.state.Record.ComXAddrKept = "03F8";
    h.Then([&] {
        h.term.PushAlt('S');
        h.term.PushAlt('A');
    });
    RunPortDiagnosis(h.app, h.state);
    EXPECT_EQ(h.state.Record.ComDiag, 0);
    EXPECT_EQ(h.state.Record.ComXAddr, "");
    EXPECT_EQ(h.state.Record.ComXAddrKept, "03F8");
    EXPECT_TRUE(ToggleFlag(h.state.Toggles, 3));
    TOptionDialog again(PortDiagnosisDef(), h.state);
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
        TDialogHarness run;
        run.state.Record.DumpReport = 0x0001;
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
        RunMiscReport(run.app, run.state);
        EXPECT_TRUE(run.AllStepsRan());
        EXPECT_EQ(run.state.Record.CustomDump, c.stored);
        EXPECT_EQ(run.state.Record.CustomDumpKept, c.stored);
        EXPECT_EQ(run.state.Record.DumpReport, 0x0001);
    }
}

TEST_F(AddressTest, DumpAllOffThenOkIsRejectedAndReopensAllOff) {
    h.state.Record.DumpReport = 0x0003;
    h.state.Record.OtherReport = 0x0001;
    h.state.Record.CustomDump = h.state.Record.CustomDumpKept = "C000,0000-7FFF";
    h.Then([&] { h.term.PushAlt('S'); });
    h.Then([&] {
        EXPECT_EQ(Lines(h), std::vector<std::string>{""});
        EXPECT_EQ(h.state.Record.CustomDumpKept, "C000,0000-7FFF");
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
        EXPECT_EQ(h.state.Record.DumpReport, 0);
        EXPECT_EQ(h.state.Record.OtherReport, 0);
        h.term.PushKey(kbEsc);
    });
    RunMiscReport(h.app, h.state);
    EXPECT_TRUE(h.AllStepsRan());
    EXPECT_EQ(h.state.Record.CustomDump, "XXXX,XXXX-XXXX");
}
