#pragma once
// A small build button that a challenge screen places over a building slot.

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "locations/build/IBuildWidgetObservers.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Locations {

/// Shows the cost and, when tapped, sends "OnBuildWidgetTrigger" with its slot to its object and
/// every ancestor. Main thread only.
class BuildWidget final : public Framework::GameBehaviour, public IFieldItemPositionObserver, public IBuildCostObserver {
public:
    ENGINE_CLONEABLE(BuildWidget)
    static constexpr const char* TRIGGER_MESSAGE = "OnBuildWidgetTrigger";

    BuildWidget() = default;
    BuildWidget(const BuildWidget& other) = default;

    Engine::Ref<Framework::TextFormatEntity> buildCostLabel;

    void OnFieldItemPositionChange(FieldItemPosition pos) override { fieldItemPos = pos; }
    void OnBuildCostChange(std::int64_t cost) override;
    void OnClick();
    [[nodiscard]] FieldItemPosition Position() const { return fieldItemPos; }

    void OnCloned(const Engine::CloneMap& map) override { buildCostLabel = map.Map(buildCostLabel); }

private:
    FieldItemPosition fieldItemPos;
};

}  // namespace Varko::Locations
