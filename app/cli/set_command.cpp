// SPDX-License-Identifier: MIT
#include "app/cli/ini_access.h"
#include "app/cli/json_output.h"
#include "app/cli/save_messages.h"
#include "app/cli/settings_input.h"
#include "app/cli/subcommands.h"
#include "app/cli/value_changes.h"
#include "config/in_place_journal.h"
#include "config/ini_io.h"
#include "os/current_directory.h"
#include "text/shown_input.h"

namespace {

struct TGathered {
    std::vector<TSettingsInput> Inputs;
    bool Bad = false;  // something was said already, nothing may be written
};

// The --from sources in the order given, then the pairs of the command line,
// which so have the last word. Every problem is told, not only the first.
std::optional<TGathered> GatherInput(const TCliRequest& request, TCliStreams& io) {
    TGathered gathered;
    for (const std::string& source : request.From) {
        const std::string name = source == "-" ? std::string(kStdinName) : source;
        std::string bytes;
        if (const std::optional<std::string> problem = ReadSettingsSource(source, bytes)) {
            io.Fail(TTroubleCode::BadInput, name + ": " + *problem);
            return std::nullopt;
        }
        gathered.Inputs.push_back(ParseSettingsInput(bytes, name));
    }
    gathered.Inputs.push_back(ParsePairs(request.Operands));
    for (const TSettingsInput& input : gathered.Inputs) {
        for (const std::string& warning : input.Warnings) {
            io.Warn(warning);
        }
        for (const TInputProblem& problem : input.Problems) {
            io.Fail(problem.Code, problem.Text);
            gathered.Bad = true;
        }
    }
    return gathered;
}

}  // namespace

int RunSet(const TCliRequest& request, TCliStreams& io) {
    // The file is found first, so that trouble with the values names it.
    const std::optional<std::string> path = LocateIniFile(request, io);
    const std::optional<TGathered> gathered = GatherInput(request, io);
    if (!path || !gathered) {
        return 1;
    }
    // Held from the read to the write, so that a second `set` beside this
    // one waits and then reads what this one wrote, instead of undoing it.
    // A dry run writes nothing and needs no lock.
    std::optional<TSaveLock> lock;
    TSaveMessages messages(io);
    if (!request.DryRun) {
        lock.emplace(*path);
        if (!lock->Ok()) {
            io.Fail(TTroubleCode::Locked, *path + ": " + lock->Reason);
            return 1;
        }
        TFileSystem fs;
        if (!messages.TellMend(*path, MendTornFile(fs, lock->Target()))) {
            return 1;
        }
    }
    TFileSnapshot seen;
    std::optional<TSettings> before = LoadOrReport(*path, io, &seen);
    if (!before) {
        return 1;
    }
    before->IniPath = *path;

    // Every value is checked before anything is written: one bad value and
    // the file stays as it is.
    TSettings after = *before;
    bool refused = gathered->Bad;
    for (const TSettingsInput& input : gathered->Inputs) {
        if (input.Record) {
            after = *input.Record;
            after.IniPath = before->IniPath;
        }
        for (const TInputValue& value : input.Values) {
            if (const std::optional<std::string> problem = ApplyInputValue(value, after)) {
                io.Fail(TTroubleCode::BadValue,
                        (value.Origin.empty() ? "" : value.Origin + ": ") + *problem);
                refused = true;
            }
        }
    }
    if (refused) {
        return 1;
    }

    const std::vector<TValueChange> changes = ValueChanges(*before, after);
    // Nothing changed: the file keeps its bytes and its time stamp, so a
    // configuration tool can tell "changed" from "already so".
    bool written = false;
    bool journalLeft = false;
    std::optional<std::string> target;
    if (!changes.empty() && !request.DryRun) {
        // Another program that takes no lock may have written meanwhile.
        const TSaveResult saved = WriteIniFileLocked(*lock, messages, after, &seen);
        if (saved.Outcome == TSaveOutcome::ChangedOnDisk) {
            io.Fail(TTroubleCode::ChangedOnDisk,
                    *path +
                        ": Die Datei wurde während des Aufrufs von einem anderen Programm "
                        "geändert; nichts geschrieben.");
            return 1;
        }
        if (!saved) {
            return 1;  // no change lines: nothing was changed
        }
        written = saved.Outcome == TSaveOutcome::Written;
        io.Saved = written;
        journalLeft = messages.TellJournalLeft(saved);
        if (saved.WrittenPath != saved.Path) {
            target = CanonicalPath(saved.WrittenPath);
            if (!request.Json) {
                io.Err << "zux " << request.Command << ": " << *path
                       << " ist eine symbolische Verknüpfung; geschrieben wurde "
                       << EscapeControls(*target) << '\n';
            }
        }
    }
    io.Out << (request.Json ? SetResultJson(*path, changes, written, target)
                            : ChangesText(changes));
    if (request.DryRun && !request.Json) {
        // Standard output stays the list of changes a script reads.
        io.Warn("--dry-run: nichts geschrieben");
    }
    return journalLeft ? kExitJournalLeft : 0;
}
