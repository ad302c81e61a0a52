// SPDX-License-Identifier: MIT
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
    // Only children that cast to TInputLine are taken. In the port dialog this gives COM first and
    // LPT second, which the comparisons below rely on.
    for (TView* v : h.Front()->Children())
        if (auto* i = dynamic_cast<TInputLine*>(v))
            out.push_back(i->Text());
    return out;
}

// googletest builds a new fixture for each test, so record, toggles and queued steps do not carry
// over from one test to the next.
class AddressTest : public ::testing::Test {
  protected:
    TDialogHarness h_;
};

}  // namespace

// The steps are queued before RunPortDiagnosis, which returns only when the dialog is closed.
// AllStepsRan then shows that none was left over.
TEST_F(AddressTest, ValidPortAddressIsNormalisedWithoutMessage) {
    h_.State.Record.ComDiag = 0x0001;
    h_.Then([&] {
        h_.Term.PushAlt('C');
        h_.Term.PushText("3f8");
        h_.Term.PushAlt('L');
        h_.Term.PushText("12X4");  // an X means "not set"
        h_.Term.PushAlt('O');
    });
    RunPortDiagnosis(h_.App, h_.State);
    EXPECT_TRUE(h_.AllStepsRan());
    // The check after OK pads "3f8" to four upper-case digits, and the single X turns all of
    // "12X4" into XXXX. Line and kept text get the same result.
    EXPECT_EQ(h_.State.Record.ComXAddr, "03F8");
    EXPECT_EQ(h_.State.Record.ComXAddrKept, "03F8");
    EXPECT_EQ(h_.State.Record.LptXAddr, "XXXX");
    EXPECT_EQ(h_.State.Record.LptXAddrKept, "XXXX");
}

// Both texts fail, as G and Z are neither hex digits nor X. The two messages come one after the
// other, COM first, and the dialog opens again only after the second is closed.
TEST_F(AddressTest, RejectedPortsGiveComThenLptMessageAndReopen) {
    h_.Then([&] {
        h_.Term.PushKey(kbSpace);  // COM1 on
        h_.Term.PushAlt('C');
        h_.Term.PushText("12G4");
        h_.Term.PushAlt('L');
        h_.Term.PushText("ZZ");
        h_.Term.PushAlt('O');
    });
    h_.Then([&] {
        EXPECT_EQ(h_.Front()->Title(), "Fehler");
        // The comparison is exact, and the doubled spaces around "für" are part of the text.
        EXPECT_EQ(h_.MessageText(),
                  "Adresse  für  benutzerdefinierte COM-Diagnose ungültig, Std.-Wert wird "
                  "gesetzt. Siehe ZUX-Doku für genauere Infos.");
        h_.Term.PushKey(kbEnter);
    });
    h_.Then([&] {
        EXPECT_EQ(h_.Front()->Title(), "Fehler");
        EXPECT_EQ(h_.MessageText(),
                  "Adresse  für  benutzerdefinierte LPT-Diagnose ungültig, Std.-Wert wird "
                  "gesetzt. Siehe ZUX-Doku für genauere Infos.");
        h_.Term.PushKey(kbEnter);
    });
    h_.Then([&] {
        EXPECT_EQ(h_.Front()->Title(), "Schnittstellen-Diagnose");
        EXPECT_EQ(Lines(h_), (std::vector<std::string>{"XXXX", "XXXX"}));
        // Reads the drawn cells, at a position relative to the dialog, so the default must be on
        // the screen and not just in the input line.
        EXPECT_EQ(h_.TextAt(4, 7, 4), "XXXX");
        h_.Term.PushAlt('A');  // cancelling the reopened dialog keeps what OK stored
    });
    RunPortDiagnosis(h_.App, h_.State);
    EXPECT_TRUE(h_.AllStepsRan());
    // This is the COM1 box ticked with the space key: OK stored the boxes although both addresses
    // were refused.
    EXPECT_EQ(h_.State.Record.ComDiag, 0x0001);
    EXPECT_EQ(h_.State.Record.ComXAddr, "XXXX");
    EXPECT_EQ(h_.State.Record.ComXAddrKept, "XXXX");
    EXPECT_EQ(h_.State.Record.LptXAddr, "XXXX");
}

// Follows an address through off and on again. The COM line starts with a real address and the LPT
// line with the placeholder, so that both ways through the toggle are seen.
TEST_F(AddressTest, PortToggleMovesRealAddressToKeptTextAndBack) {
    h_.State.Record.ComDiag = 0x0003;
    h_.State.Record.ComXAddr = h_.State.Record.ComXAddrKept = "03F8";
    h_.State.Record.LptXAddr = h_.State.Record.LptXAddrKept = "XXXX";
    // With boxes ticked the toggle button answers to Alt+S and switches everything off; after that
    // it answers to Alt+N.
    h_.Then([&] { h_.Term.PushAlt('S'); });
    // A check stands in a later step than the keys it depends on, because a step only pushes keys
    // and the dialog handles them afterwards.
    h_.Then([&] {
        EXPECT_EQ(Lines(h_), (std::vector<std::string>{"", ""}));
        // The record has already changed while the dialog is still open, before any OK.
        EXPECT_EQ(h_.State.Record.ComXAddr, "");
        EXPECT_EQ(h_.State.Record.ComXAddrKept, "03F8");
        EXPECT_EQ(h_.State.Record.LptXAddrKept, "");  // a placeholder is not kept
        h_.Term.PushAlt('N');
    });
    h_.Then([&] {
        // COM comes back from its kept text. LPT has an empty kept text and falls back to the
        // placeholder.
        EXPECT_EQ(Lines(h_), (std::vector<std::string>{"03F8", "XXXX"}));
        // Switching on sets all sixteen bits of both words, not just the two that were set at the
        // start.
        EXPECT_EQ(h_.State.Record.ComDiag, 0xFFFF);
        EXPECT_EQ(h_.State.Record.LptDiag, 0xFFFF);
        h_.Term.PushAlt('A');
    });
    RunPortDiagnosis(h_.App, h_.State);
    EXPECT_TRUE(h_.AllStepsRan());
}

TEST_F(AddressTest, PortsAllOffThenOkPadsBothLinesWithoutMessage) {
    // A bit in the LPT word is enough for the toggle to offer switching off.
    h_.State.Record.LptDiag = 0x0004;
    h_.State.Record.ComXAddr = h_.State.Record.ComXAddrKept = "02E8";
    h_.Then([&] {
        h_.Term.PushAlt('S');
        h_.Term.PushAlt('O');
    });
    RunPortDiagnosis(h_.App, h_.State);
    EXPECT_TRUE(h_.AllStepsRan());
    EXPECT_EQ(h_.State.Record.ComDiag, 0);
    EXPECT_EQ(h_.State.Record.LptDiag, 0);
    // The toggle emptied both lines, and an empty port address counts as valid and is padded to
    // 0000. No message opens, so no step is queued for one.
    EXPECT_EQ(h_.State.Record.ComXAddr, "0000");
    EXPECT_EQ(h_.State.Record.LptXAddr, "0000");
}

// Cancel does not take the toggle back: the boxes stay off, the line stays empty and the address
// waits in its kept text.
TEST_F(AddressTest, PortsAllOffThenCancelKeepsTheToggleAndNextOpeningOffersOn) {
    h_.State.Record.ComDiag = 0x0001;
    h_.State.Record.ComXAddr = h_.State.Record.ComXAddrKept = "03F8";
    h_.Then([&] {
        h_.Term.PushAlt('S');
        h_.Term.PushAlt('A');
    });
    RunPortDiagnosis(h_.App, h_.State);
    EXPECT_EQ(h_.State.Record.ComDiag, 0);
    EXPECT_EQ(h_.State.Record.ComXAddr, "");
    EXPECT_EQ(h_.State.Record.ComXAddrKept, "03F8");
    EXPECT_TRUE(ToggleFlag(h_.State.Toggles, PortDiagnosisDef()));
    // Built on the same run state but never run; the title of its button is enough to show that
    // the new dialog starts from the remembered flag.
    TOptionDialog again(PortDiagnosisDef(), h_.State);
    EXPECT_EQ(again.Toggle()->Title(), "Alles a~n~");
}

TEST_F(AddressTest, DumpRangeChecksAfterOk) {
    struct TCase {
        const char* Typed;
        const char* Message;  // nullptr: accepted without a message
        const char* Stored;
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
        SCOPED_TRACE(c.Typed);
        // Each row gets a harness of its own instead of h_, so the defaults and steps of one row
        // cannot reach the next.
        TDialogHarness run;
        run.State.Record.DumpReport = 0x0001;
        run.Then([&] {
            run.Term.PushAlt('G');
            run.Term.PushText(c.Typed);
            run.Term.PushAlt('O');
        });
        // These steps are queued only for rows that expect a message. In an accepted row Alt+O
        // closes the dialog, and steps left in the queue would fail AllStepsRan.
        if (c.Message != nullptr) {
            run.Then([&] {
                EXPECT_EQ(run.Front()->Title(), "Fehler");
                EXPECT_EQ(run.MessageText(), c.Message);
                run.Term.PushKey(kbEnter);
            });
            run.Then([&] {
                EXPECT_EQ(run.Front()->Title(), "Sonstiges");
                EXPECT_EQ(Lines(run), std::vector<std::string>{"XXXX,XXXX-XXXX"});
                run.Term.PushKey(kbEsc);
            });
        }
        RunMiscReport(run.App, run.State);
        EXPECT_TRUE(run.AllStepsRan());
        // In refused rows the placeholder was stored before the dialog opened again, so the Esc
        // there does not undo it.
        EXPECT_EQ(run.State.Record.CustomDump, c.Stored);
        EXPECT_EQ(run.State.Record.CustomDumpKept, c.Stored);
        EXPECT_EQ(run.State.Record.DumpReport, 0x0001);
    }
}

// An empty range is refused, unlike an empty port address, which becomes 0000. So switching all
// off and pressing OK leads to a message here.
TEST_F(AddressTest, DumpAllOffThenOkIsRejectedAndReopensAllOff) {
    h_.State.Record.DumpReport = 0x0003;
    h_.State.Record.OtherReport = 0x0001;
    h_.State.Record.CustomDump = h_.State.Record.CustomDumpKept = "C000,0000-7FFF";
    h_.Then([&] { h_.Term.PushAlt('S'); });
    h_.Then([&] {
        EXPECT_EQ(Lines(h_), std::vector<std::string>{""});
        // Only the line was emptied; the real range survives in the kept text, from which the next
        // step brings it back.
        EXPECT_EQ(h_.State.Record.CustomDumpKept, "C000,0000-7FFF");
        h_.Term.PushAlt('N');
    });
    h_.Then([&] {
        // The range comes back from its kept text.
        EXPECT_EQ(Lines(h_), std::vector<std::string>{"C000,0000-7FFF"});
        h_.Term.PushAlt('S');
        h_.Term.PushAlt('O');
    });
    h_.Then([&] {
        EXPECT_EQ(h_.MessageText(),
                  "Adresse  für  benutzerdefinierten Dump ungültig, Std.-Wert wird gesetzt. Siehe "
                  "ZUX-Doku für genauere Infos.");
        h_.Term.PushKey(kbEnter);
    });
    h_.Then([&] {
        EXPECT_EQ(Lines(h_), std::vector<std::string>{"XXXX,XXXX-XXXX"});
        // The reopened dialog still has both words at zero: the refusal replaces the range but
        // leaves the boxes as the toggle set them.
        EXPECT_EQ(h_.State.Record.DumpReport, 0);
        EXPECT_EQ(h_.State.Record.OtherReport, 0);
        h_.Term.PushKey(kbEsc);
    });
    RunMiscReport(h_.App, h_.State);
    EXPECT_TRUE(h_.AllStepsRan());
    EXPECT_EQ(h_.State.Record.CustomDump, "XXXX,XXXX-XXXX");
}
