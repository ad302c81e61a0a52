// SPDX-License-Identifier: MIT
#include "config/ini_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "config/address_rules.h"
#include "config/ini_format.h"
#include "config/ini_io.h"
#include "config/ini_key_match.h"
#include "config/ini_layout.h"
#include "config/ini_line_reader.h"
#include "config/ini_messages.h"
#include "config/ini_reader.h"
#include "config/key_names.h"
#include "config/value_codec.h"
#include "text/cp437.h"
#include "text/shown_input.h"

namespace {

// Tells a user what loading an INI file makes of it: it compares the file's lines with the record
// the reader builds from them and returns the differences as findings with German text.
// CheckIniBytes first reads the bytes into a record, answering the reader's questions through
// TTakingUi, and then passes the same bytes line by line to TChecker. The checker sorts lines into
// header, comment and key line, replays the values into a record of its own and remembers which
// lines name which key. Duplicates, missing keys and remarks on the whole file can be told only
// after the last line, so End must follow the last Line, and Take comes after both. TWritten holds
// what a save of that record would write, for the optional remarks on lines that a save changes or
// drops.
constexpr char kCtrlZ = '\x1A';
// A file of a million damaged lines would otherwise give a million findings,
// and the memory and the time to make and print them; past this many only
// their number is told.
constexpr size_t kFindingsListedMax = 1000;
// A key that stands in thousands of lines names the first of them.
constexpr size_t kDuplicateLinesNamedMax = 10;

// The reader's answers as the editor gives them when the user takes a file
// of another version: its lines are then read over the defaults.
class TTakingUi : public TIniUserInterface {
  public:
    // The text is dropped and nothing noted: the checker goes by the record and by its own pass
    // over the lines.
    void ShowError(std::string_view /*text*/) override {}
    // Counts as the notice of a UTF-8 file whatever the text says. If the reader gave another kind
    // of information through this call, End would report that as UTF-8 too.
    void ShowInformation(std::string_view /*text*/) override { Utf8 = true; }
    // True accepts the conversion. The flag later makes Missing speak of the default value instead
    // of the cleared one.
    bool AskConvertVersion(std::string_view /*text*/) override {
        OtherVersion = true;
        return true;
    }
    void UseDefaultIniPath() override {}
    bool Utf8 = false;
    bool OtherVersion = false;
};

// German quotes, as every message of the command line has them.
const std::string kOpen = "\u201E";
// U+201C opens a quotation in English but closes one in German.
const std::string kClose = "\u201C";

std::string Quoted(std::string_view cp437) {
    return QuotedFileText(cp437);
}

// Two digits at least, so byte 7 gives "0x07"; with the final NUL that is five of the eight
// characters.
std::string Hex(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// The lines the writer writes for a record, and each key's line among them.
class TWritten {
  public:
    // Formats the record once and cuts the result into lines without their line ends. The lines
    // are views into bytes_, so bytes_ must not change afterwards, and a copy of this object would
    // still point into the original's text.
    explicit TWritten(const TSettings& s) : bytes_(FormatIniFile(s)) {
        std::string_view rest = bytes_;
        while (!rest.empty()) {
            // Relies on CR LF after each line, the last one included: without it find gives npos,
            // and end + 2 would wrap round to 1 instead of stepping over the line.
            const size_t end = rest.find("\r\n");
            lines_.push_back(rest.substr(0, end));
            rest.remove_prefix(end + 2);
        }
        const std::span<const TIniLine> layout = IniLayout();
        // Pairs layout entry i with written line i, so the writer must give exactly one line for
        // each entry. Leaving out headers, comments and empty lines makes the position in
        // keyLines_ the key's index in IniKeyLines().
        for (size_t i = 0; i < layout.size(); ++i) {
            switch (layout[i].Kind) {
                case TLineKind::Header:
                case TLineKind::Comment:
                case TLineKind::Empty:
                    break;
                default:
                    keyLines_.push_back(lines_[i]);
            }
        }
        set_.insert(lines_.begin(), lines_.end());
    }

    // The line the writer writes for key line `key` of IniKeyLines().
    std::string_view KeyLine(size_t key) const { return keyLines_[key]; }
    // Compares byte for byte with the whole output, not with one position: a comment that stands
    // elsewhere in the file than the writer would put it still counts as written.
    bool Writes(std::string_view line) const { return set_.contains(line); }

  private:
    std::string bytes_;
    std::vector<std::string_view> lines_;
    std::vector<std::string_view> keyLines_;
    std::unordered_set<std::string_view> set_;
};

// What the file's lines say about one key. A line is listed even when its value is not understood,
// so a key with nothing but bad lines is not reported as missing; Counting then stays 0.
struct TKeySeen {
    std::vector<unsigned> Lines;  // every line that names the key
    unsigned Counting = 0;        // the line whose value is read, 0: none
};

// Collects the findings of one file. Call Line for the lines in file order, since values and line
// numbers build on those before, then End once, then Take.
class TChecker {
  public:
    // Keeps a reference to `read`, which must outlive the checker and already hold the values of
    // the whole file, because written_ is formatted from it here. soFar_ does not start from it:
    // the lines fill it again one at a time.
    TChecker(const TSettings& read, bool otherVersion, bool all)
        : read_(read),
          written_(read),
          otherVersion_(otherVersion),
          all_(all),
          seen_(IniKeyLines().size()) {}

    // Sorts one line into header, comment or key line and hands it on. ControlBytes runs before
    // Header and Comment, so that a damaged line has a finding by the time they decide whether to
    // add a remark about the next save.
    void Line(unsigned number, std::string_view line, bool cut) {
        number_ = number;
        lineFindings_ = 0;
        if (number == 1 && line.starts_with(kUtf8Bom)) {
            line.remove_prefix(kUtf8Bom.size());
            matcher_.MarkUtf8();
        }
        // The first header line alone is checked for its version. A later one is treated like any
        // other line and goes through the comment and key tests.
        if (!headerSeen_ && IsHeaderLine(line)) {
            headerSeen_ = true;
            ControlBytes(line);
            Header(line);
            return;
        }
        if (IsCommentLine(line)) {
            ControlBytes(line);
            Comment(line);
            return;
        }
        const TKeyLineMatch& match = matcher_.Match(line);
        // A file name is read with whatever bytes it holds, and the writer
        // writes them so; anywhere else a control byte is a sign of a file
        // that is no INI file or was damaged.
        if (match.Hits().empty() ||
            IniKeyLines()[match.Hits().front()].Kind != TLineKind::FileName) {
            ControlBytes(match.Text);
        }
        KeyLine(match, cut);
    }

    // Adds what can be known only after the last line. Duplicates runs before the sort because its
    // findings belong to earlier lines; the findings without a line are added after the sort,
    // since an empty Line would sort ahead of every number.
    void End(std::string_view bytes, unsigned lines, bool utf8) {
        const size_t ctrlZ = bytes.find(kCtrlZ);
        // A Ctrl+Z as the very last byte hides nothing and is not reported. In a file of 100 bytes
        // with the first one at index 90, 100 - 90 - 1 = 9 bytes are told as not read.
        if (ctrlZ != std::string_view::npos && ctrlZ + 1 < bytes.size()) {
            number_ = lines;
            Add(TFindingCode::CtrlZ, std::nullopt,
                "Strg+Z (Byte 0x1A) beendet hier das Lesen, die folgenden " +
                    std::to_string(bytes.size() - ctrlZ - 1) + " Bytes werden nicht gelesen");
        }
        Duplicates();
        // Stable, so that several findings of one line keep the order in which they were made.
        std::stable_sort(
            findings_.begin(), findings_.end(),
            [](const TIniFinding& a, const TIniFinding& b) { return a.Line < b.Line; });
        // The whole file's findings after those of its lines.
        number_ = 0;
        if (utf8) {
            Add(TFindingCode::Utf8File, std::nullopt, std::string(kUtf8ConvertedMessage));
        }
        Missing();
        // Goes past Add, which would merely count it in a full list. The result can thus hold one
        // entry more than kFindingsListedMax.
        if (unlisted_ > 0) {
            findings_.push_back({std::nullopt, std::nullopt,
                                 "Weitere " + std::to_string(unlisted_) +
                                     " Befunde werden nicht einzeln aufgeführt (gezeigt werden "
                                     "die ersten " +
                                     std::to_string(kFindingsListedMax) + ")",
                                 TFindingCode::MoreFindings});
        }
    }

    // Moves the list out, so it is good for one call, after End.
    std::vector<TIniFinding> Take() { return std::move(findings_); }

  private:
    bool Full() const { return findings_.size() >= kFindingsListedMax; }

    // Stores a finding for the line in number_, or without a line when that is 0. lineFindings_
    // grows even when the list is full, so a faulty line past the limit does not also get a remark
    // about the next save.
    void Add(TFindingCode code, std::optional<std::string> key, std::string text) {
        ++lineFindings_;
        if (Full()) {
            ++unlisted_;
            return;
        }
        findings_.push_back({number_ == 0 ? std::nullopt : std::optional<unsigned>(number_),
                             std::move(key), std::move(text), code});
    }

    static std::string Label(size_t key) { return KeyLabel(IniKeyLines()[key]); }
    static std::string Named(size_t key) { return "Schlüssel " + kOpen + Label(key) + kClose; }
    // Gives the value from the record of the whole file, not the one after the current line.
    std::string ReadAs(size_t key) const { return Quoted(ValueText(IniKeyLines()[key], read_)); }

    // Reports the first control byte of the line and no more, so a binary line gives one finding.
    // Tabs are let through; a byte 0x07 at index 4 is told as column 5.
    void ControlBytes(std::string_view line) {
        for (size_t i = 0; i < line.size(); ++i) {
            // Without the cast, CP437 letters from 0x80 up would be negative where char is signed,
            // and would pass for control bytes.
            const auto byte = static_cast<unsigned char>(line[i]);
            if (byte < 0x20 && byte != '\t') {
                Add(TFindingCode::ControlByte, std::nullopt,
                    "Die Zeile enthält das Steuerzeichen " + Hex(byte) + " (Spalte " +
                        std::to_string(i + 1) + ")");
                return;
            }
        }
    }

    void Header(std::string_view line) {
        const std::string_view version = HeaderVersion(line);
        if (version != IniVersion) {
            Add(TFindingCode::OtherVersion, std::nullopt,
                OtherVersionFact(version) +
                    "; beim Laden bietet der Editor an, eine Datei für Version " +
                    std::string(IniVersion) +
                    " zu erstellen (Standardwerte, geändert durch die Zeilen der Datei)");
            return;
        }
        // Just for a caller that asked for all remarks, and only where the line has no finding
        // yet: the version is right, but the line is not written exactly so.
        if (all_ && lineFindings_ == 0 && !written_.Writes(line)) {
            Add(TFindingCode::HeaderRewritten, std::nullopt,
                "Die Kopfzeile wird beim nächsten Speichern als " +
                    Quoted(std::string(kHeaderPrefix) + std::string(IniVersion)) + " geschrieben");
        }
    }

    void Comment(std::string_view line) {
        if (line.starts_with(' ')) {
            // A key line moved in by a blank is a comment to the reader,
            // which is hardly what the blank was meant for.
            const size_t start = line.find_first_not_of(' ');
            // A line of blanks alone, or one whose first other character is a semicolon, is an
            // ordinary comment and not a key moved in by mistake.
            if (start != std::string_view::npos && line[start] != ';') {
                // The trial runs on a copy, so it cannot change what matcher_ carries over to the
                // next lines.
                TKeyLineMatcher probe = matcher_;
                const TKeyLineMatch& match = probe.Match(line.substr(start));
                if (!match.Hits().empty()) {
                    const size_t key = match.Hits().front();
                    Add(TFindingCode::IndentedKey, Label(key),
                        "Die Zeile beginnt mit einem Leerzeichen und gilt deshalb als "
                        "Kommentar; " +
                            Named(key) + " wird hier nicht gelesen");
                    return;
                }
            }
        }
        if (all_ && lineFindings_ == 0 && !written_.Writes(line)) {
            Add(TFindingCode::LineDropped, std::nullopt,
                "Die Zeile wird beim nächsten Speichern nicht übernommen");
        }
    }

    // Offers the line to each key it matches, in the matcher's order, until one uses it up. Each
    // key reached notes the line, but Counting moves only when the line sets the value, so the
    // last such line wins.
    void KeyLine(const TKeyLineMatch& match, bool cut) {
        if (match.Hits().empty()) {
            Unknown(match.Text);
            return;
        }
        for (uint16_t key : match.Hits()) {
            seen_[key].Lines.push_back(number_);
            bool counts = false;
            const bool usedUp = Value(key, match, cut, counts);
            if (counts) {
                seen_[key].Counting = number_;
            }
            if (usedUp) {
                break;
            }
        }
        if (all_ && lineFindings_ == 0) {
            const std::string_view writes = written_.KeyLine(match.Hits().front());
            if (match.Text != writes) {
                Add(TFindingCode::LineRewritten, Label(match.Hits().front()),
                    "Die Zeile wird beim nächsten Speichern als " + Quoted(writes) +
                        " geschrieben");
            }
        }
    }

    // Reports what the reader makes of the value of one key the line
    // matches, read as the reader reads it; `counts` tells whether the line
    // sets the key's value. True when no later key may read the line.
    bool Value(size_t key, const TKeyLineMatch& match, bool cut, bool& counts) {
        const TIniLine& entry = IniKeyLines()[key];
        // What this line makes of the key. Every kind but yes/no sets its
        // whole value from the line alone, so one record serves all lines; a
        // yes/no line that is not understood leaves the value that the rest
        // of the file gives.
        const TValueRead result = ReadValue(entry, match.Upper, soFar_);
        // Taken after ReadValue has put this line's value into soFar_. A yes/no key uses the final
        // record instead, since a line that is passed over may get its value from a later one.
        const std::string readAs =
            ValueText(entry, entry.Kind == TLineKind::YesNo ? read_ : soFar_);
        // The value starts behind the key's text and the equals sign: for a key of 20 characters,
        // at index 21.
        const size_t after = entry.Text.UpperCase().size() + 1;
        const std::string written = Quoted(LineRest(match.Text, after));
        counts = true;
        switch (entry.Kind) {
            case TLineKind::YesNo:
                // A word that is not understood does not set the value, so an earlier or later
                // line of the key may be the one that counts.
                counts = result.Understood;
                if (!counts) {
                    Add(TFindingCode::BadYesNo, Label(key),
                        Named(key) + ": Wert " + written +
                            " ist keines der Wörter Ja, J, Yes, Y, Nein, No, N; die "
                            "Zeile wird übergangen, gelesen wird " +
                            Quoted(readAs));
                }
                break;
            case TLineKind::ScreenMode:
                if (!result.Understood) {
                    Add(TFindingCode::BadScreenMode, Label(key),
                        Named(key) + ": Wert " + written + " ist nicht 1, 2 oder 3 und wird als " +
                            Quoted(readAs) + " gelesen");
                }
                break;
            case TLineKind::FileName:
                counts = match.Upper.size() > after;  // an empty name leaves the entry alone
                if (counts && cut) {
                    Add(TFindingCode::FileNameCut, Label(key),
                        Named(key) + ": Die Zeile ist länger als " + std::to_string(kTextMax) +
                            " Zeichen, vom Dateinamen werden nur die ersten " +
                            std::to_string(kTextMax - after) + " Zeichen gelesen");
                }
                break;
            case TLineKind::ComAddress:
            case TLineKind::LptAddress:
                // Addresses, like the ranges below, are taken from the fixed index
                // kAddressValueStart and not from `after`. The upper-case text is for comparing,
                // the text as written for the message.
                Port(key, LineRest(match.Upper, kAddressValueStart),
                     LineRest(match.Text, kAddressValueStart), result.Understood, readAs);
                break;
            case TLineKind::DumpRange:
                Dump(key, LineRest(match.Upper, kAddressValueStart),
                     LineRest(match.Text, kAddressValueStart), result.Understood, readAs);
                break;
            case TLineKind::Header:
            case TLineKind::Comment:
            case TLineKind::Empty:
                counts = false;
                break;
        }
        return result.LineUsedUp;
    }

    // Tests the empty value first, whatever `understood` says, because it is read as an address
    // and not as unset. The last case is a value the reader accepts but reads as unset; the
    // placeholder itself is what an unset port looks like and gets no finding.
    void Port(size_t key, std::string_view upper, std::string_view asWritten, bool understood,
              const std::string& readAs) {
        const std::string notSet = Quoted(kPortPlaceholder) + " (nicht gesetzt)";
        if (upper.empty()) {
            Add(TFindingCode::EmptyAddress, Label(key),
                Named(key) + ": Der leere Wert wird als Adresse " + Quoted(readAs) +
                    " gelesen, nicht als " + notSet);
        } else if (!understood) {
            Add(TFindingCode::BadAddress, Label(key),
                Named(key) + ": Wert " + Quoted(asWritten) +
                    " ist keine Adresse aus bis zu 4 Hex-Stellen und wird als " + notSet +
                    " gelesen");
        } else if (readAs == kPortPlaceholder && upper != kPortPlaceholder) {
            Add(TFindingCode::AddressNotSet, Label(key),
                Named(key) + ": Wert " + Quoted(asWritten) + " wird als " + notSet + " gelesen");
        }
    }

    // Separates the ways a range can be read differently from how it stands. PartsFit comes last
    // because it needs a range that was understood and is not the placeholder.
    void Dump(size_t key, std::string_view upper, std::string_view asWritten, bool understood,
              const std::string& readAs) {
        const std::string notSet = Quoted(kDumpPlaceholder) + " (nicht gesetzt)";
        const std::string named = Named(key) + ": Wert " + Quoted(asWritten);
        // ReadValue tells only that the range was refused, so the rule is applied again for its
        // reason: 2 means the start is not below the end.
        if (!understood && ApplyDumpRule(upper).Result == 2) {
            Add(TFindingCode::DumpBackwards, Label(key),
                named +
                    ": Der Start-Offset ist nicht kleiner als der End-Offset, "
                    "gelesen wird " +
                    notSet);
        } else if (!understood) {
            Add(TFindingCode::BadDumpRange, Label(key),
                named +
                    " ist kein Bereich SEGMENT,START-ENDE aus je bis zu 4 "
                    "Hex-Stellen und wird als " +
                    notSet + " gelesen");
        } else if (readAs == kDumpPlaceholder) {
            if (upper != kDumpPlaceholder) {
                Add(TFindingCode::DumpNotSet, Label(key),
                    named + " wird als " + notSet + " gelesen");
            }
        } else if (!PartsFit(upper)) {
            Add(TFindingCode::DumpCut, Label(key),
                named + " wird als " + Quoted(readAs) + " gelesen");
        }
    }

    // A valid range is read as written, up to leading zeros and letter case,
    // unless a part longer than four digits loses its end.
    static bool PartsFit(std::string_view range) {
        // Needs a valid range, with both comma and hyphen. In "40,0-FFFFF" the comma is at 2 and
        // the hyphen at 4, so the parts have 2, 1 and 5 digits and the last one does not fit;
        // "0040,0000-00FF" has 4, 4 and 4.
        const size_t comma = range.find(',');
        const size_t hyphen = range.find('-');
        return comma <= 4 && hyphen - comma - 1 <= 4 && range.size() - hyphen - 1 <= 4;
    }

    // Finds the likeliest reason why no key matched. The check for a full list comes first to save
    // the search for a similar key, which would otherwise run for every damaged line of a huge
    // file.
    void Unknown(std::string_view line) {
        if (Full()) {
            Add(TFindingCode::UnknownKey, std::nullopt, {});  // counted only: not what was meant
            return;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Add(TFindingCode::NotAKeyLine, std::nullopt,
                "Die Zeile ist weder leer noch Kommentar noch Schlüsselzeile und wird übergangen");
            return;
        }
        const std::string_view name = line.substr(0, equals);
        // For a name of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, which
        // leaves an empty name.
        const std::string_view trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
        const TKeyMatch match = FindKeyCp437(trimmed);
        // An index here means that FindKeyCp437 knows a name the matcher did not take. Blanks at
        // the end are tested first; without them the difference is put down to the padding.
        if (match.Index && trimmed.size() != name.size()) {
            Add(TFindingCode::BlankBeforeEquals, Label(*match.Index),
                Named(*match.Index) + ": Leerzeichen vor „=“, die Zeile wird übergangen");
        } else if (match.Index) {
            // The reader compares the key with its padding dots.
            Add(TFindingCode::KeyPadding, Label(*match.Index),
                Named(*match.Index) + " steht als " + Quoted(name) + " statt " +
                    Quoted(IniKeyLines()[*match.Index].Text.AsWritten()) +
                    ", die Zeile wird übergangen");
        } else if (!match.Nearest.empty()) {
            Add(TFindingCode::UnknownKey, std::nullopt,
                "Unbekannter Schlüssel " + Quoted(name) + " (gemeint: " + kOpen + match.Nearest +
                    kClose + "?), die Zeile wird übergangen");
        } else {
            Add(TFindingCode::UnknownKey, std::nullopt,
                "Unbekannter Schlüssel " + Quoted(name) + ", die Zeile wird übergangen");
        }
    }

    void Duplicates() {
        for (size_t key = 0; key < seen_.size(); ++key) {
            const TKeySeen& seen = seen_[key];
            if (seen.Lines.size() < 2) {
                continue;
            }
            std::string lines;
            // The list of lines is built once per key and shared by its findings. Twelve lines
            // give the first ten numbers and "und 2 weitere".
            for (size_t i = 0; i < seen.Lines.size() && i < kDuplicateLinesNamedMax; ++i) {
                lines += (lines.empty() ? "" : ", ") + std::to_string(seen.Lines[i]);
            }
            if (seen.Lines.size() > kDuplicateLinesNamedMax) {
                lines += " und " + std::to_string(seen.Lines.size() - kDuplicateLinesNamedMax) +
                         " weitere";
            }
            const std::string counts = seen.Counting == 0
                                           ? "keine davon wird gelesen"
                                           : "es gilt Zeile " + std::to_string(seen.Counting);
            for (size_t i = 0; i < seen.Lines.size(); ++i) {
                const unsigned line = seen.Lines[i];
                // The same line can name a key once only; the line that
                // counts needs no word, without one the first does not.
                if (line == seen.Counting || (seen.Counting == 0 && i == 0)) {
                    continue;
                }
                // Puts the finding on the earlier line through number_, which End sets back to 0
                // before it adds those for the whole file.
                number_ = line;
                if (Full()) {
                    Add(TFindingCode::DuplicateKey, std::nullopt, {});
                    // Goes on instead of stopping, so that unlisted_ counts the remaining
                    // duplicates too.
                    continue;
                }
                Add(TFindingCode::DuplicateKey, Label(key),
                    Named(key) + " steht mehrfach (Zeilen " + lines + "), " + counts);
            }
        }
    }

    // Reports keys that no line names, in the order of IniKeyLines(). When there is no key line at
    // all, a single finding stands for the whole list.
    void Missing() {
        const bool none = std::all_of(seen_.begin(), seen_.end(),
                                      [](const TKeySeen& seen) { return seen.Lines.empty(); });
        const std::string cleared = otherVersion_ ? "Standardwert" : "gelöschten Wert";
        if (none) {
            Add(TFindingCode::NoKeyLines, std::nullopt,
                "Die Datei enthält keine Schlüsselzeile; jede Einstellung wird mit "
                "ihrem " +
                    cleared + " gelesen");
            return;
        }
        for (size_t key = 0; key < seen_.size(); ++key) {
            if (seen_[key].Lines.empty()) {
                Add(TFindingCode::MissingKey, Label(key),
                    Named(key) + " fehlt, gelesen wird " + ReadAs(key));
            }
        }
    }

    const TSettings& read_;  // the record after the whole file
    TSettings soFar_;        // what the lines read so far set
    TWritten written_;
    // The lines were read over the defaults, not over a cleared record.
    bool otherVersion_;
    // Also report lines without a fault that the next save would change or drop.
    bool all_;
    // One entry per key, with the same index as IniKeyLines(); the size is fixed by the
    // constructor.
    std::vector<TKeySeen> seen_;
    TKeyLineMatcher matcher_;
    std::vector<TIniFinding> findings_;
    // The line Add gives to a finding; 0 stands for the whole file.
    unsigned number_ = 0;
    // Findings of the current line, set back by Line; the remarks about the next save are made
    // only while it is 0.
    unsigned lineFindings_ = 0;
    size_t unlisted_ = 0;  // findings past kFindingsListedMax
    bool headerSeen_ = false;
};

// Scripts match on these names: a name, once given, never changes.
constexpr std::array kFindingCodeNames = {
    TFindingCodeName{TFindingCode::EmptyFile, "empty-file"},
    TFindingCodeName{TFindingCode::NoKeyLines, "no-key-lines"},
    TFindingCodeName{TFindingCode::MissingKey, "missing-key"},
    TFindingCodeName{TFindingCode::DuplicateKey, "duplicate-key"},
    TFindingCodeName{TFindingCode::UnknownKey, "unknown-key"},
    TFindingCodeName{TFindingCode::NotAKeyLine, "not-a-key-line"},
    TFindingCodeName{TFindingCode::BlankBeforeEquals, "blank-before-equals"},
    TFindingCodeName{TFindingCode::KeyPadding, "key-padding"},
    TFindingCodeName{TFindingCode::IndentedKey, "indented-key"},
    TFindingCodeName{TFindingCode::BadYesNo, "bad-yes-no"},
    TFindingCodeName{TFindingCode::BadScreenMode, "bad-screen-mode"},
    TFindingCodeName{TFindingCode::FileNameCut, "file-name-cut"},
    TFindingCodeName{TFindingCode::EmptyAddress, "empty-address"},
    TFindingCodeName{TFindingCode::BadAddress, "bad-address"},
    TFindingCodeName{TFindingCode::AddressNotSet, "address-not-set"},
    TFindingCodeName{TFindingCode::BadDumpRange, "bad-dump-range"},
    TFindingCodeName{TFindingCode::DumpBackwards, "dump-backwards"},
    TFindingCodeName{TFindingCode::DumpNotSet, "dump-not-set"},
    TFindingCodeName{TFindingCode::DumpCut, "dump-cut"},
    TFindingCodeName{TFindingCode::ControlByte, "control-byte"},
    TFindingCodeName{TFindingCode::CtrlZ, "ctrl-z"},
    TFindingCodeName{TFindingCode::OtherVersion, "other-version"},
    TFindingCodeName{TFindingCode::Utf8File, "utf8-file"},
    TFindingCodeName{TFindingCode::HeaderRewritten, "header-rewritten"},
    TFindingCodeName{TFindingCode::LineRewritten, "line-rewritten"},
    TFindingCodeName{TFindingCode::LineDropped, "line-dropped"},
    TFindingCodeName{TFindingCode::MoreFindings, "more-findings"},
};

// FindingCodeName uses the code as an index into the table, so an entry missing or out of place
// would give a wrong name. A new code must go into the enum and the table at the same position.
static_assert(ListsEveryCodeInOrder(kFindingCodeNames, TFindingCode::MoreFindings),
              "kFindingCodeNames must list every TFindingCode in its order");

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const TFindingCodeName> FindingCodeNames() {
    return kFindingCodeNames;
}

// There is no range check: `code` must be one of the enum's named values.
std::string_view FindingCodeName(TFindingCode code) {
    return kFindingCodeNames[static_cast<size_t>(code)].Name;
}

// An empty file gets its one finding before anything is read; otherwise each key would be told as
// missing too. `all` makes no difference there.
std::vector<TIniFinding> CheckIniBytes(std::string_view bytes, bool all) {
    if (bytes.empty()) {
        return {{std::nullopt, std::nullopt,
                 "Die Datei ist leer; jede Einstellung wird mit ihrem gelöschten Wert gelesen",
                 TFindingCode::EmptyFile}};
    }
    // What the editor holds after loading the file: the values the
    // findings name as read.
    TSettings read;
    TTakingUi ui;
    // Must come before the checker is made: its constructor formats the finished record and takes
    // the version flag that this call sets in `ui`.
    ReadIniBytes(ui, read, bytes, "");

    TChecker checker(read, ui.OtherVersion, all);
    TIniLineReader lines(bytes);
    std::string_view line;
    unsigned number = 0;
    while (lines.Next(line)) {
        // Numbers start at 1, which Line relies on to look for the UTF-8 mark. LastLineCut speaks
        // of the line just fetched, so it has to be asked before the next call of Next.
        checker.Line(++number, line, lines.LastLineCut());
    }
    checker.End(bytes, number, ui.Utf8);
    return checker.Take();
}
