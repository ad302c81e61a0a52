// SPDX-License-Identifier: MIT
#include "app/cli/ini_access.h"
#include "app/cli/json_output.h"
#include "app/cli/subcommands.h"
#include "config/ini_check.h"

int RunCheck(const TCliRequest& request, TCliStreams& io) {
    // As grep and diff(1): 1 is the answer "there are findings", 2 trouble,
    // so that a script can tell a file with findings from none at all.
    const std::optional<std::string> path = LocateIniFile(request, io);
    if (!path) {
        return 2;
    }
    const TFileBytes file = ReadFileBytes(*path);
    if (!file.Bytes) {
        io.Fail(file.Problem.Code, FormatProblem(ShownName(*path), file.Problem));
        return 2;
    }
    const std::vector<TIniFinding> findings = CheckIniBytes(*file.Bytes, request.All);
    if (request.Json) {
        io.Out << FindingsJson(*path, findings);
    } else {
        for (const TIniFinding& finding : findings) {
            io.Out << FormatProblem(ShownName(*path), {finding.Line.value_or(0), finding.Text})
                   << '\n';
        }
    }
    return findings.empty() ? 0 : 1;
}
