/*
 * Builds a location's field from its configuration and keeps references to it. The overload that
 * takes a name finds the configuration manager in the installed context and hands over to the
 * other one, which copies the template, configures its renderer and moves the field under the
 * container when there is one.
 */
#include "locations/field/LocationMode.h"

#include "assets/bundles/AssetNotFoundException.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/LocationConfig.h"
#include "core/failures/GamePanicException.h"
#include "core/views/framework/Contexts.h"
#include "engine/scene/GameObject.h"
#include "locations/field/FieldController.h"
#include "locations/model/ILocationsViewContext.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Locations {

LocationMode::~LocationMode() = default;

void LocationMode::OnCloned(const Engine::CloneMap& map) {
    FieldContainer = map.Map(FieldContainer);
    Field = map.Map(Field);
    FieldObject = map.Map(FieldObject);
}

void LocationMode::InstantiateField(const std::string& locationName) {
    auto* context = Framework::Contexts::Find<ILocationsViewContext>();
    Core::ConfigManager* configs = context != nullptr ? context->ConfigManagerOrNull() : nullptr;
    if (configs == nullptr) throw GamePanicException("[LocationMode] [InstantiateField] no configuration manager");
    InstantiateField(*configs, locationName);
}

void LocationMode::InstantiateField(Core::ConfigManager& configs, const std::string& locationName) {
    const auto config = configs.GetLocationConfig(locationName);
    // Both lookups come before any member is written, so a missing template throws while the
    // previous field references still stand.
    const Engine::GameObject* original = config->FieldTemplate();
    // A configuration naming a template the program never registered is a broken bundle too.
    if (original == nullptr) throw Framework::Bundles::AssetNotFoundException(config->Field);

    Engine::GameObject* field = Engine::Object::Instantiate(*original);
    field->GetTransform().localPosition = {0, 0, 0};
    FieldObject = field;
    safeGlowColor = config->SafeGlowColor;
    Field = field->GetComponent<FieldController>();
    if (FieldController* controller = Field.Get()) controller->Configure(config->FieldItemPawnSet);
    if (Engine::GameObject* container = FieldContainer.Get()) {
        using Framework::Inventory::TransformSpace;
        // The world position is read before the parent changes and then converted to the
        // container's space, so the field does not jump. Under an unscaled, unrotated container at
        // x = 10, a field at the origin gets local x = -10.
        const Engine::Vector3 world = TransformSpace::WorldPosition(*field);
        field->SetParent(container);
        field->GetTransform().localPosition = TransformSpace::InverseTransformPoint(*container, world);
    }
}

}  // namespace Varko::Locations
