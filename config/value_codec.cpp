// SPDX-License-Identifier: MIT
#include "config/value_codec.h"

#include <algorithm>
#include <span>

#include "config/address_rules.h"
#include "config/hex_address.h"
#include "config/ini_key_match.h"
#include "config/upcase.h"
#include "text/cp437.h"

namespace {

constexpr std::string_view kYesWords[] = {"JA", "J", "YES", "Y"};
constexpr std::string_view kNoWords[] = {"NEIN", "NO", "N"};

bool IsOneOf(std::string_view value, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), value) != words.end();
}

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

// No value holds a control byte, whether typed as the control character or
// as its glyph in code page 437 (such as ☺ for 0x01): in the file CR, LF and
// Ctrl-Z would end the line or the file, and the others no key takes. The
// same test serves UTF-8 and code page 437, where both keep such a byte as
// it is.
bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
}

TValueRead ReadScreenMode(const TIniLine& line, std::string_view value, TSettings& s) {
    uint16_t& limit = line.Word.Of(s);
    if (value == "2") {
        limit = 1;
    } else if (value == "3") {
        limit = 2;
    } else {
        limit = 0;
        return {.Understood = value == "1", .LineUsedUp = true};
    }
    return {.LineUsedUp = true};  // what is left is a bare value
}

std::optional<std::string> SetYesNo(const TIniLine& line, std::string_view value, TSettings& s) {
    // The reader's words, which line 5 of every file names; written back as
    // Ja or Nein.
    const std::string upper = UpperCaseGerman(value);
    uint16_t& word = line.Word.Of(s);
    if (IsYesWord(upper)) {
        word = SetBit(word, line.Bit);
    } else if (IsNoWord(upper)) {
        word = ClearBit(word, line.Bit);
    } else {
        return "erlaubt sind Ja, J, Yes, Y oder Nein, No, N";
    }
    return std::nullopt;
}

std::optional<std::string> SetScreenMode(const TIniLine& line, std::string_view value,
                                         TSettings& s) {
    if (value.size() != 1 || value[0] < '1' || value[0] > '3') {
        return "erlaubt sind 1 (VGA-Modi), 2 (VGA-Modi und die ersten 4 VESA-Modi) oder 3 "
               "(VGA-Modi und alle VESA-Modi)";
    }
    line.Word.Of(s) = static_cast<uint16_t>(value[0] - '1');
    return std::nullopt;
}

std::optional<std::string> SetFileName(const TIniLine& line, std::string_view value, TSettings& s) {
    // Refused rather than cut: the writer could not write it whole.
    if (value.size() > ValueMax(line)) {
        return "höchstens " + std::to_string(ValueMax(line)) + " Zeichen";
    }
    // Stored as the reader would store it when it reads the file back, so a
    // second call with the same name changes nothing.
    line.Field.Of(s) = UpperCaseGerman(value);
    return std::nullopt;
}

std::optional<std::string> SetPort(const TIniLine& line, std::string_view value, TSettings& s) {
    TSettings trial = s;
    std::string text(value);
    if (!CheckPortAddress(text, line.Field, line.Kept, trial)) {
        return "Format: bis zu 4 Hex-Stellen (0-9, A-F), z. B. 03F8; XXXX = nicht gesetzt";
    }
    s = std::move(trial);
    return std::nullopt;
}

std::optional<std::string> SetDump(const TIniLine& line, std::string_view value, TSettings& s) {
    TSettings trial = s;
    switch (CheckDumpRange(value, line.Field, line.Kept, trial)) {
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

bool IsYesWord(std::string_view upperValue) {
    return IsOneOf(upperValue, kYesWords);
}

bool IsNoWord(std::string_view upperValue) {
    return IsOneOf(upperValue, kNoWords);
}

std::string ValueText(const TIniLine& line, const TSettings& s) {
    switch (line.Kind) {
        case TLineKind::Header:
        case TLineKind::Comment:
        case TLineKind::Empty:
            return {};
        case TLineKind::YesNo:
            return std::string(YesNoText(line.Word.Of(s), line.Bit));
        case TLineKind::ScreenMode:
            return std::to_string(line.Word.Of(s) + 1u);
        case TLineKind::FileName: {
            // The reader keeps 255 characters of a line, so a longer name
            // could never come back; the line is cut to what can be read.
            return LineSafe(line.Field.Of(s)).substr(0, ValueMax(line));
        }
        case TLineKind::ComAddress:
        case TLineKind::LptAddress:
            return PortTextToWrite(line.Kept.Of(s), line.Field.Of(s));
        case TLineKind::DumpRange:
            return DumpTextToWrite(line.Kept.Of(s), line.Field.Of(s));
    }
    return {};
}

bool SameFileValues(const TSettings& a, const TSettings& b) {
    // The title asks at every idle call, mostly of a record as it was
    // loaded or saved: equal records need no value spelt out.
    if (a == b)
        return true;
    for (const TIniLine& line : IniKeyLines())
        if (ValueText(line, a) != ValueText(line, b))
            return false;
    return true;
}

TValueRead ReadValue(const TIniLine& line, std::string_view upperLine, TSettings& s) {
    const std::string_view value = LineRest(upperLine, line.Text.UpperCase().size() + 1);
    switch (line.Kind) {
        case TLineKind::Header:
        case TLineKind::Comment:
        case TLineKind::Empty:
            return {.Understood = false};
        case TLineKind::YesNo: {
            uint16_t& word = line.Word.Of(s);
            if (IsYesWord(value)) {
                word = SetBit(word, line.Bit);
            } else if (IsNoWord(value)) {
                word = ClearBit(word, line.Bit);
            } else {
                return {.Understood = false};
            }
            return {};
        }
        case TLineKind::ScreenMode:
            return ReadScreenMode(line, value, s);
        case TLineKind::FileName:
            if (!value.empty()) {
                AssignText(line.Field.Of(s), value, kTextMax);
            }
            // A name is no address line, whatever text it holds: a path
            // such as C:\DUMP ANGEPASST.TXT must not raise a message.
            return {.LineUsedUp = true};
        case TLineKind::ComAddress:
        case TLineKind::LptAddress: {
            // The check stores into field and kept text whatever the outcome.
            std::string text(LineRest(upperLine, kAddressValueStart));
            if (!CheckPortAddress(text, line.Field, line.Kept, s)) {
                return {.Understood = false,
                        .Message =
                            line.Kind == TLineKind::ComAddress ? kComAddrMessage : kLptAddrMessage};
            }
            return {};
        }
        case TLineKind::DumpRange:
            if (CheckDumpRange(LineRest(upperLine, kAddressValueStart), line.Field, line.Kept, s) !=
                0) {
                return {.Understood = false, .Message = kDumpLineMessage};
            }
            return {};
    }
    return {.Understood = false};
}

std::optional<std::string> SetValue(const TIniLine& line, std::string_view utf8Value,
                                    TSettings& s) {
    const std::optional<std::string> cp437 = Utf8ToCp437(utf8Value);
    if (HasControlCharacter(utf8Value) || (cp437 && HasControlCharacter(*cp437))) {
        return "keine Steuerzeichen";
    }
    if (!cp437) {
        return "nur Zeichen der Codepage 437";
    }
    const std::string_view value = *cp437;
    switch (line.Kind) {
        case TLineKind::Header:
        case TLineKind::Comment:
        case TLineKind::Empty:
            return "kein Schlüssel";
        case TLineKind::YesNo:
            return SetYesNo(line, value, s);
        case TLineKind::ScreenMode:
            return SetScreenMode(line, value, s);
        case TLineKind::FileName:
            return SetFileName(line, value, s);
        case TLineKind::ComAddress:
        case TLineKind::LptAddress:
            return SetPort(line, value, s);
        case TLineKind::DumpRange:
            return SetDump(line, value, s);
    }
    return "kein Schlüssel";
}
