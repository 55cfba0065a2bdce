#pragma once
// The base of every screen that shows a location's field (build, attack, raid, challenges).

#include <string>

#include "core/features/ILocationMode.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class ConfigManager;
}

namespace Varko::Locations {

class FieldController;

/// Owns the location's field: the navigation makes the screen from its template and, before
/// pushing it, calls `InstantiateField` with the location's name, so the field exists before the
/// screen's first frame. The stage hooks are the stage behaviour's; each screen overrides what
/// it needs. The configuration manager is the installed context's (`ILocationsViewContext`).
class LocationMode : public Framework::StageBehaviour, public Features::ILocationMode {
public:
    ENGINE_CLONEABLE(LocationMode)

    /// Where the field is placed (keeping its world position); may be empty.
    Engine::Ref<Engine::GameObject> FieldContainer;
    /// The location's `SafeGlowColor`.
    Engine::Color safeGlowColor{1, 1, 1, 1};
    /// The field's renderer; empty when the field template has none.
    Engine::Ref<FieldController> Field;
    /// The field's root.
    Engine::Ref<Engine::GameObject> FieldObject;

    LocationMode() = default;
    LocationMode(const LocationMode&) = default;
    LocationMode& operator=(const LocationMode&) = delete;
    ~LocationMode() override;

    /// Builds the field from the location's configuration: at the world origin, the building
    /// view set handed to its renderer, the glow colour copied, then under `FieldContainer`.
    /// Throws `AssetNotFoundException` when no loaded bundle holds the configuration or its
    /// field template is not registered, and `GamePanicException` without a configuration manager.
    void InstantiateField(const std::string& locationName) override;
    /// The same with a given configuration manager.
    void InstantiateField(Core::ConfigManager& configs, const std::string& locationName);

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::Locations
