#include "app/cli/ini_access.h"
#include "app/cli/key_names.h"
#include "app/cli/subcommands.h"
#include "config/key_values.h"

std::optional<std::vector<size_t>> ResolveKeys(const std::vector<std::string>& names,
                                               const TCliRequest& request, std::ostream& err) {
    std::vector<size_t> indices;
    for (const std::string& name : names) {
        const TKeyMatch match = FindKey(name);
        if (!match.Index) {
            err << "zux " << request.Command << ": unbekannter Schlüssel \u201E" << name
                << "\u201C";
            if (!match.Nearest.empty()) {
                err << " (gemeint: \u201E" << match.Nearest << "\u201C?)";
            }
            err << '\n';
            return std::nullopt;
        }
        indices.push_back(*match.Index);
    }
    return indices;
}

int RunGet(const TCliRequest& request, TCliStreams& io) {
    const std::optional<std::vector<size_t>> keys = ResolveKeys(request.Operands, request, io.Err);
    if (!keys) {
        return 1;
    }
    const std::optional<TSettings> record = LoadRequestedIni(request, io.Err);
    if (!record) {
        return 1;
    }
    const std::vector<std::string> values = KeyValues(*record);
    for (size_t index : *keys) {
        io.Out << values[index] << '\n';
    }
    return 0;
}
