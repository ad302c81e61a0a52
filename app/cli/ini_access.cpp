// SPDX-License-Identifier: MIT
#include "app/cli/ini_access.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/cli/input_source.h"
#include "config/file_problems.h"
#include "config/hex_address.h"
#include "config/ini_check.h"
#include "config/ini_io.h"
#include "config/ini_key_match.h"
#include "config/ini_line_reader.h"
#include "config/ini_location.h"
#include "config/ini_messages.h"
#include "config/ini_reader.h"
#include "config/input_limits.h"
#include "config/key_names.h"
#include "config/link_guard.h"
#include "config/option_help.h"
#include "os/file_system.h"
#include "os/read_all.h"
#include "os/regular_file.h"

namespace {

// Check's findings that tell of a value the reader rejects with a box.
bool TellsOfRejectedValue(TFindingCode code) {
    switch (code) {
        case TFindingCode::EmptyAddress:
        case TFindingCode::BadAddress:
        case TFindingCode::BadDumpRange:
        case TFindingCode::DumpBackwards:
            return true;
        default:
            return false;
    }
}

// What a value box says, for one past the findings check lists.
std::string RejectedValueStatement(std::string_view box) {
    const bool dump = box == kDumpLineMessage;
    const TIniLine* line = FindLineOfKind(dump                     ? TLineKind::DumpRange
                                          : box == kLptAddrMessage ? TLineKind::LptAddress
                                                                   : TLineKind::ComAddress);
    return "Schl\u00FCssel \u201E" + KeyLabel(*line) +
           "\u201C: Wert ung\u00FCltig, gelesen wird \u201E" +
           std::string(dump ? kDumpPlaceholder : kPortPlaceholder) + "\u201C (nicht gesetzt)";
}

// The version the header in line `number` of the file names. A copy: the
// line may live in the line reader's own buffer, which goes with it.
std::string HeaderVersionAt(std::string_view bytes, unsigned number) {
    TIniLineReader lines(bytes);
    std::string_view line;
    for (unsigned n = 0; n < number && lines.Next(line); ++n) {
    }
    if (line.starts_with(kUtf8Bom)) {
        line.remove_prefix(kUtf8Bom.size());
    }
    return std::string(HeaderVersion(line));
}

// The reader's questions and boxes, collected with their line. The boxes
// are the editor's words; a script gets statements of what the command
// does, in the words of check where it has some (Restate).
class TCollectingUi : public TIniUserInterface {
  public:
    explicit TCollectingUi(std::vector<TReadProblem>& problems) : problems_(problems) {}

    void ShowError(std::string_view text) override {
        boxes_.push_back(problems_.size());
        problems_.push_back({line_, std::string(text)});
    }
    // A file of another version is not taken: the command line converts
    // nothing without being asked, and there is no one to ask.
    bool AskConvertVersion(std::string_view text) override {
        version_ = problems_.size();
        problems_.push_back({line_, std::string(text), false, TTroubleCode::OtherVersion});
        return false;
    }

    // Puts the statements in place of the boxes' texts; `bytes` are those
    // the reader read.
    void Restate(std::string_view bytes) {
        if (version_) {
            TReadProblem& problem = problems_[*version_];
            problem.Text = OtherVersionFact(HeaderVersionAt(bytes, problem.Line)) +
                           "; die Befehlszeile liest sie nicht (der Editor bietet beim Laden an, "
                           "eine Datei für Version " +
                           std::string(IniVersion) + " zu erstellen)";
        }
        if (boxes_.empty()) {
            return;
        }
        // The findings come in line order, as the boxes do; each box takes
        // the next finding of its line that tells of a rejected value.
        const std::vector<TIniFinding> findings = CheckIniBytes(bytes, false);
        size_t next = 0;
        for (const size_t box : boxes_) {
            TReadProblem& problem = problems_[box];
            const auto before = [&](size_t i) {
                return findings[i].Line && *findings[i].Line < problem.Line;
            };
            while (next < findings.size() && before(next)) {
                ++next;
            }
            size_t i = next;
            while (i < findings.size() && findings[i].Line == problem.Line &&
                   !TellsOfRejectedValue(findings[i].Code)) {
                ++i;
            }
            if (i < findings.size() && findings[i].Line == problem.Line) {
                problem.Text = findings[i].Text;
                next = i + 1;
            } else {
                problem.Text = RejectedValueStatement(problem.Text);
            }
        }
    }
    void ShowFileError(std::string_view before, std::string_view path,
                       std::string_view after) override {
        // Of the files it does open, the reader gives a reason only for a
        // link it does not follow.
        const bool link = before == kOpenErrorPrefix && !after.empty();
        problems_.push_back({line_, FileErrorLine(before, path, after), false,
                             link ? TTroubleCode::UnsafeLink : TTroubleCode::ReadFailed});
    }
    // A file read as UTF-8 gives the right values, so only check, which
    // reports every box the editor would show, tells of it.
    void ShowInformation(std::string_view text) override {
        problems_.push_back({line_, std::string(text), true});
    }
    // Nothing is saved, so the path need not move.
    void UseDefaultIniPath() override {}
    void AtLine(unsigned number) override { line_ = number; }

  private:
    std::vector<TReadProblem>& problems_;
    std::vector<size_t> boxes_;      // the value boxes among the problems
    std::optional<size_t> version_;  // the version question among them
    unsigned line_ = 0;
};

// Why the file cannot be read, in the words a user looks for; nothing when
// it is a regular file that opens for reading.
std::optional<TReadProblem> OpenProblem(const std::string& path) {
    const auto problem = [](TTroubleCode code, std::string text) {
        return TReadProblem{0, std::move(text), false, code};
    };
    struct stat info {};
    if (path.empty() || path.find('\0') != std::string::npos) {
        return problem(TTroubleCode::FileMissing, "Datei existiert nicht");
    }
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return problem(TTroubleCode::FileMissing, "Datei existiert nicht");
        }
        if (errno == EACCES) {
            return problem(TTroubleCode::AccessDenied, "Zugriff verweigert");
        }
        return problem(TTroubleCode::ReadFailed,
                       "kann nicht geöffnet werden: " + ReasonForError(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return problem(TTroubleCode::NotAFile, "ist ein Verzeichnis, keine Datei");
    }
    if (!S_ISREG(info.st_mode)) {
        return problem(TTroubleCode::NotAFile, "ist keine reguläre Datei");
    }
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return errno == EACCES ? problem(TTroubleCode::AccessDenied, "keine Leseberechtigung")
                               : problem(TTroubleCode::ReadFailed,
                                         "kann nicht geöffnet werden: " + ReasonForError(errno));
    }
    ::close(fd);
    return std::nullopt;
}

// Standard input, read to its end; the problem when it cannot be.
TFileBytes ReadStandardInput() {
    TFileBytes input;
    std::string bytes;
    if (const std::optional<std::string> problem = ReadSettingsSource("-", bytes)) {
        input.Problem = {0, *problem, false, TTroubleCode::ReadFailed};
    } else {
        input.Bytes = std::move(bytes);
    }
    return input;
}

}  // namespace

std::optional<std::string> LocateIniFile(const TCliRequest& request, TCliStreams& io) {
    if (request.FileGiven) {
        return request.File;
    }
    std::string entry = FindReadableIniEntry();
    if (entry.empty()) {
        // One that is there but cannot be read gets its own reason later.
        struct stat info {};
        if (::lstat(std::string(kIniFileName).c_str(), &info) == 0) {
            io.File = kIniFileName;
            return std::string(kIniFileName);
        }
        io.Fail(TTroubleCode::NoFile,
                "keine ZENTROVA.INI im aktuellen Verzeichnis (eine Datei mit -f DATEI angeben)");
        return std::nullopt;
    }
    io.File = entry;
    return entry;
}

std::string ShownName(const std::string& path) {
    return path == "-" ? std::string(kStdinName) : path;
}

// "Text\n", "A.INI" and "\nGrund" become "Text A.INI: Grund"; with " fehlt" as the last part the
// line is "Text A.INI fehlt".
std::string FileErrorLine(std::string_view before, std::string_view path, std::string_view after) {
    // The boxes put the path and the reason on lines of their own.
    while (before.ends_with('\n') || before.ends_with(' ')) {
        before.remove_suffix(1);
    }
    while (after.starts_with('\n')) {
        after.remove_prefix(1);
    }
    std::string line(before);
    line += ' ';
    line += path;
    if (!after.empty()) {
        line += after.starts_with(' ') || after.starts_with('!') ? "" : ": ";
        line += after;
    }
    // Breaks can also stand inside the texts or the path itself, and one problem has to stay one
    // line of output.
    for (char& c : line) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return line;
}

std::string FormatProblem(const std::string& path, const TReadProblem& problem) {
    if (problem.Line == 0) {
        return path + ": " + problem.Text;
    }
    return path + ":" + std::to_string(problem.Line) + ": " + problem.Text;
}

TReadOutcome ReadIniForCli(const std::string& path, TFileSnapshot* seen) {
    TReadOutcome outcome;
    if (std::optional<TReadProblem> problem = OpenProblem(path)) {
        outcome.Problems.push_back(std::move(*problem));
        return outcome;
    }
    TCollectingUi ui(outcome.Problems);
    outcome.Record.IniPath = path;
    TFileSnapshot read;
    TFileSnapshot& snapshot = seen != nullptr ? *seen : read;
    outcome.Loaded = ReadIniFile(ui, outcome.Record, &snapshot) == TReadResult::Ok;
    ui.Restate(snapshot.Bytes);
    return outcome;
}

TFileBytes ReadFileBytes(const std::string& path) {
    if (path == "-") {
        return ReadStandardInput();
    }
    TFileBytes file;
    if (std::optional<TReadProblem> problem = OpenProblem(path)) {
        file.Problem = std::move(*problem);
        return file;
    }
    TFileSystem fs;
    if (const TLinkCheck links = CheckLinksOnPath(path, fs); links.Planted) {
        file.Problem = {
            0,
            FileErrorLine(kOpenErrorPrefix, path, PlantedLinkReason(links.Link, links.LinkTarget)),
            false, TTroubleCode::UnsafeLink};
        return file;
    }
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        file.Problem = {0, FileErrorLine(kOpenErrorPrefix, path, "")};
        return file;
    }
    // Told before a byte is read, so that a file of gigabytes is refused at
    // once; the count while reading holds for one that grows meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && static_cast<size_t>(info.st_size) > kInputBytesMax) {
        ::close(fd);
        file.Problem = {0, FileErrorLine(kReadErrorPrefix, path, kInputTooLarge)};
        return file;
    }
    std::string bytes;
    switch (ReadAll(fd, bytes, kInputBytesMax)) {
        case TReadAll::Done:
            break;
        case TReadAll::Failed: {
            const int error = errno;
            ::close(fd);
            file.Problem = {0, FileErrorLine(kReadErrorPrefix, path, ReasonForError(error))};
            return file;
        }
        case TReadAll::TooLarge:
            ::close(fd);
            file.Problem = {0, FileErrorLine(kReadErrorPrefix, path, kInputTooLarge)};
            return file;
    }
    ::close(fd);
    file.Bytes = std::move(bytes);
    return file;
}

TReadOutcome ReadIniBytesForCli(std::string_view bytes, std::string_view name) {
    TReadOutcome outcome;
    TCollectingUi ui(outcome.Problems);
    ClearSettings(outcome.Record);
    outcome.Loaded = ReadIniBytes(ui, outcome.Record, bytes, name) == TReadResult::Ok;
    ui.Restate(bytes);
    return outcome;
}

std::optional<TSettings> LoadOrReport(const std::string& path, TCliStreams& io,
                                      TFileSnapshot* seen) {
    TReadOutcome outcome;
    if (path == "-") {
        TFileBytes input = ReadStandardInput();
        if (input.Bytes) {
            outcome = ReadIniBytesForCli(*input.Bytes, kStdinName);
        } else {
            outcome.Problems.push_back(std::move(input.Problem));
        }
    } else {
        outcome = ReadIniForCli(path, seen);
    }
    // The reader stops at what keeps it from taking the file, its last
    // problem; those before it it only told of.
    size_t fatal = outcome.Problems.size();
    for (size_t i = 0; i < outcome.Problems.size() && !outcome.Loaded; ++i) {
        if (!outcome.Problems[i].Notice) {
            fatal = i;
        }
    }
    for (size_t i = 0; i < outcome.Problems.size(); ++i) {
        const TReadProblem& problem = outcome.Problems[i];
        if (i == fatal) {
            io.Fail(problem.Code, FormatProblem(ShownName(path), problem));
        } else if (!problem.Notice) {
            io.Warn(FormatProblem(ShownName(path), problem));
        }
    }
    if (!outcome.Loaded) {
        return std::nullopt;
    }
    return std::move(outcome.Record);
}

std::optional<TSettings> LoadRequestedIni(const TCliRequest& request, TCliStreams& io) {
    const std::optional<std::string> path = LocateIniFile(request, io);
    if (!path) {
        return std::nullopt;
    }
    std::optional<TSettings> record = LoadOrReport(*path, io);
    if (record) {
        record->IniPath = *path;
    }
    return record;
}
