// SPDX-License-Identifier: MIT
#include "config/ini_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <span>
#include <vector>

#include "config/file_problems.h"
#include "config/ini_key_match.h"
#include "config/ini_layout.h"
#include "config/ini_messages.h"
#include "config/link_guard.h"
#include "config/upcase.h"
#include "config/value_codec.h"
#include "os/read_all.h"
#include "os/regular_file.h"
#include "text/cp437.h"

namespace {

// The key followed by "=" at the very start of the line.
bool StartsWithKey(std::string_view line, std::string_view key) {
    return line.size() > key.size() && line[key.size()] == '=' && !key.empty() &&
           line[0] == key[0] && line.starts_with(key);
}

class TLineInterpreter {
  public:
    TLineInterpreter(TIniUserInterface& ui, TSettings& s) : ui_(ui), s_(s) {}

    // Applies a key line (not empty, no comment, not the header).
    void Apply(std::string_view line) {
        const TKeyLineMatch& match = matcher_.Match(line);
        const std::span<const TIniLine> keys = IniKeyLines();
        for (uint16_t hit : match.Hits()) {
            if (!ApplyOne(keys[hit], match.Upper)) {
                return;
            }
        }
    }

    // The file was (partly) read as UTF-8.
    bool ReadAsUtf8() const { return matcher_.ReadAsUtf8(); }
    void MarkUtf8() { matcher_.MarkUtf8(); }

  private:
    // False when the line is used up and no later key may see it. Only
    // called for a key the line matches.
    bool ApplyOne(const TIniLine& entry, std::string_view line) {
        const TValueRead read = ReadValue(entry, line, s_);
        if (!read.Message.empty()) {
            ui_.ShowError(read.Message);
        }
        return !read.LineUsedUp;
    }

    TIniUserInterface& ui_;
    TSettings& s_;
    TKeyLineMatcher matcher_;
};

}  // namespace

bool IsYesLine(std::string_view upperLine, std::string_view upperKey) {
    return StartsWithKey(upperLine, upperKey) && IsYesWord(upperLine.substr(upperKey.size() + 1));
}

bool IsNoLine(std::string_view upperLine, std::string_view upperKey) {
    return StartsWithKey(upperLine, upperKey) && IsNoWord(upperLine.substr(upperKey.size() + 1));
}

namespace {

TReadResult ReadLines(TIniUserInterface& ui, TSettings& s, TIniLineReader& reader,
                      std::string_view iniPath) {
    TLineInterpreter interpreter(ui, s);
    bool headerSeen = false;
    bool firstLine = true;
    std::string_view line;
    unsigned lineNumber = 0;
    while (reader.Next(line)) {
        ui.AtLine(++lineNumber);
        if (firstLine) {
            firstLine = false;
            // The byte-order mark some editors put before UTF-8 text.
            if (line.starts_with(kUtf8Bom)) {
                line.remove_prefix(kUtf8Bom.size());
                interpreter.MarkUtf8();
            }
        }
        if (!headerSeen && IsHeaderLine(line)) {
            headerSeen = true;
            const std::string_view version = HeaderVersion(line);
            if (version != IniVersion) {
                if (!ui.AskConvertVersion(VersionQuestion(version))) {
                    return TReadResult::Quit;
                }
                SetDefaults(s);
                ui.UseDefaultIniPath();
            }
            continue;  // shortened to its version, the line matches no key
        }
        if (IsCommentLine(line)) {
            continue;
        }
        interpreter.Apply(line);
    }
    ui.AtLine(0);
    if (reader.Failed()) {
        // Going on with half a file would let the next save overwrite the
        // rest of the user's settings.
        ui.ShowFileError(kReadErrorPrefix, iniPath, "");
        return TReadResult::Quit;
    }
    if (interpreter.ReadAsUtf8()) {
        // The save writes code page 437, so the user should know the file
        // will change its form.
        ui.ShowInformation(kUtf8ConvertedMessage);
    }
    return TReadResult::Ok;
}

}  // namespace

TReadResult ReadIniLines(TIniUserInterface& ui, TSettings& s, TByteSource& source,
                         std::string_view iniPath) {
    TIniLineReader reader(source);
    return ReadLines(ui, s, reader, iniPath);
}

TReadResult ReadIniBytes(TIniUserInterface& ui, TSettings& s, std::string_view bytes,
                         std::string_view iniPath) {
    TIniLineReader reader(bytes);
    return ReadLines(ui, s, reader, iniPath);
}

TReadResult ReadIniFile(TIniUserInterface& ui, TSettings& s, TFileSnapshot* seen) {
    ClearSettings(s);
    if (seen != nullptr) {
        *seen = {};
    }
    TFileSystem fs;
    if (const TLinkCheck links = CheckLinksOnPath(s.IniPath, fs); links.Planted) {
        ui.ShowFileError(kOpenErrorPrefix, s.IniPath,
                         "\n" + PlantedLinkReason(links.Link, links.LinkTarget));
        return TReadResult::Quit;
    }
    const int fd = OpenRegularFile(s.IniPath);
    if (fd < 0) {
        ui.ShowFileError(kOpenErrorPrefix, s.IniPath, "");
        return TReadResult::Quit;
    }
    // Read whole: the bytes the lines are taken from are the ones a later
    // save compares the file with, one copy for both.
    TFileSnapshot read;
    const TReadAll got = ReadAll(fd, read.Bytes);
    struct stat info {};
    read.Exists = ::fstat(fd, &info) == 0;
    read.Device = info.st_dev;
    read.Inode = info.st_ino;
    ::close(fd);
    if (got != TReadAll::Done) {
        // Going on with half a file would let the next save overwrite the
        // rest of the user's settings.
        ui.ShowFileError(kReadErrorPrefix, s.IniPath, "");
        return TReadResult::Quit;
    }
    // The path may change while reading (a converted file is saved in the
    // current directory), the message names the file that was opened.
    const std::string path = s.IniPath;
    const TReadResult result = ReadIniBytes(ui, s, read.Bytes, path);
    if (seen != nullptr && read.Exists) {
        *seen = std::move(read);
    }
    return result;
}
