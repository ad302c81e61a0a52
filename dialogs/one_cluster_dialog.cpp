// SPDX-License-Identifier: MIT
#include "dialogs/one_cluster_dialog.h"

#include <utility>

#include "dialogs/boxes.h"

TOptionDialogDef OneClusterDialog(TOneClusterDialog d) {
    return {
        .Title = std::move(d.Title),
        .Bounds = d.Bounds,
        .Controls = Table({
            Boxed(CheckBoxes(d.Cluster, std::move(d.Items), d.Word)),
            OkButton(d.Ok),
            CancelButton(d.Cancel),
            ToggleButton(d.Toggle),
        }),
    };
}
