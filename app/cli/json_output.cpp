// SPDX-License-Identifier: MIT
#include "app/cli/json_output.h"

#include <nlohmann/json.hpp>

namespace {

using TJson = nlohmann::ordered_json;

// The ordered JSON type prints keys in the order they are inserted, so "file" has to be set here,
// before a caller adds its own.
TJson Object(std::string_view file) {
    TJson object = TJson::object();
    object["file"] = file;
    return object;
}

TJson ChangesArray(const std::vector<TValueChange>& changes) {
    // Made an array explicitly, so that no changes print as [] and not as null.
    TJson array = TJson::array();
    for (const TValueChange& c : changes) {
        array.push_back({{"key", c.Key}, {"old", c.Old}, {"new", c.New}});
    }
    return array;
}

// Indented, for people reading along. A path need not be UTF-8; its other
// bytes show as U+FFFD.
std::string Text(const TJson& json) {
    return json.dump(2, ' ', false, TJson::error_handler_t::replace) + '\n';
}

}  // namespace

std::string ValuesJson(std::string_view file, const std::vector<std::string>& keys,
                       const std::vector<std::string>& values) {
    TJson object = Object(file);
    // The reference points into the object's storage: adding another key to the object while it is
    // in use could leave it dangling.
    TJson& named = object["values"] = TJson::object();
    // Stops at the shorter list: three keys with two values give two pairs.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        named[keys[i]] = values[i];
    }
    return Text(object);
}

std::string ChangesJson(std::string_view file, const std::vector<TValueChange>& changes) {
    TJson object = Object(file);
    object["changes"] = ChangesArray(changes);
    return Text(object);
}

std::string SetResultJson(std::string_view file, const std::vector<TValueChange>& changes,
                          bool written, const std::optional<std::string>& target) {
    TJson object = Object(file);
    object["changes"] = ChangesArray(changes);
    object["written"] = written;
    // Without a target the key is left out, not set to null.
    if (target) {
        object["target"] = *target;
    }
    return Text(object);
}

std::string FindingsJson(std::string_view file, const std::vector<TIniFinding>& findings) {
    TJson object = Object(file);
    TJson& array = object["findings"] = TJson::array();
    for (const TIniFinding& f : findings) {
        // Both branches are wrapped in TJson because a conditional needs one common type.
        array.push_back({{"code", FindingCodeName(f.Code)},
                         {"line", f.Line ? TJson(*f.Line) : TJson(nullptr)},
                         {"key", f.Key ? TJson(*f.Key) : TJson(nullptr)},
                         {"text", f.Text}});
    }
    return Text(object);
}

std::string ErrorJson(const std::optional<std::string>& file, std::string_view code,
                      std::string_view text) {
    TJson object = TJson::object();
    object["file"] = file ? TJson(*file) : TJson(nullptr);
    object["error"] = {{"code", code}, {"text", text}};
    return Text(object);
}
