#include "config/ini_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>

#include "config/file_problems.h"
#include "config/hex_address.h"
#include "config/ini_layout.h"
#include "config/ini_messages.h"
#include "config/link_guard.h"
#include "config/upcase.h"

namespace {

constexpr size_t kVersionStart = 44;
constexpr size_t kVersionLength = 4;
constexpr size_t kAddressValueStart = 16;

// The key followed by "=" at the very start of the line.
bool StartsWithKey(std::string_view line, std::string_view key) {
    return line.size() > key.size() && line[key.size()] == '=' && !key.empty() &&
           line[0] == key[0] && line.starts_with(key);
}

// "KEY=..." for this key; keyEnd (where the line's first "=" is) lets most
// lines fail on one comparison, since no key holds "=".
bool IsKeyLine(std::string_view line, std::string_view key, size_t keyEnd) {
    return keyEnd == key.size() && StartsWithKey(line, key);
}

constexpr std::string_view kYesWords[] = {"JA", "J", "YES", "Y"};
constexpr std::string_view kNoWords[] = {"NEIN", "NO", "N"};

bool IsOneOf(std::string_view value, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), value) != words.end();
}

std::string_view Rest(std::string_view line, size_t from) {
    return from < line.size() ? line.substr(from) : std::string_view();
}

class TLineInterpreter {
  public:
    TLineInterpreter(TIniUserInterface& ui, TSettings& s) : ui_(ui), s_(s) {}

    // Tests the upper-cased line against every key line in file order.
    void Apply(std::string_view line) {
        const size_t keyEnd = line.find('=');
        for (const TIniLine& entry : IniKeyLines()) {
            if (!ApplyOne(entry, line, keyEnd)) {
                return;
            }
        }
    }

  private:
    // False when the line is used up and no later key may see it.
    bool ApplyOne(const TIniLine& entry, std::string_view line, size_t keyEnd) {
        const std::string_view key = entry.Text.UpperCase;
        switch (entry.Kind) {
            case TLineKind::Header:
            case TLineKind::Comment:
            case TLineKind::Empty:
                return true;
            case TLineKind::YesNo: {
                if (!IsKeyLine(line, key, keyEnd)) {
                    return true;
                }
                // As IsYesLine, then IsNoLine, with the key compared once.
                uint16_t& word = entry.Word.Of(s_);
                const std::string_view value = line.substr(key.size() + 1);
                if (IsOneOf(value, kYesWords)) {
                    word = SetBit(word, entry.Bit);
                } else if (IsOneOf(value, kNoWords)) {
                    word = ClearBit(word, entry.Bit);
                }
                return true;
            }
            case TLineKind::ScreenMode:
                if (!IsKeyLine(line, key, keyEnd)) {
                    return true;
                }
                ApplyScreenMode(line.substr(key.size() + 1));
                return false;  // what is left is a bare value
            case TLineKind::FileName:
                if (!IsKeyLine(line, key, keyEnd)) {
                    return true;
                }
                if (line.size() > key.size() + 1) {
                    AssignText(s_.ExtraFileNames[entry.FileIndex], line.substr(key.size() + 1),
                               kTextMax);
                }
                // A name is no address line, whatever text it holds: a path
                // such as C:\DUMP ANGEPASST.TXT must not raise a message.
                return false;
            case TLineKind::ComAddress:
            case TLineKind::LptAddress:
                if (line.find(key) != std::string_view::npos) {
                    ApplyPort(entry.Kind == TLineKind::ComAddress ? TPortSelector::Com
                                                                  : TPortSelector::Lpt,
                              Rest(line, kAddressValueStart));
                }
                return true;
            case TLineKind::DumpRange:
                if (line.find(key) != std::string_view::npos) {
                    ApplyDump(Rest(line, kAddressValueStart));
                }
                return true;
        }
        return true;
    }

    void ApplyScreenMode(std::string_view value) {
        if (value == "2") {
            s_.ScreenModeLimit = 1;
        } else if (value == "3") {
            s_.ScreenModeLimit = 2;
        } else {
            s_.ScreenModeLimit = 0;
        }
    }

    void ApplyPort(TPortSelector which, std::string_view value) {
        // The check stores into field and kept text whatever the outcome.
        std::string text(value);
        if (!CheckPortAddress(text, which, s_)) {
            ui_.ShowError(which == TPortSelector::Com ? kComAddrMessage : kLptAddrMessage);
        }
    }

    void ApplyDump(std::string_view value) {
        if (CheckDumpRange(value, s_) != 0) {
            ui_.ShowError(kDumpLineMessage);
        }
    }

    TIniUserInterface& ui_;
    TSettings& s_;
};

class TFdSource : public TByteSource {
  public:
    explicit TFdSource(int fd) : fd_(fd) {}
    ssize_t Read(char* buffer, size_t size) override {
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, size);
            if (n >= 0 || errno != EINTR) {
                return n;
            }
        }
    }

  private:
    int fd_;
};

// Never blocks: a FIFO or a device named as the file counts as one that
// cannot be opened, as does a directory.
int OpenRegularFile(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        return -1;  // the OS would see another file's name
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool IsYesLine(std::string_view upperLine, std::string_view upperKey) {
    return StartsWithKey(upperLine, upperKey) &&
           IsOneOf(upperLine.substr(upperKey.size() + 1), kYesWords);
}

bool IsNoLine(std::string_view upperLine, std::string_view upperKey) {
    return StartsWithKey(upperLine, upperKey) &&
           IsOneOf(upperLine.substr(upperKey.size() + 1), kNoWords);
}

TReadResult ReadIniLines(TIniUserInterface& ui, TSettings& s, TByteSource& source,
                         std::string_view iniPath) {
    TIniLineReader reader(source);
    TLineInterpreter interpreter(ui, s);
    bool headerSeen = false;
    std::string line;
    unsigned lineNumber = 0;
    while (reader.Next(line)) {
        ui.AtLine(++lineNumber);
        if (!headerSeen && line.find(kHeaderMark) != std::string::npos) {
            headerSeen = true;
            const std::string_view version = Rest(line, kVersionStart).substr(0, kVersionLength);
            if (version != IniVersion) {
                if (!ui.AskConvertVersion(VersionQuestion(version))) {
                    return TReadResult::Quit;
                }
                SetDefaults(s);
                ui.UseDefaultIniPath();
            }
            continue;  // shortened to its version, the line matches no key
        }
        if (line.empty() || line[0] == ';' || line[0] == ' ') {
            continue;
        }
        interpreter.Apply(UpperCaseGerman(line));
    }
    ui.AtLine(0);
    if (reader.Failed()) {
        // Going on with half a file would let the next save overwrite the
        // rest of the user's settings.
        ui.ShowFileError(kReadErrorPrefix, iniPath, "");
        return TReadResult::Quit;
    }
    return TReadResult::Ok;
}

TReadResult ReadIniFile(TIniUserInterface& ui, TSettings& s) {
    ClearSettings(s);
    TFileSystem fs;
    if (CheckLinksOnPath(s.IniPath, fs).Planted) {
        ui.ShowFileError(kOpenErrorPrefix, s.IniPath, "\n" + std::string(kReasonPlantedLink));
        return TReadResult::Quit;
    }
    const int fd = OpenRegularFile(s.IniPath);
    if (fd < 0) {
        ui.ShowFileError(kOpenErrorPrefix, s.IniPath, "");
        return TReadResult::Quit;
    }
    TFdSource source(fd);
    // The path may change while reading (a converted file is saved in the
    // current directory), the message names the file that was opened.
    const std::string path = s.IniPath;
    const TReadResult result = ReadIniLines(ui, s, source, path);
    ::close(fd);
    return result;
}
