// SPDX-License-Identifier: MIT
#include "app/cli/json_output.h"

#include <nlohmann/json.hpp>

namespace {

using TJson = nlohmann::ordered_json;

TJson ChangesArray(const std::vector<TValueChange>& changes) {
    TJson array = TJson::array();
    for (const TValueChange& c : changes) {
        array.push_back({{"key", c.Key}, {"old", c.Old}, {"new", c.New}});
    }
    return array;
}

// Indented as show --json, for people reading along. A path need not be
// UTF-8; its other bytes show as U+FFFD.
std::string Text(const TJson& json) {
    return json.dump(2, ' ', false, TJson::error_handler_t::replace) + '\n';
}

}  // namespace

std::string ValuesJson(const std::vector<std::string>& keys,
                       const std::vector<std::string>& values) {
    TJson object = TJson::object();
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        object[keys[i]] = values[i];
    }
    return Text(object);
}

std::string ChangesJson(const std::vector<TValueChange>& changes) {
    return Text(ChangesArray(changes));
}

std::string SetResultJson(const std::vector<TValueChange>& changes, bool written,
                          const std::optional<std::string>& target) {
    TJson object = TJson::object();
    object["changes"] = ChangesArray(changes);
    object["written"] = written;
    if (target) {
        object["target"] = *target;
    }
    return Text(object);
}

std::string FindingsJson(const std::string& path, const std::vector<TIniFinding>& findings) {
    TJson array = TJson::array();
    for (const TIniFinding& f : findings) {
        array.push_back({{"file", path},
                         {"line", f.Line ? TJson(*f.Line) : TJson(nullptr)},
                         {"key", f.Key ? TJson(*f.Key) : TJson(nullptr)},
                         {"text", f.Text}});
    }
    return Text(array);
}
