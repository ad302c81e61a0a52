// SPDX-License-Identifier: MIT
#include "app/cli/settings_input.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "app/cli/ini_access.h"
#include "config/ini_layout.h"
#include "config/key_names.h"
#include "config/value_codec.h"
#include "text/shown_input.h"
#include "text/utf8.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string Quoted(std::string_view text) {
    return "\u201E" + std::string(text) + "\u201C";
}

std::string At(std::string_view name, size_t line) {
    return std::string(name) + ":" + std::to_string(line);
}

std::string WithOrigin(const std::string& origin, const std::string& text) {
    return origin.empty() ? text : origin + ": " + text;
}

// The keys a source has named so far, each with the spelling and line that
// named it first: the same key twice, in whatever spelling, is a mistake
// that "the last one wins" would hide.
class TKeysNamed {
  public:
    explicit TKeysNamed(std::string origin) : origin_(std::move(origin)) {}

    // The problem with naming key `index` as `spelling` on `line` (0: no
    // lines), if it was named before.
    std::optional<std::string> Named(size_t index, std::string_view spelling, size_t line) {
        const auto [at, fresh] = first_.try_emplace(index, std::string(spelling), line);
        if (fresh) {
            return std::nullopt;
        }
        const auto& [firstSpelling, firstLine] = at->second;
        return WithOrigin(line == 0 ? origin_ : At(origin_, line),
                          Quoted(ShownInput(spelling)) + " nennt denselben Schlüssel wie " +
                              Quoted(ShownInput(firstSpelling)) +
                              (firstLine == 0 ? std::string(" davor")
                                              : " in Zeile " + std::to_string(firstLine)));
    }

  private:
    std::string origin_;
    std::unordered_map<size_t, std::pair<std::string, size_t>> first_;
};

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8SequenceLength(text, i);
        // A length of 1 is right only for ASCII, so a byte from 0x80 up with that length begins no
        // valid sequence. The "ä" of code page 437, 0x84, standing alone is such a byte.
        if (n == 1 && static_cast<unsigned char>(text[i]) >= 0x80) {
            return false;
        }
        i += n;
    }
    return true;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The first line that holds anything, for telling the forms apart.
std::string_view FirstLine(std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // In a file with CRLF line ends an empty line still holds its "\r", which IsBlank does not
        // count as blank.
        if (!IsBlank(line) && line != "\r") {
            return line;
        }
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
    }
    return {};
}

// One "KEY=VALUE" into `input`, or its problem; the same rules for a line of
// a file and a word of the command line.
void AddPair(std::string_view pair, const std::string& origin, size_t line, TKeysNamed& named,
             TSettingsInput& input) {
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
        input.Problems.push_back(
            {TTroubleCode::BadInput,
             WithOrigin(origin, Quoted(ShownInput(pair)) + " ist kein Paar SCHLÜSSEL=WERT")});
        return;
    }
    const std::string_view key = pair.substr(0, equals);
    const TKeyMatch match = FindKey(key);
    if (!match.Index) {
        input.Problems.push_back(
            {TTroubleCode::UnknownKey, WithOrigin(origin, UnknownKeyText(key, match))});
        return;
    }
    if (std::optional<std::string> twice = named.Named(*match.Index, key, line)) {
        input.Problems.push_back({TTroubleCode::BadInput, std::move(*twice)});
        return;
    }
    input.Values.push_back(
        {origin, *match.Index, TInputType::Text, std::string(pair.substr(equals + 1)), false});
}

void ParseLines(std::string_view bytes, std::string_view name, TSettingsInput& input) {
    TKeysNamed named{std::string(name)};
    size_t number = 0;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++number;
        // Saved by an editor on another system.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (IsBlank(line) || line.starts_with(';') || line.starts_with('#')) {
            continue;
        }
        if (!IsUtf8(line)) {
            // Most likely a ZENTROVA.INI whose header line was cut off.
            input.Problems.push_back({TTroubleCode::BadInput,
                                      At(name, number) +
                                          ": keine UTF-8-Zeile (eine ZENTROVA.INI wird an ihrer "
                                          "Kopfzeile erkannt)"});
            continue;
        }
        AddPair(line, At(name, number), number, named, input);
    }
}

// ParseJson calls this for strings and booleans too, which end in the default branch, but it then
// replaces their text.
std::string JsonTypeName(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
        case nlohmann::ordered_json::value_t::number_float:
            return "eine Zahl";
        case nlohmann::ordered_json::value_t::null:
            return "kein Wert";
        case nlohmann::ordered_json::value_t::array:
            return "eine Liste";
        case nlohmann::ordered_json::value_t::object:
            return "ein Objekt";
        default:
            return "kein Text";
    }
}

// Deeper than any JSON of settings is (an object of texts): the depth of
// the rest is only a way to make the parser, the values and their messages
// recurse until the stack is gone.
constexpr int kJsonDepthMax = 32;

struct TJsonTooDeep {};

// Where the parser stopped, as a line and column a user finds.
std::string JsonSyntaxProblem(std::string_view bytes, std::string_view name, size_t byte) {
    const size_t at = std::min<size_t>(byte > 0 ? byte - 1 : 0, bytes.size());
    const std::string_view before = bytes.substr(0, at);
    const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const size_t lineStart = before.rfind('\n');
    const size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return At(name, line) + ": kein gültiges JSON (Spalte " + std::to_string(column) + ")";
}

void ParseJson(std::string_view bytes, std::string_view name, TSettingsInput& input) {
    using TJson = nlohmann::ordered_json;
    const std::string origin(name);
    // The object keeps the last of two equal keys; the keys are seen here
    // as they come, each spelling of a key once: those of the object itself,
    // and those of its "values" for the form of show --json.
    TKeysNamed namedAtTop{origin};
    TKeysNamed namedInValues{origin};
    std::vector<std::string> twiceAtTop;
    std::vector<std::string> twiceInValues;
    std::string topKey;
    const auto watch = [&](int depth, TJson::parse_event_t event, TJson& parsed) {
        if (depth > kJsonDepthMax) {
            throw TJsonTooDeep{};
        }
        if (event != TJson::parse_event_t::key || depth > 2 || (depth == 2 && topKey != "values")) {
            return true;
        }
        const std::string& key = parsed.get_ref<const std::string&>();
        if (depth == 1) {
            topKey = key;
        }
        if (const TKeyMatch match = FindKey(key); match.Index) {
            TKeysNamed& named = depth == 1 ? namedAtTop : namedInValues;
            if (std::optional<std::string> twice = named.Named(*match.Index, key, 0)) {
                (depth == 1 ? twiceAtTop : twiceInValues).push_back(std::move(*twice));
            }
        }
        return true;
    };
    TJson object;
    try {
        object = TJson::parse(bytes, watch);
    } catch (const TJsonTooDeep&) {
        input.Problems.push_back({TTroubleCode::BadInput,
                                  origin + ": JSON ist tiefer als " +
                                      std::to_string(kJsonDepthMax) +
                                      " Ebenen verschachtelt, keine Einstellungen"});
        return;
    } catch (const TJson::parse_error& e) {
        input.Problems.push_back({TTroubleCode::BadInput, JsonSyntaxProblem(bytes, name, e.byte)});
        return;
    } catch (const TJson::out_of_range&) {
        // 1e999: a number no double holds.
        input.Problems.push_back(
            {TTroubleCode::BadInput,
             origin + ": JSON enthält eine Zahl außerhalb des darstellbaren Bereichs"});
        return;
    } catch (const TJson::exception&) {
        input.Problems.push_back({TTroubleCode::BadInput, origin + ": kein gültiges JSON"});
        return;
    }
    if (!object.is_object()) {
        input.Problems.push_back(
            {TTroubleCode::BadInput,
             origin + ": JSON ist kein Objekt {\"SCHLÜSSEL\": \"WERT\", ...}"});
        return;
    }
    // The output of show --json or get --json: its values; its "file" is
    // where they came from, no key.
    std::vector<std::string>* twice = &twiceAtTop;
    if (const auto values = object.find("values"); values != object.end() && values->is_object()) {
        object = nlohmann::ordered_json(*values);
        twice = &twiceInValues;
    }
    if (!twice->empty()) {
        // A key given twice: which of the two was meant is not known.
        for (std::string& text : *twice) {
            input.Problems.push_back({TTroubleCode::BadInput, std::move(text)});
        }
        return;
    }
    for (const auto& [key, value] : object.items()) {
        const TKeyMatch match = FindKey(key);
        if (!match.Index) {
            input.Problems.push_back(
                {TTroubleCode::UnknownKey, WithOrigin(origin, UnknownKeyText(key, match))});
            continue;
        }
        TInputValue v{origin, *match.Index, TInputType::Other,
                      ShownInput(value.dump(-1, ' ', false, TJson::error_handler_t::replace), 40) +
                          " (" + JsonTypeName(value) + ")",
                      false};
        if (value.is_string()) {
            v.Type = TInputType::Text;
            v.Text = value.get<std::string>();
        } else if (value.is_boolean()) {
            v.Type = TInputType::Bool;
            v.Yes = value.get<bool>();
            v.Text = v.Yes ? "true" : "false";
        }
        input.Values.push_back(std::move(v));
    }
}

void ReadIni(std::string_view bytes, std::string_view name, TSettingsInput& input) {
    TReadOutcome outcome = ReadIniBytesForCli(bytes, name);
    for (const TReadProblem& problem : outcome.Problems) {
        if (problem.Notice) {
            continue;
        }
        std::string text = FormatProblem(std::string(name), problem);
        if (outcome.Loaded) {
            input.Warnings.push_back(std::move(text));
        } else {
            input.Problems.push_back({TTroubleCode::BadInput, std::move(text)});
        }
    }
    if (outcome.Loaded) {
        input.Record = std::move(outcome.Record);
    }
}

}  // namespace

TSettingsInput ParseSettingsInput(std::string_view bytes, std::string_view name) {
    TSettingsInput input;
    // The mark may stand anywhere in the first line that is not blank, so a byte-order mark before
    // it does not matter. This has to be settled before the other forms, as the reader gets the
    // bytes untouched.
    if (FirstLine(bytes).find(kHeaderMark) != std::string_view::npos) {
        ReadIni(bytes, name, input);  // the reader takes the byte-order mark itself
        return input;
    }
    // Left in place, the mark would hide a "{" behind it or become part of the first key.
    if (bytes.starts_with(kBom)) {
        bytes.remove_prefix(kBom.size());
    }
    // One "{" decides for JSON, so a broken object gets the JSON message with line and column, not
    // a complaint about each line. Empty or blank input goes to ParseLines and gives neither
    // values nor problems.
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && bytes[first] == '{') {
        ParseJson(bytes, name, input);
    } else {
        ParseLines(bytes, name, input);
    }
    return input;
}

TSettingsInput ParsePairs(const std::vector<std::string>& pairs) {
    TSettingsInput input;
    TKeysNamed named{""};
    for (const std::string& pair : pairs) {
        AddPair(pair, "", 0, named, input);
    }
    return input;
}

std::optional<std::string> ApplyInputValue(const TInputValue& value, TSettings& s) {
    const TIniLine& line = IniKeyLines()[value.KeyIndex];
    const std::string label = KeyLabel(line);
    switch (value.Type) {
        case TInputType::Text:
            if (const std::optional<std::string> rule = SetValue(line, value.Text, s)) {
                return label + ": " + Quoted(ShownInput(value.Text)) + " abgelehnt: " + *rule;
            }
            return std::nullopt;
        case TInputType::Bool:
            if (line.Kind == TLineKind::YesNo) {
                const std::optional<std::string> rule =
                    SetValue(line, value.Yes ? "Ja" : "Nein", s);
                return rule ? std::optional<std::string>(label + ": " + *rule) : std::nullopt;
            }
            return label + ": " + value.Text +
                   " abgelehnt: true und false nur bei Schlüsseln mit Ja oder Nein, sonst den "
                   "Wert als Text in Anführungszeichen angeben";
        case TInputType::Other:
            break;
    }
    // A YAML or JSON number would lose what was meant: 0x3f8 arrives as 1016,
    // 0370 as 248, and an empty YAML value as null.
    return label + ": " + value.Text +
           " abgelehnt: den Wert als Text in Anführungszeichen angeben (\"\" für leer)";
}
