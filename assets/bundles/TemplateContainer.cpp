/*
 * Loads the template, sprite and colour tables from JSON. `ReadRows` does the shared work of
 * creating rows and reading ids, and each `FromJson` passes it a reader for its own column.
 * Templates stay as paths looked up on request, whereas sprites are resolved during loading.
 */
#include "assets/bundles/TemplateContainer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>


namespace Varko::Framework::Bundles {

namespace {

// Calls `read` for each row object; a null or non-object row is kept as a missing row.
template <typename Table, typename Read>
std::shared_ptr<Table> ReadRows(const nlohmann::json& json, Read read) {
    if (!json.is_object()) throw std::invalid_argument("table is not an object");
    auto table = std::make_shared<Table>();
    // Absent or non-array "items" yields an empty table, not an error.
    if (const auto items = json.find("items"); items != json.end() && items->is_array()) {
        for (const auto& row : *items) {
            if (!row.is_object()) {
                // The null keeps later rows at their stored positions: in [a, null, b], b stays at
                // position 2.
                table->items.push_back(nullptr);
                continue;
            }
            auto data = std::make_shared<typename Table::Row>();
            data->id = row.value("id", std::string());
            read(row, *data);
            table->items.push_back(std::move(data));
        }
    }
    // Must follow the loop: this callback builds the index from the row ids, so rows added earlier
    // than their ids would be keyed wrongly.
    table->OnAfterDeserialize();
    return table;
}

}  // namespace

Engine::GameObject* TemplateData::Template() const {
    return TemplateOrNull(templatePath);
}

const AssetType& TemplateContainer::Type() {
    static const AssetType type{"TemplateContainer", &LoadJsonAsset<TemplateContainer>};
    return type;
}

std::shared_ptr<TemplateContainer> TemplateContainer::FromJson(const nlohmann::json& json, AssetLoadContext&) {
    return ReadRows<TemplateContainer>(json, [](const nlohmann::json& row, TemplateData& data) {
        data.templatePath = row.value("template", std::string());
    });
}

const AssetType& SpriteContainer::Type() {
    static const AssetType type{"SpriteContainer", &LoadJsonAsset<SpriteContainer>};
    return type;
}

std::shared_ptr<SpriteContainer> SpriteContainer::FromJson(const nlohmann::json& json, AssetLoadContext& context) {
    return ReadRows<SpriteContainer>(json, [&context](const nlohmann::json& row, SpriteData& data) {
        const std::string path = row.value("sprite", std::string());
        // An empty path, or an asset that is not a `Sprite`, leaves the sprite null; the row
        // itself remains and is still found by id.
        if (!path.empty()) data.sprite = std::dynamic_pointer_cast<Sprite>(context.Resolve(path, Sprite::Type()));
    });
}

const AssetType& ColorContainer::Type() {
    static const AssetType type{"ColorContainer", &LoadJsonAsset<ColorContainer>};
    return type;
}

std::shared_ptr<ColorContainer> ColorContainer::FromJson(const nlohmann::json& json, AssetLoadContext&) {
    return ReadRows<ColorContainer>(json, [](const nlohmann::json& row, ColorData& data) {
        const auto color = row.find("color");
        if (color == row.end() || !color->is_array()) return;
        for (std::size_t i = 0; i < 4 && i < color->size(); ++i) {
            // Components that are missing or not numbers keep their default of 1: [0.2, null, 0.5]
            // gives 0.2, 1, 0.5, 1. Entries past the fourth are ignored.
            if ((*color)[i].is_number()) data.color[i] = (*color)[i].get<float>();
        }
    });
}

}  // namespace Varko::Framework::Bundles
