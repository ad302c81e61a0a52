// SPDX-License-Identifier: MIT
#include "app/cli/ini_access.h"
#include "app/cli/json_output.h"
#include "app/cli/subcommands.h"
#include "app/cli/value_changes.h"

int RunDiff(const TCliRequest& request, TCliStreams& io) {
    // Trouble is 2 here, as diff(1) has it: 1 means "they differ".
    const std::optional<TSettings> left = LoadRequestedIni(request, io);
    if (!left) {
        return 2;
    }
    TSettings right;
    if (request.Defaults) {
        ClearSettings(right);
        SetDefaults(right);
    } else {
        const std::optional<TSettings> other = LoadOrReport(request.Operands[0], io);
        if (!other) {
            return 2;
        }
        right = *other;
    }
    const std::vector<TValueChange> changes = ValueChanges(*left, right);
    io.Out << (request.Json ? ChangesJson(left->IniPath, changes) : ChangesText(changes));
    return changes.empty() ? 0 : 1;
}
