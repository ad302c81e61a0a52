// SPDX-License-Identifier: MIT
#include "app/cli/ini_access.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/cli/input_source.h"
#include "config/file_problems.h"
#include "config/ini_io.h"
#include "config/ini_location.h"
#include "config/ini_messages.h"
#include "config/ini_reader.h"
#include "config/input_limits.h"
#include "config/link_guard.h"
#include "os/file_system.h"
#include "os/read_all.h"
#include "os/regular_file.h"

namespace {

// The reader's questions and boxes, collected with their line.
class TCollectingUi : public TIniUserInterface {
  public:
    explicit TCollectingUi(std::vector<TReadProblem>& problems) : problems_(problems) {}

    void ShowError(std::string_view text) override {
        problems_.push_back({line_, std::string(text)});
    }
    // A file of another version is not taken: the command line converts
    // nothing without being asked, and there is no one to ask.
    bool AskConvertVersion(std::string_view text) override {
        problems_.push_back({line_, std::string(text), false, TTroubleCode::OtherVersion});
        return false;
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
    outcome.Loaded = ReadIniFile(ui, outcome.Record, seen) == TReadResult::Ok;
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
        file.Problem = {0,
                        FileErrorLine(kOpenErrorPrefix, path,
                                      PlantedLinkReason(links.Link, links.LinkTarget)),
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
