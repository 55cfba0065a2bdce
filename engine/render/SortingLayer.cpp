/*
 * Keeps one process-wide vector of named layers in which the index is the drawing position and the
 * id is a separate, lasting key. Every method reaches it through `TheTable()`, which builds it on
 * first use, and lookups are linear scans.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace Engine {
namespace {

struct Table {
    std::vector<SortingLayer::Layer> layers{{0, "Default"}};
    int nextId = 1;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    Table& table = TheTable();
    // `nextId` is not rewound, so a name listed again in a later call gets a new id and ids held
    // from before stop matching.
    table.layers.clear();
    const bool listsDefault = std::find(names.begin(), names.end(), "Default") != names.end();
    if (!listsDefault) table.layers.push_back({0, "Default"});
    for (const auto& name : names) {
        if (name.empty()) continue;
        const bool known = std::any_of(table.layers.begin(), table.layers.end(),
                                       [&](const Layer& layer) { return layer.name == name; });
        if (known) continue;
        // From a fresh table, {"UI", "Default", "UI"} gives UI id 1 at position 0 and Default id 0
        // at position 1; the repeat is skipped.
        table.layers.push_back({name == "Default" ? 0 : table.nextId++, name});
    }
}

int SortingLayer::Add(std::string name) {
    Table& table = TheTable();
    for (const auto& layer : table.layers) {
        if (layer.name == name) return layer.id;
    }
    const int id = table.nextId++;
    table.layers.push_back({id, std::move(name)});
    return id;
}

void SortingLayer::Reset() {
    Table& table = TheTable();
    table.layers = {{0, "Default"}};
}

// The reference is to the live table, so a later change can invalidate iterators and element
// references taken from it.
const std::vector<SortingLayer::Layer>& SortingLayer::Layers() { return TheTable().layers; }

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& layer : TheTable().layers) {
        if (layer.name == name) return layer.id;
    }
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& layer : TheTable().layers) {
        if (layer.id == id) return layer.name;
    }
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = TheTable().layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return static_cast<int>(i);
    }
    return 0;
}

bool SortingLayer::IsValid(int id) {
    const auto& layers = TheTable().layers;
    return std::any_of(layers.begin(), layers.end(), [id](const Layer& layer) { return layer.id == id; });
}

}  // namespace Engine
