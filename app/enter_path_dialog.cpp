// SPDX-License-Identifier: MIT
#include "app/enter_path_dialog.h"

#include "tui/controls/button.h"
#include "tui/controls/input_line.h"
#include "tui/controls/static_text.h"
#include "tui/core/commands.h"
#include "tui/core/dialog.h"
#include "tui/core/program.h"

namespace {
// A path is bytes in the OS's encoding and may be as long as the system
// allows; cutting it would name another file.
constexpr size_t kTypedPathMax = 4095;
}  // namespace

// The input line stays bound to the caller's string, so typedPath must outlive the returned
// dialog.
std::unique_ptr<TDialog> NewEnterPathDialog(std::string& typedPath) {
    auto d = std::make_unique<TDialog>(TRect(0, 5, 53, 14), "Pfad eintragen");
    // Centering settles the position, so the rectangle above matters for its size: 53 columns by 9
    // rows.
    d->Options |= ofCentered;
    d->Flags &= static_cast<uint8_t>(~wfClose);
    d->Insert(
        std::make_unique<TStaticText>(TRect(2, 2, 50, 3), "Bitte tragen Sie hier den kompletten"));
    d->Insert(std::make_unique<TStaticText>(TRect(2, 3, 50, 4), "Pfad mit Dateinamen ein:"));
    auto* input =
        d->Insert(std::make_unique<TInputLine>(TRect(2, 4, 50, 5), kTypedPathMax, TTextKind::Utf8));
    input->Bind(typedPath);
    d->Insert(std::make_unique<TButton>(TRect(12, 6, 24, 8), "~O~K", cmOK, bfDefault));
    d->Insert(std::make_unique<TButton>(TRect(26, 6, 38, 8), "~A~bbruch", cmCancel, bfNormal));
    d->SetCurrent(input);
    return d;
}

bool AskIniPath(TProgram& program, std::string& typedPath) {
    typedPath = "C:\\ZENTROVA\\ZENTROVA.INI";
    std::unique_ptr<TDialog> d = NewEnterPathDialog(typedPath);
    // Copies the preset path into the bound input line, so it has to follow the assignment to
    // typedPath.
    d->SetData();
    const auto run = program.ExecDialog(std::move(d));
    // ExecDialog hands the dialog back, so its input can still be read after it has closed. On any
    // other command typedPath keeps the preset, and callers must test the result before using it.
    if (run.Command == cmOK)
        run.Dialog->GetData();
    return run.Command == cmOK;
}
