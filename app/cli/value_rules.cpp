#include "app/cli/value_rules.h"

#include "config/hex_address.h"
#include "config/ini_reader.h"
#include "config/upcase.h"
#include "text/cp437.h"

namespace {

bool HasControlCharacter(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            return true;
        }
    }
    return false;
}

std::optional<std::string> YesNo(const TIniLine& line, std::string_view value, TSettings& s) {
    // The reader's words, which line 5 of every file names; written back as
    // Ja or Nein.
    const std::optional<bool> yes = YesNoWord(UpperCaseGerman(value));
    if (!yes) {
        return "erlaubt sind Ja, J, Yes, Y oder Nein, No, N";
    }
    uint16_t& word = line.Word.Of(s);
    word = *yes ? SetBit(word, line.Bit) : ClearBit(word, line.Bit);
    return std::nullopt;
}

std::optional<std::string> ScreenMode(std::string_view value, TSettings& s) {
    if (value.size() != 1 || value[0] < '1' || value[0] > '3') {
        return "erlaubt sind 1 (VGA-Modi), 2 (VGA-Modi und die ersten 4 VESA-Modi) oder 3 "
               "(VGA-Modi und alle VESA-Modi)";
    }
    s.ScreenModeLimit = static_cast<uint16_t>(value[0] - '1');
    return std::nullopt;
}

std::optional<std::string> Port(TPortSelector which, std::string_view value, TSettings& s) {
    TSettings trial = s;
    std::string text(value);
    if (!CheckPortAddress(text, which, trial)) {
        return "Format: bis zu 4 Hex-Stellen (0-9, A-F), z. B. 03F8; XXXX = nicht gesetzt";
    }
    s = std::move(trial);
    return std::nullopt;
}

std::optional<std::string> Dump(std::string_view value, TSettings& s) {
    TSettings trial = s;
    switch (CheckDumpRange(value, trial)) {
        case 0:
            s = std::move(trial);
            return std::nullopt;
        case 2:
            return "Start-Offset darf nicht höher oder gleich sein als der End-Offset";
        default:
            return "Format: 3 Adressen, mit je 4 Hex-Stellen: SEGMENT,START-ENDE, z. B. "
                   "C000,0000-1000; XXXX,XXXX-XXXX = nicht gesetzt";
    }
}

std::optional<std::string> FileName(const TIniLine& line, std::string_view value, TSettings& s) {
    if (value.size() > kFileNameValueMax) {
        return "höchstens 242 Zeichen";
    }
    // The glyphs of code page 437's control bytes (such as ☺ for 0x01) can
    // be typed, but in the file CR, LF and Ctrl-Z would end the line or the
    // file.
    if (HasControlCharacter(value)) {
        return "keine Steuerzeichen";
    }
    // Stored as the reader would store it when it reads the file back, so a
    // second call with the same name changes nothing.
    s.ExtraFileNames[line.FileIndex] = UpperCaseGerman(value);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyValue(const TIniLine& line, std::string_view utf8Value,
                                      TSettings& s) {
    if (HasControlCharacter(utf8Value)) {
        return "keine Steuerzeichen";
    }
    const std::optional<std::string> cp437 = Utf8ToCp437(utf8Value);
    if (!cp437) {
        return "nur Zeichen der Codepage 437";
    }
    switch (line.Kind) {
        case TLineKind::FileName:
            return FileName(line, *cp437, s);
        case TLineKind::YesNo:
            return YesNo(line, *cp437, s);
        case TLineKind::ScreenMode:
            return ScreenMode(*cp437, s);
        case TLineKind::ComAddress:
            return Port(TPortSelector::Com, *cp437, s);
        case TLineKind::LptAddress:
            return Port(TPortSelector::Lpt, *cp437, s);
        case TLineKind::DumpRange:
            return Dump(*cp437, s);
        default:
            return "kein Schlüssel";
    }
}
