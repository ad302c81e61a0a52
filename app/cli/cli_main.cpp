#include "app/cli/cli_main.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "app/cli/help_text.h"
#include "app/cli/subcommands.h"
#include "config/file_problems.h"

namespace {

int Dispatch(const TCliRequest& request, TCliStreams& io) {
    switch (request.Action) {
        case TCliAction::Help:
            io.Out << HelpText();
            return 0;
        case TCliAction::Version:
            io.Out << VersionLine();
            return 0;
        case TCliAction::Usage:
            io.Err << request.Problem << " (Hilfe: zux --help)\n";
            return 2;
        case TCliAction::Show:
            return RunShow(request, io);
        case TCliAction::Get:
            return RunGet(request, io);
        case TCliAction::Set:
            return RunSet(request, io);
        case TCliAction::Check:
            return RunCheck(request, io);
        case TCliAction::Diff:
            return RunDiff(request, io);
        case TCliAction::New:
            return RunNew(request, io);
        case TCliAction::Editor:
            break;
    }
    return 2;
}

}  // namespace

int RunCommandLine(const TCliRequest& request, std::ostream& out, std::ostream& err) {
    TCliStreams io{out, err};
    int code = Dispatch(request, io);
    // A full disk or a closed pipe behind stdout must not pass for success.
    if (!out.flush()) {
        err << "zux: Fehler beim Schreiben der Ausgabe\n";
        // For diff, 1 would read as "they differ".
        code = request.Action == TCliAction::Diff ? 2 : std::max(code, 1);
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
    request.File.clear();
    request.FileGiven = false;
    return true;
}
