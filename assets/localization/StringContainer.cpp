/*
 * Keeps a text table in an unordered map and converts it to and from two parallel arrays, the form
 * in which the JSON carries it. Lookups and edits touch only the map, so after an edit the arrays
 * are out of date until OnBeforeSerialize copies the map back into them. Loading runs the other
 * way: FromJson fills the arrays, then OnAfterDeserialize builds the map from them.
 */
#include "assets/localization/StringContainer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Framework::Localization {

void StringStringDictionary::OnBeforeSerialize() {
    if (keys.size() != map.size()) keys = std::vector<std::string>(map.size());
    if (values.size() != map.size()) values = std::vector<std::string>(map.size());
    // The map has no fixed order, so a key and its value are written in the same pass at the same
    // index; that shared index is all that pairs them.
    std::size_t i = 0;
    for (const auto& [key, value] : map) {
        keys[i] = key;
        values[i] = value;
        ++i;
    }
}

void StringStringDictionary::OnAfterDeserialize() {
    if (keys.size() != values.size()) return;
    map.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) map[keys[i]] = values[i];
}

bool StringContainer::ContainsId(std::string_view id) const { return items.map.contains(id); }

// On a miss `text` is left untouched, so a caller that reuses a buffer must check the result.
bool StringContainer::TryGetText(std::string_view id, std::string& text) const {
    const auto it = items.map.find(id);
    if (it == items.map.end()) return false;
    text = it->second;
    return true;
}

std::string StringContainer::GetText(std::string_view id) const {
    std::string text;
    return TryGetText(id, text) ? text : std::string();
}

bool StringContainer::SetText(std::string_view id, std::string text) {
    const auto it = items.map.find(id);
    if (it == items.map.end()) return false;
    it->second = std::move(text);
    return true;
}

void StringContainer::Add(std::string_view id, std::string text) {
    if (!items.map.emplace(std::string(id), std::move(text)).second) {
        throw std::invalid_argument("StringContainer: id already present: " + std::string(id));
    }
}

bool StringContainer::Remove(std::string_view id) {
    const auto it = items.map.find(id);
    if (it == items.map.end()) return false;
    // Erasing through the iterator already found avoids a second lookup.
    items.map.erase(it);
    return true;
}

void StringContainer::Clear() { items.map.clear(); }

std::vector<std::string> StringContainer::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(items.map.size());
    for (const auto& entry : items.map) ids.push_back(entry.first);
    return ids;
}

const Bundles::AssetType& StringContainer::Type() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later callers.
    static const Bundles::AssetType type{"StringContainer", &Bundles::LoadJsonAsset<StringContainer>};
    return type;
}

std::shared_ptr<StringContainer> StringContainer::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext&) {
    if (!json.is_object()) throw std::invalid_argument("StringContainer: not an object");
    auto table = std::make_shared<StringContainer>();
    const auto items = json.find("items");
    if (items != json.end() && items->is_object()) {
        auto readArray = [&](const char* key, std::vector<std::string>& out) {
            const auto array = items->find(key);
            if (array == items->end() || !array->is_array()) return false;
            // An entry that is not a string still takes a slot, as an empty text, so later indexes
            // stay aligned: ["a", 5, "c"] is read as "a", "", "c".
            for (const auto& value : *array) out.push_back(value.is_string() ? value.get<std::string>() : std::string());
            return true;
        };
        // A missing array leaves the table empty, like two arrays of different lengths.
        const bool hasKeys = readArray("keys", table->items.keys);
        const bool hasValues = readArray("values", table->items.values);
        if (hasKeys && hasValues) table->items.OnAfterDeserialize();
    }
    return table;
}

}  // namespace Varko::Framework::Localization
