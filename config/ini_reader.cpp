#include "config/ini_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "config/file_problems.h"
#include "config/ini_layout.h"
#include "config/ini_messages.h"
#include "config/link_guard.h"
#include "config/upcase.h"
#include "config/value_codec.h"
#include "os/regular_file.h"
#include "text/cp437.h"

namespace {

constexpr size_t kVersionStart = 44;
constexpr size_t kVersionLength = 4;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The key followed by "=" at the very start of the line.
bool StartsWithKey(std::string_view line, std::string_view key) {
    return line.size() > key.size() && line[key.size()] == '=' && !key.empty() &&
           line[0] == key[0] && line.starts_with(key);
}

std::string_view Rest(std::string_view line, size_t from) {
    return from < line.size() ? line.substr(from) : std::string_view();
}

// The key lines by key, built once: a line's key is looked up once instead
// of being compared with every key of the layout.
class TKeyIndex {
  public:
    TKeyIndex() {
        const std::span<const TIniLine> keys = IniKeyLines();
        for (size_t i = 0; i < keys.size(); ++i) {
            const TIniLine& entry = keys[i];
            switch (entry.Kind) {
                case TLineKind::YesNo:
                case TLineKind::ScreenMode:
                case TLineKind::FileName:
                    byKey_[entry.Text.UpperCase].push_back(static_cast<uint16_t>(i));
                    break;
                case TLineKind::ComAddress:
                case TLineKind::LptAddress:
                case TLineKind::DumpRange:
                    anywhere_.push_back(static_cast<uint16_t>(i));
                    if (anywhereFirsts_.find(entry.Text.UpperCase.front()) == std::string::npos) {
                        anywhereFirsts_.push_back(entry.Text.UpperCase.front());
                    }
                    break;
                case TLineKind::Header:
                case TLineKind::Comment:
                case TLineKind::Empty:
                    break;
            }
        }
    }

    // Positions in IniKeyLines() of every key the upper-cased line matches,
    // in file order: "KEY=..." keys by the text before the first "=", the
    // address keys wherever they stand in the line.
    size_t Matches(std::string_view line, std::array<uint16_t, 8>& out) const {
        size_t n = 0;
        const size_t keyEnd = line.find('=');
        if (keyEnd != std::string_view::npos) {
            const auto it = byKey_.find(line.substr(0, keyEnd));
            if (it != byKey_.end()) {
                for (uint16_t i : it->second) {
                    if (n < out.size()) {
                        out[n++] = i;
                    }
                }
            }
        }
        // One pass over the line for all address keys, comparing only
        // where a key's first letter stands.
        const std::span<const TIniLine> keys = IniKeyLines();
        unsigned found = 0;  // bit k: anywhere_[k] is in the line
        const auto next = [&](size_t from) {
            return anywhereFirsts_.size() == 1 ? line.find(anywhereFirsts_[0], from)
                                               : line.find_first_of(anywhereFirsts_, from);
        };
        for (size_t at = next(0); at != std::string_view::npos; at = next(at + 1)) {
            for (size_t k = 0; k < anywhere_.size(); ++k) {
                if (line.substr(at).starts_with(keys[anywhere_[k]].Text.UpperCase)) {
                    found |= 1U << k;
                }
            }
        }
        for (size_t k = 0; k < anywhere_.size(); ++k) {
            if ((found & (1U << k)) && n < out.size()) {
                out[n++] = anywhere_[k];
            }
        }
        // Insertion by hand: at -O3, g++ 12 warns that std::sort's unrolled
        // insertion step indexes past this small array, which it never does
        // (a false -Warray-bounds); warnings are errors here.
        for (size_t i = 1; i < n; ++i)
            for (size_t j = i; j > 0 && out[j - 1] > out[j]; --j) std::swap(out[j - 1], out[j]);
        return n;
    }

  private:
    std::unordered_map<std::string_view, std::vector<uint16_t>> byKey_;
    std::vector<uint16_t> anywhere_;
    std::string anywhereFirsts_;  // the first letters of those keys
};

const TKeyIndex& KeyIndex() {
    static const TKeyIndex index;
    return index;
}

bool HasHighBytes(std::string_view line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

constexpr std::array<char, 256> kUpperCase = [] {
    std::array<char, 256> table{};
    for (size_t b = 0; b < table.size(); ++b) {
        table[b] = UpperCaseGermanByte(static_cast<char>(b));
    }
    return table;
}();

void UpperCaseInto(std::string& out, std::string_view cp437) {
    out.assign(cp437);
    for (char& c : out) {
        c = kUpperCase[static_cast<unsigned char>(c)];
    }
}

class TLineInterpreter {
  public:
    TLineInterpreter(TIniUserInterface& ui, TSettings& s) : ui_(ui), s_(s) {}

    // Applies a key line (not empty, no comment). A line that matches no
    // key as it stands but does when its bytes are read as UTF-8 is taken
    // converted; an editor that saved the file as UTF-8 made it so. Once the
    // file has shown itself to be UTF-8 so, a key line with a value outside
    // ASCII (a file name) is read converted as well.
    void Apply(std::string_view line) {
        UpperCaseInto(upper_, line);
        std::array<uint16_t, 8> hits{};
        size_t n = index_.Matches(upper_, hits);
        if ((n == 0 || utf8_) && HasHighBytes(line)) {
            if (std::optional<std::string> cp437 = Utf8ToCp437(line)) {
                std::string upperConverted;
                UpperCaseInto(upperConverted, *cp437);
                std::array<uint16_t, 8> convertedHits{};
                const size_t m = index_.Matches(upperConverted, convertedHits);
                if (m > 0) {
                    utf8_ = true;
                    upper_ = std::move(upperConverted);
                    hits = convertedHits;
                    n = m;
                }
            }
        }
        const std::span<const TIniLine> keys = IniKeyLines();
        for (size_t i = 0; i < n; ++i) {
            if (!ApplyOne(keys[hits[i]], upper_)) {
                return;
            }
        }
    }

    // The file was (partly) read as UTF-8.
    bool ReadAsUtf8() const { return utf8_; }
    void MarkUtf8() { utf8_ = true; }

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
    const TKeyIndex& index_ = KeyIndex();
    std::string upper_;  // kept between lines, so no line allocates
    bool utf8_ = false;
};

class TFdSource : public TByteSource {
  public:
    // kept: where the bytes read are collected, or nullptr.
    TFdSource(int fd, std::string* kept) : fd_(fd), kept_(kept) {}
    ssize_t Read(char* buffer, size_t size) override {
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, size);
            if (n > 0 && kept_ != nullptr) {
                kept_->append(buffer, static_cast<size_t>(n));
            }
            if (n >= 0 || errno != EINTR) {
                return n;
            }
        }
    }

  private:
    int fd_;
    std::string* kept_;
};

}  // namespace

bool IsYesLine(std::string_view upperLine, std::string_view upperKey) {
    return StartsWithKey(upperLine, upperKey) && IsYesWord(upperLine.substr(upperKey.size() + 1));
}

bool IsNoLine(std::string_view upperLine, std::string_view upperKey) {
    return StartsWithKey(upperLine, upperKey) && IsNoWord(upperLine.substr(upperKey.size() + 1));
}

TReadResult ReadIniLines(TIniUserInterface& ui, TSettings& s, TByteSource& source,
                         std::string_view iniPath) {
    TIniLineReader reader(source);
    TLineInterpreter interpreter(ui, s);
    bool headerSeen = false;
    bool firstLine = true;
    std::string line;
    unsigned lineNumber = 0;
    while (reader.Next(line)) {
        ui.AtLine(++lineNumber);
        if (firstLine) {
            firstLine = false;
            // The byte-order mark some editors put before UTF-8 text.
            if (line.starts_with(kUtf8Bom)) {
                line.erase(0, kUtf8Bom.size());
                interpreter.MarkUtf8();
            }
        }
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

TReadResult ReadIniFile(TIniUserInterface& ui, TSettings& s, TFileSnapshot* seen) {
    ClearSettings(s);
    if (seen != nullptr) {
        *seen = {};
    }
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
    TFileSnapshot read;
    TFdSource source(fd, seen != nullptr ? &read.Bytes : nullptr);
    // The path may change while reading (a converted file is saved in the
    // current directory), the message names the file that was opened.
    const std::string path = s.IniPath;
    const TReadResult result = ReadIniLines(ui, s, source, path);
    struct stat info {};
    if (seen != nullptr && ::fstat(fd, &info) == 0) {
        read.Exists = true;
        read.Device = info.st_dev;
        read.Inode = info.st_ino;
        *seen = std::move(read);
    }
    ::close(fd);
    return result;
}
