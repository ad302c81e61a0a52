// SPDX-License-Identifier: MIT
#include "app/cli/cli_main.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "app/cli/command_table.h"
#include "app/cli/escaping_stream.h"
#include "app/cli/help_text.h"
#include "app/cli/json_output.h"
#include "config/file_problems.h"
#include "config/ini_messages.h"

namespace {

int Dispatch(const TCliRequest& request, TCliStreams& io) {
    switch (request.Action) {
        case TCliAction::Help:
            io.Out << HelpText(request.Command);
            return 0;
        case TCliAction::Version:
            io.Out << VersionLine();
            return 0;
        case TCliAction::Usage:
            io.Err << request.Problem << " (Hilfe: zux --help)\n";
            // For the error object, without the "zux BEFEHL: " in front.
            if (const size_t text = request.Problem.find(": "); text != std::string::npos) {
                io.Trouble = TCliTrouble{TTroubleCode::Usage, request.Problem.substr(text + 2)};
            }
            return 2;
        case TCliAction::Subcommand:
            return request.Subcommand->Run(request, io);
        case TCliAction::Editor:
            break;
    }
    return 2;
}

}  // namespace

TCliRequest InterpretCommandLine(const std::vector<std::string>& args) {
    TCliRequest request = ParseCommandLine(args);
    if (request.Action != TCliAction::Editor || !request.FileGiven ||
        request.File.find_first_of("./") != std::string::npos) {
        return request;
    }
    // A word without a dot or a slash that names nothing there was meant
    // as a subcommand, not as a new file for the editor.
    struct stat info {};
    if (::lstat(request.File.c_str(), &info) == 0 || errno != ENOENT) {
        return request;
    }
    const std::string_view meant = NearestSubcommand(request.File);
    TCliRequest wrong;
    wrong.Action = TCliAction::Usage;
    wrong.Problem = UnknownSubcommand(request.File, meant);
    return wrong;
}

int RunCommandLine(const TCliRequest& request, TCliOutput& rawOut, TCliOutput& rawErr) {
    // What zux prints may repeat what it was given (a file name, a key, a
    // line of a file). JSON escapes its control characters itself.
    TEscapingOutput err(rawErr);
    TEscapingOutput plainOut(rawOut);
    TCliOutput& out = request.Json ? rawOut : plainOut;
    TCliStreams io{out, err, request.Command};
    if (request.FileGiven) {
        io.File = request.File;
    }
    int code = 0;
    try {
        code = Dispatch(request, io);
    } catch (const std::bad_alloc&) {
        // Every save is whole or not made: what is left to do is say so.
        err << "zux " << request.Command << ": " << kOutOfMemoryMessage << '\n';
        return 1;
    }
    // What a script reads when it pipes --json on: the message stays on
    // standard error, and standard output has the same as an object.
    if (request.Json && io.Trouble && code != 0) {
        out << ErrorJson(io.File, TroubleCodeName(io.Trouble->Code), io.Trouble->Text);
    }
    // A full disk or a closed pipe behind stdout must not pass for success.
    if (!out.Flush() || !rawOut.Flush()) {
        if (io.Saved) {
            // The file changed: a configuration tool must not take the host
            // for one where nothing happened.
            err << "zux " << request.Command
                << ": gespeichert, aber die Ausgabe kann nicht geschrieben werden\n";
            return kExitSavedOutputFailed;
        }
        err << "zux: Fehler beim Schreiben der Ausgabe\n";
        const TSubcommand* sub = request.Subcommand;
        code = std::max(code, sub != nullptr ? sub->Trouble : 1);
    }
    return code;
}

bool PrepareEditorStart(TCliRequest& request, std::string& problem) {
    if (!request.FileGiven) {
        return true;
    }
    struct stat info {};
    if (::stat(request.File.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return true;  // a file, or nothing there: the editor says so in its box
    }
    if (::chdir(request.File.c_str()) != 0) {
        problem = "zux: " + request.File +
                  ": Verzeichnis kann nicht betreten werden: " + ReasonForError(errno) + '\n';
        return false;
    }
    // A relative name left in place would be looked up again inside the directory just entered.
    request.File.clear();
    request.FileGiven = false;
    return true;
}
