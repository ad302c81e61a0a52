#include "app/cli/ini_access.h"
#include "app/cli/key_names.h"
#include "app/cli/key_values.h"
#include "app/cli/save_messages.h"
#include "app/cli/subcommands.h"
#include "app/cli/value_rules.h"
#include "config/ini_io.h"
#include "config/ini_layout.h"

int RunSet(const TCliRequest& request, TCliStreams& io) {
    std::vector<std::string> names;
    for (const std::string& pair : request.Operands) {
        names.push_back(pair.substr(0, pair.find('=')));
    }
    const std::optional<std::vector<size_t>> keys = ResolveKeys(names, request, io.Err);
    if (!keys) {
        return 1;
    }
    const std::optional<std::string> path = LocateIniFile(request, io.Err);
    if (!path) {
        return 1;
    }
    // Held from the read to the write, so that a second `set` beside this
    // one waits and then reads what this one wrote, instead of undoing it.
    // A dry run writes nothing and needs no lock.
    std::optional<TSaveLock> lock;
    if (!request.DryRun) {
        lock.emplace(*path);
        if (!lock->Ok()) {
            io.Err << "zux " << request.Command << ": " << *path << ": " << lock->Reason << '\n';
            return 1;
        }
    }
    TFileSnapshot seen;
    std::optional<TSettings> before = LoadOrReport(*path, request, io.Err, &seen);
    if (!before) {
        return 1;
    }
    before->IniPath = *path;

    // Every pair is checked before anything is written: one bad value and the
    // file stays as it is.
    TSettings after = *before;
    bool refused = false;
    const auto keyLines = IniKeyLines();
    for (size_t i = 0; i < keys->size(); ++i) {
        const TIniLine& line = keyLines[(*keys)[i]];
        const std::string& pair = request.Operands[i];
        const std::string value = pair.substr(pair.find('=') + 1);
        if (const std::optional<std::string> rule = ApplyValue(line, value, after)) {
            io.Err << "zux set: " << KeyLabel(line) << ": \u201E" << value
                   << "\u201C abgelehnt: " << *rule << '\n';
            refused = true;
        }
    }
    if (refused) {
        return 1;
    }

    const std::vector<std::string> oldValues = KeyValues(*before);
    const std::vector<std::string> newValues = KeyValues(after);
    std::string changes;
    for (size_t i = 0; i < keyLines.size(); ++i) {
        if (oldValues[i] != newValues[i]) {
            changes += KeyLabel(keyLines[i]) + ": " + oldValues[i] + " -> " + newValues[i] + '\n';
        }
    }
    // Nothing changed: the file keeps its bytes and its time stamp, so a
    // configuration tool can tell "changed" from "already so".
    if (!changes.empty() && !request.DryRun) {
        TSaveMessages messages(io.Err, request.Command);
        // Another program that takes no lock may have written meanwhile.
        const TSaveResult saved = WriteIniFileLocked(*lock, messages, after, &seen);
        if (saved.Outcome == TSaveOutcome::ChangedOnDisk) {
            io.Err << "zux " << request.Command << ": " << *path
                   << ": Die Datei wurde während des Aufrufs von einem anderen Programm "
                      "geändert; nichts geschrieben.\n";
            return 1;
        }
        if (!saved) {
            return 1;  // no change lines: nothing was changed
        }
    }
    io.Out << changes;
    if (request.DryRun) {
        // Standard output stays the list of changes a script reads.
        io.Err << "zux set: --dry-run: nichts geschrieben\n";
    }
    return 0;
}
