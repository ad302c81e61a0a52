#include "dialogs/analysis_selection.h"

#include "dialogs/analysis_options.h"
#include "dialogs/box_chars.h"
#include "dialogs/commands.h"
#include "dialogs/dialog_table.h"
#include "dialogs/selection_openers.h"

namespace {

const TDialogTable& SelectionTable() {
    static const TDialogTable table = Table({
        Button({3, 2, 28, 4}, "~G~rafikoptionen", cmGraphicsOptions),
        Button({3, 4, 28, 6}, "~P~rozessoroptionen", cmProcessorOptions),
        Button({3, 6, 28, 8}, "~I~nterruptoptionen", cmInterruptOptions),
        Button({3, 8, 28, 10}, "I/O-Po~r~toptionen", cmPortOptions),
        Button({3, 10, 28, 12}, "~S~onstige Optionen", cmOtherOptions),
        OkButton({3, 13, 28, 15}),
        FrameLine({2, 1, 29, 2}, kBoxTopLeft, 25, kBoxTopRight),
        FrameLine({2, 12, 29, 13}, kBoxTeeLeft, 25, kBoxTeeRight),
        FrameLine({2, 15, 29, 16}, kBoxBottomLeft, 25, kBoxBottomRight),
        Borders(13, 14, 2, 28),
        Borders(2, 11, 2, 28),
    });
    return table;
}

}  // namespace

TAnalysisSelectionDialog::TAnalysisSelectionDialog(TRunState& state)
    : TDialog({1, 0, 32, 17}, "Analyseauswahl"), state_(state) {
    options |= ofCentered;
    BuildControls(*this, SelectionTable(), state_.Record);
    // The focus rests on "~O~K", the last button inserted.
    for (TView* v : Children())
        if (auto* b = dynamic_cast<TButton*>(v); b != nullptr && b->Command() == cmOK)
            SetCurrent(b);
}

void TAnalysisSelectionDialog::HandleEvent(TEvent& event) {
    // clang-format off
    static constexpr TOpenerRow kOpeners[] = {
        {cmGraphicsOptions, GraphicsOptionsDef},
        {cmProcessorOptions, ProcessorOptionsDef},
        {cmInterruptOptions, InterruptOptionsDef},
        {cmPortOptions, PortOptionsDef},
        {cmOtherOptions, OtherOptionsDef},
    };
    // clang-format on
    TDialog::HandleEvent(event);
    RunSelectedOpener(*this, event, kOpeners, state_);
}

void RunAnalysisSelection(TProgram& app, TRunState& state) {
    app.ExecDialog(std::make_unique<TAnalysisSelectionDialog>(state));
}
