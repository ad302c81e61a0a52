// SPDX-License-Identifier: MIT
#include "app/cli/ini_access.h"
#include "app/cli/json_output.h"
#include "app/cli/subcommands.h"
#include "config/ini_layout.h"
#include "config/key_names.h"
#include "config/key_values.h"

// Prints each key of one INI record with its value, as KEY=VALUE lines or as one JSON object when
// request.Json is set. A record that cannot be loaded ends the call with exit code 1 before any
// value is printed.
int RunShow(const TCliRequest& request, TCliStreams& io) {
    const std::optional<TSettings> record = LoadRequestedIni(request, io);
    if (!record) {
        return 1;
    }
    const std::vector<std::string> values = KeyValues(*record);
    const auto keys = IniKeyLines();
    if (request.Json) {
        // File order, so the object reads like the file.
        std::vector<std::string> labels;
        for (const TIniLine& key : keys) {
            labels.push_back(KeyLabel(key));
        }
        io.Out << ValuesJson(record->IniPath, labels, values);
        return 0;
    }
    // Keys and values are paired by index alone, so KeyValues must keep the order of IniKeyLines.
    for (size_t i = 0; i < keys.size(); ++i) {
        io.Out << KeyAsWritten(keys[i]) << '=' << values[i] << '\n';
    }
    return 0;
}
