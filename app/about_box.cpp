// SPDX-License-Identifier: MIT
#include "app/about_box.h"

#include <string>

#include "config/settings.h"
#include "tui/controls/button.h"
#include "tui/controls/static_text.h"
#include "tui/core/commands.h"
#include "tui/core/dialog.h"
#include "tui/core/program.h"

// Builds the about dialog and runs it modally, the text lines going in first and the OK button
// last. NewAboutBox hands the finished dialog to its caller, so it can be examined without a
// running program.
std::unique_ptr<TDialog> NewAboutBox() {
    auto d = std::make_unique<TDialog>(TRect(0, 5, 48, 16), "Über ZUX");
    d->Options |= ofCentered;
    // The reference to d lets each call insert into the dialog while the unique_ptr here still
    // owns it.
    auto centred = [&d](TRect r, std::string text) {
        d->Insert(std::make_unique<TStaticText>(r, std::move(text), TStaticText::Style::Centered));
    };
    centred(TRect(3, 2, 42, 3), "ZUX - Konfigurationsprogramm");
    centred(TRect(3, 3, 42, 4), "Version " + std::string(IniVersion));
    centred(TRect(3, 5, 42, 6), "für die Einstellungen von Zentrovaxis");
    centred(TRect(3, 6, 46, 7), "Analyseoptionen, Reports und Dateipfade");
    d->Insert(std::make_unique<TButton>(TRect(14, 8, 30, 10), "~O~K", cmOK, bfNormal));
    return d;
}

void ShowAboutBox(TProgram& program) {
    program.ExecDialog(NewAboutBox());
}
