#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/bundles/Asset.h"

namespace Varko::Framework::Localization {

/// Hashes a text id as its characters, so a table is searched by a view without a copy of it.
struct TextIdHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
};

/// A text -> text map stored as two parallel arrays (`keys`, `values`).
class StringStringDictionary {
public:
    std::vector<std::string> keys;
    std::vector<std::string> values;

    /// Before saving: both arrays become exactly the map's pairs.
    void OnBeforeSerialize();
    /// After loading: with both arrays of one length, the map is refilled pair by pair (a later
    /// duplicate replaces an earlier one); otherwise the map stays as it was.
    void OnAfterDeserialize();

    std::unordered_map<std::string, std::string, TextIdHash, std::equal_to<>> map;
};

/// One string table ("$type": "StringContainer", field `items` with `keys` and `values`).
class StringContainer : public Bundles::Asset {
public:
    StringStringDictionary items;

    [[nodiscard]] bool ContainsId(std::string_view id) const;
    /// Copies the text of an id into `text` (which keeps its storage); false for an unknown id.
    [[nodiscard]] bool TryGetText(std::string_view id, std::string& text) const;
    /// The text of an id, or the empty text.
    [[nodiscard]] std::string GetText(std::string_view id) const;
    [[nodiscard]] std::string operator[](std::string_view id) const { return GetText(id); }
    /// Replaces the text of an existing id; false and no change for a new id.
    bool SetText(std::string_view id, std::string text);
    /// Adds a new id; throws std::invalid_argument when the id exists.
    void Add(std::string_view id, std::string text);
    bool Remove(std::string_view id);
    void Clear();
    [[nodiscard]] std::size_t Count() const { return items.map.size(); }
    /// The ids, in no particular order.
    [[nodiscard]] std::vector<std::string> Ids() const;

    [[nodiscard]] static const Bundles::AssetType& Type();
    [[nodiscard]] static std::shared_ptr<StringContainer> FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Framework::Localization
