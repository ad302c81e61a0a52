// SPDX-License-Identifier: MIT
#include "dialogs/analysis_selection.h"

#include "dialogs/analysis_options.h"
#include "dialogs/boxes.h"
#include "dialogs/commands.h"
#include "dialogs/openers.h"

// Defines and runs a menu dialog whose buttons lead to the option dialogs. Each opener gets its
// target's definition function twice, as template argument of RunStandard and as a plain argument,
// so both must name the same dialog. The static definition is built on the first call and shared
// by later ones.
const TTableDialogDef& AnalysisSelectionDef() {
    // One box in two parts: the option buttons above, "~O~K" below.
    static const TBoxPieces options = Box({.Inside = {3, 2, 28, 12}});
    // Five buttons of two rows fill rows 2 to 11; this part's top edge lands on 13 - 1 = 12, where
    // the upper part would close, so options.Bottom is left out of the table.
    static const TBoxPieces ok = Box({.Inside = {3, 13, 28, 15}, .Top = TEdge::Joint});
    static const TTableDialogDef def{
        .Title = "Analyseauswahl",
        .Bounds = {1, 0, 32, 17},
        .Controls = Table({
            OpenerButton({3, 2, 28, 4}, "~G~rafikoptionen", cmGraphicsOptions,
                         RunStandard<GraphicsOptionsDef>, GraphicsOptionsDef),
            OpenerButton({3, 4, 28, 6}, "~P~rozessoroptionen", cmProcessorOptions,
                         RunStandard<ProcessorOptionsDef>, ProcessorOptionsDef),
            OpenerButton({3, 6, 28, 8}, "~I~nterruptoptionen", cmInterruptOptions,
                         RunStandard<InterruptOptionsDef>, InterruptOptionsDef),
            OpenerButton({3, 8, 28, 10}, "I/O-Po~r~toptionen", cmPortOptions,
                         RunStandard<PortOptionsDef>, PortOptionsDef),
            OpenerButton({3, 10, 28, 12}, "~S~onstige Optionen", cmOtherOptions,
                         RunStandard<OtherOptionsDef>, OtherOptionsDef),
            OkButton({3, 13, 28, 15}),
            options.Top,
            ok.Top,
            ok.Bottom,
            ok.Sides,
            options.Sides,
        }),
        // No focus step follows the insertions: "~O~K", the last button
        // inserted, keeps it.
        .Focus = TStartFocus::OkButton,
    };
    return def;
}

void RunAnalysisSelection(TProgram& app, TRunState& state) {
    RunRunStateDialog(app, AnalysisSelectionDef(), state);
}
