#include "app/cli/ini_access.h"
#include "app/cli/key_names.h"
#include "app/cli/subcommands.h"
#include "config/ini_layout.h"
#include "config/key_values.h"

int RunDiff(const TCliRequest& request, TCliStreams& io) {
    // Trouble is 2 here, as diff(1) has it: 1 means "they differ".
    const std::optional<TSettings> left = LoadRequestedIni(request, io.Err);
    if (!left) {
        return 2;
    }
    TSettings right;
    if (request.Defaults) {
        ClearSettings(right);
        SetDefaults(right);
    } else {
        const std::optional<TSettings> other = LoadOrReport(request.Operands[0], request, io.Err);
        if (!other) {
            return 2;
        }
        right = *other;
    }
    const std::vector<std::string> a = KeyValues(*left);
    const std::vector<std::string> b = KeyValues(right);
    const auto keys = IniKeyLines();
    bool differ = false;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (a[i] != b[i]) {
            io.Out << KeyLabel(keys[i]) << ": " << a[i] << " -> " << b[i] << '\n';
            differ = true;
        }
    }
    return differ ? 1 : 0;
}
