// SPDX-License-Identifier: MIT
#include "app/cli/ini_access.h"
#include "app/cli/json_output.h"
#include "app/cli/subcommands.h"
#include "config/ini_check.h"

int RunCheck(const TCliRequest& request, TCliStreams& io) {
    const std::optional<std::string> path = LocateIniFile(request, io.Err);
    if (!path) {
        return 1;
    }
    const TFileBytes file = ReadFileBytes(*path);
    std::vector<TIniFinding> findings;
    if (file.Bytes) {
        findings = CheckIniBytes(*file.Bytes, request.All);
    } else {
        // A file that cannot be read is reported as its only finding, so a
        // script sees the same shape of output either way.
        findings.push_back({std::nullopt, std::nullopt, file.Problem.Text});
    }
    if (request.Json) {
        io.Out << FindingsJson(*path, findings);
    } else {
        for (const TIniFinding& finding : findings) {
            io.Out << FormatProblem(*path, {finding.Line.value_or(0), finding.Text}) << '\n';
        }
    }
    return findings.empty() ? 0 : 1;
}
