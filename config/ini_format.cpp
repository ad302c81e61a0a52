#include "config/ini_format.h"

#include "config/address_rules.h"
#include "config/ini_layout.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// CR, LF and Ctrl-Z are glyphs in code page 437 and so can be typed into a
// name, but in the file they would end the line (the rest read as a line of
// its own) or the whole file. They are left out.
std::string LineSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n' && c != '\x1A') {
            safe.push_back(c);
        }
    }
    return safe;
}

void AppendKeyLine(std::string& out, std::string_view key, std::string_view value) {
    out.append(key);
    out.push_back('=');
    out.append(value);
}

void AppendLine(std::string& out, const TIniLine& line, const TSettings& s) {
    const std::string_view key = line.Text.AsWritten;
    switch (line.Kind) {
        case TLineKind::Header:
            out.append(kHeaderPrefix);
            out.append(IniVersion);
            break;
        case TLineKind::Comment:
            out.append(line.Text.AsWritten);
            break;
        case TLineKind::Empty:
            break;
        case TLineKind::YesNo:
            AppendKeyLine(out, key, YesNoText(line.Word.Of(s), line.Bit));
            break;
        case TLineKind::ScreenMode:
            AppendKeyLine(out, key, std::to_string(s.ScreenModeLimit + 1u));
            break;
        case TLineKind::FileName: {
            // The reader keeps 255 characters of a line, so a longer name
            // could never come back; the line is cut to what can be read.
            const size_t room = kTextMax - key.size() - 1;
            AppendKeyLine(out, key, LineSafe(s.ExtraFileNames[line.FileIndex]).substr(0, room));
            break;
        }
        case TLineKind::ComAddress:
            AppendKeyLine(out, key, PortTextToWrite(s.ComXAddrKept, s.ComXAddr));
            break;
        case TLineKind::LptAddress:
            AppendKeyLine(out, key, PortTextToWrite(s.LptXAddrKept, s.LptXAddr));
            break;
        case TLineKind::DumpRange:
            AppendKeyLine(out, key, DumpTextToWrite(s.CustomDumpKept, s.CustomDump));
            break;
    }
    out.append(kLineEnd);
}

}  // namespace

std::string_view YesNoText(uint16_t w, unsigned k) {
    return TestBit(w, k) ? "Ja" : "Nein";
}

std::string_view ChooseAddressText(std::string_view kept, std::string_view field,
                                   std::string_view placeholder) {
    if (!kept.empty() && kept != placeholder) {
        return kept;
    }
    if (!field.empty() && field != placeholder) {
        return field;
    }
    return placeholder;
}

std::string PortTextToWrite(std::string_view kept, std::string_view field) {
    return ApplyPortRule(ChooseAddressText(kept, field, kPortPlaceholder)).Stored;
}

std::string DumpTextToWrite(std::string_view kept, std::string_view field) {
    return ApplyDumpRule(ChooseAddressText(kept, field, kDumpPlaceholder)).Stored;
}

std::string FormatIniFile(const TSettings& s) {
    std::string out;
    out.reserve(16 * 1024);
    for (const TIniLine& line : IniLayout()) {
        AppendLine(out, line, s);
    }
    return out;
}
