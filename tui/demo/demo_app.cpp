// SPDX-License-Identifier: MIT
#include "tui/demo/demo_app.h"

#include <cstdio>

#include "tui/controls/clock_view.h"
#include "tui/controls/menu.h"
#include "tui/controls/msgbox.h"
#include "tui/controls/status_line.h"
#include "tui/core/commands.h"
#include "tui/core/keys.h"

// Ties the demo together around one TDemoData that the modeless dialog and the modal copy both
// edit. Construction sets up the screen, puts in the clock and opens the modeless dialog; after
// that, commands come in through HandleEvent and idle time updates the clock. dialog_ goes back to
// null when the dialog is destroyed, so its uses check it first.
TDemoApp::TDemoApp(TDisplay& display, TInputSource& input) : TProgram(display, input) {
    InitScreen();
    const int w = Size().X;
    // On an 80-column screen this is TRect(71, 0, 80, 1): nine cells at the right end of the top
    // row.
    clock_ = Insert(std::make_unique<TClockView>(TRect(w - 9, 0, w, 1)));
    OpenModeless();
}

void TDemoApp::OpenModeless() {
    if (dialog_ != nullptr) {
        dialog_->Focus();
        return;
    }
    dialog_ = InsertWindow(std::make_unique<TDemoDialog>(data_));
    // Hands over the address of the member, not its value, so the dialog's destructor can null it.
    // Without this, closing the dialog would leave dialog_ dangling.
    dialog_->Watch(&dialog_);
}

std::unique_ptr<TView> TDemoApp::InitMenuBar(TRect r) {
    using I = TMenuItem;
    return std::make_unique<TMenuBar>(
        r, std::vector<TMenuItem>{
               I::SubMenuItem("~Z~UX-Demo",
                              {I::CommandItem("~S~teuerelemente", cmDemoOpen),
                               I::CommandItem("~D~ialog modal...", cmDemoModal, kbF3, "F3"),
                               I::CommandItem("~M~eldung...", cmDemoMessage, kbF2, "F2"), I::Line(),
                               I::CommandItem("~B~eenden", cmQuit, kbAltX, "Alt+X")}),
               I::SubMenuItem("~H~ilfe", {I::CommandItem("Ü~b~er die Demo...", cmDemoAbout)})});
}

std::unique_ptr<TView> TDemoApp::InitStatusLine(TRect r) {
    return std::make_unique<TStatusLine>(
        r, std::vector<TStatusDef>{{0,
                                    0xFFFF,
                                    {{"~Alt-X~ Beenden", kbAltX, cmQuit},
                                     {"~F2~ Meldung", kbF2, cmDemoMessage},
                                     {"~F3~ Dialog modal", kbF3, cmDemoModal},
                                     {"", kbF10, cmMenu}}}});
}

void TDemoApp::HandleEvent(TEvent& event) {
    // The base class goes first; only an event that is still a command afterwards is handled here.
    TProgram::HandleEvent(event);
    if (event.What != evCommand)
        return;
    switch (event.Message.Command) {
        case cmOK: {
            if (dialog_ == nullptr)
                return;
            // Brings the controls' state into data_ before it is printed. Untouched defaults give
            // "Proben 0005, Betrieb 1, Dateien 0000."
            dialog_->GetData();
            char text[160];
            std::snprintf(text, sizeof text, "Übernommen: Proben %04X, Betrieb %u, Dateien %04X.",
                          data_.Probes, static_cast<unsigned>(data_.Mode), data_.Files);
            MessageBox(*this, text, mfInformation | mfOKButton);
            break;
        }
        case cmCancel:
            if (dialog_ == nullptr)
                return;
            // Cancel keeps the dialog open and puts the last stored values back into its controls.
            dialog_->SetData();
            break;
        case cmDemoOpen:
            OpenModeless();
            break;
        case cmDemoMessage:
            MessageBox(*this, "Dies ist ein Meldungsfenster.", mfInformation | mfOKButton);
            break;
        case cmDemoModal:
            RunModalCopy();
            break;
        case cmDemoAbout:
            MessageBox(*this, "ZUX-Demo: alle Steuerelemente des Rahmenwerks.",
                       mfInformation | mfOKButton);
            break;
        default:
            // Returns rather than breaks, so an unknown command is not cleared.
            return;
    }
    ClearEvent(event);
}

void TDemoApp::RunModalCopy() {
    const auto run = ExecDialog(std::make_unique<TDemoDialog>(data_));
    if (run.Command == cmOK)
        run.Dialog->GetData();
    // Runs after a cancel too, since Toggle in the modal copy writes data_ at once.
    if (dialog_ != nullptr)
        dialog_->SetData();
}

void TDemoApp::Idle() {
    TProgram::Idle();
    clock_->Update();
}
