#include "app/cli/ini_access.h"
#include "app/cli/subcommands.h"

int RunCheck(const TCliRequest& request, TCliStreams& io) {
    const std::optional<std::string> path = LocateIniFile(request, io.Err);
    if (!path) {
        return 1;
    }
    // "Ja" to the version question, so that the rest of the file is read
    // and its problems are reported too.
    const TReadOutcome outcome = ReadIniForCli(*path, TOtherVersion::Convert);
    for (const TReadProblem& problem : outcome.Problems) {
        io.Out << FormatProblem(*path, problem) << '\n';
    }
    return outcome.Problems.empty() && outcome.Loaded ? 0 : 1;
}
