#include <nlohmann/json.hpp>

#include "app/cli/ini_access.h"
#include "app/cli/subcommands.h"
#include "config/ini_check.h"

namespace {

nlohmann::ordered_json AsJson(const std::string& path, const std::optional<unsigned>& line,
                              const std::optional<std::string>& key, const std::string& text) {
    nlohmann::ordered_json entry;
    entry["file"] = path;
    entry["line"] = line ? nlohmann::ordered_json(*line) : nlohmann::ordered_json(nullptr);
    entry["key"] = key ? nlohmann::ordered_json(*key) : nlohmann::ordered_json(nullptr);
    entry["text"] = text;
    return entry;
}

}  // namespace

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
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const TIniFinding& finding : findings) {
            list.push_back(AsJson(*path, finding.Line, finding.Key, finding.Text));
        }
        // A path need not be UTF-8; its other bytes show as U+FFFD.
        io.Out << list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
               << '\n';
    } else {
        for (const TIniFinding& finding : findings) {
            io.Out << FormatProblem(*path, {finding.Line.value_or(0), finding.Text}) << '\n';
        }
    }
    return findings.empty() ? 0 : 1;
}
