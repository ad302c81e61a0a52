// SPDX-License-Identifier: MIT
#include "config/ini_format.h"

#include "config/ini_layout.h"

namespace {

// Builds the bytes of the INI file by walking the fixed layout from top to bottom and turning each
// line, together with the record's values, into text closed by CR LF.
constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& out, const TIniLine& line, const TSettings& s) {
    switch (line.Kind) {
        case TLineKind::Header:
            out.append(kHeaderPrefix);
            out.append(IniVersion);
            break;
        case TLineKind::Comment:
            out.append(line.Text.AsWritten());
            break;
        // Nothing to add here: the CR LF after the switch makes the blank line.
        case TLineKind::Empty:
            break;
        case TLineKind::YesNo:
        case TLineKind::ScreenMode:
        case TLineKind::FileName:
        case TLineKind::ComAddress:
        case TLineKind::LptAddress:
        case TLineKind::DumpRange:
            out.append(line.Text.AsWritten());
            out.push_back('=');
            out.append(ValueText(line, s));
            break;
    }
    out.append(kLineEnd);
}

}  // namespace

std::string FormatIniFile(const TSettings& s) {
    std::string out;
    // Reserves capacity only; a longer text still grows the string.
    out.reserve(16 * 1024);
    for (const TIniLine& line : IniLayout()) {
        AppendLine(out, line, s);
    }
    return out;
}
