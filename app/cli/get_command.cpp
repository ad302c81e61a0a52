// SPDX-License-Identifier: MIT
#include "app/cli/ini_access.h"
#include "app/cli/json_output.h"
#include "app/cli/subcommands.h"
#include "config/ini_layout.h"
#include "config/key_names.h"
#include "config/key_values.h"

std::optional<std::vector<size_t>> ResolveKeys(const std::vector<std::string>& names,
                                               TCliStreams& io) {
    std::vector<size_t> indices;
    for (const std::string& name : names) {
        const TKeyMatch match = FindKey(name);
        if (!match.Index) {
            io.Fail(TTroubleCode::UnknownKey, UnknownKeyText(name, match));
            return std::nullopt;
        }
        indices.push_back(*match.Index);
    }
    return indices;
}

int RunGet(const TCliRequest& request, TCliStreams& io) {
    // The file is found first, so that trouble with a key names it too, and
    // read only once every key is known.
    const std::optional<std::string> path = LocateIniFile(request, io);
    if (!path) {
        return 1;
    }
    const std::optional<std::vector<size_t>> keys = ResolveKeys(request.Operands, io);
    if (!keys) {
        return 1;
    }
    const std::optional<TSettings> record = LoadOrReport(*path, io);
    if (!record) {
        return 1;
    }
    const std::vector<std::string> values = KeyValues(*record);
    if (request.Json) {
        std::vector<std::string> labels;
        std::vector<std::string> asked;
        for (size_t index : *keys) {
            labels.push_back(KeyLabel(IniKeyLines()[index]));
            asked.push_back(values[index]);
        }
        io.Out << ValuesJson(*path, labels, asked);
        return 0;
    }
    for (size_t index : *keys) {
        io.Out << values[index] << '\n';
    }
    return 0;
}
