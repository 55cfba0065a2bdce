#pragma once
// The project's table of sorting layers: named layers in drawing order, each with a stable id.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Sorting layers, drawn in table order (a later layer draws over an earlier one). "Default" always
/// exists with id 0. Ids are distinct and never reused while the table lives; the value of a layer
/// is its position in the table. Project data sets the table at start-up (`SetLayers`).
/// Threads: main thread only.
class SortingLayer final {
public:
    struct Layer {
        int id = 0;
        std::string name;
    };

    /// Replaces the table by "Default" (kept at its place when listed, else first) and the named
    /// layers in order; ids are given in order of appearance.
    static void SetLayers(const std::vector<std::string>& names);
    /// Appends a layer (or answers the id of the existing one of that name).
    static int Add(std::string name);
    /// Only "Default".
    static void Reset();

    [[nodiscard]] static const std::vector<Layer>& Layers();
    /// The id of a layer name; 0 ("Default") for an unknown name, as renderers treat it.
    [[nodiscard]] static int NameToID(std::string_view name);
    /// The name of an id; empty for an unknown id.
    [[nodiscard]] static std::string IDToName(int id);
    /// Drawing position of a layer (its index in the table); 0 for an unknown id.
    [[nodiscard]] static int GetLayerValueFromID(int id);
    [[nodiscard]] static bool IsValid(int id);
};

}  // namespace Engine
