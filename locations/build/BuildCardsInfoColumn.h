#pragma once
// One building's column of the build plan: every level and decoration as a small card.

#include <cstdint>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Varko::Locations {

class BuildInfoCard;
class FieldItemAspect;
struct FieldItemAsset;

/// Repainted from scratch: level card, separator, its decorations each followed by a separator
/// (none after the last card of the column). A card uses the fix template when its step needs
/// repair, else the built one when built, else can-build when it holds cards or none are needed,
/// else no-cards. `FocusPos` is the scroll offset of the last built card. Main thread only.
class BuildCardsInfoColumn final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BuildCardsInfoColumn)
    static constexpr float FOCUS_MARGIN = 40.0F;

    BuildCardsInfoColumn() = default;
    BuildCardsInfoColumn(const BuildCardsInfoColumn& other);

    Engine::Ref<Engine::GameObject> separatorTemplate;
    Engine::Ref<BuildInfoCard> fixTemplate;
    Engine::Ref<BuildInfoCard> builtTemplate;
    Engine::Ref<BuildInfoCard> noCardsTemplate;
    Engine::Ref<BuildInfoCard> canBuildTemplate;
    Engine::Ref<Engine::GameObject> content;
    float cardHeight = 100.0F;
    /// The get-cards request (the screen's template binds it to its panel's `GetCards`).
    Util::SerializableEvent<> evOnGet{"evOnGet"};

    /// `aspect` and `config` must outlive the column's next paint.
    void Paint(const FieldItemAspect& aspect, const FieldItemAsset& config, bool cardsNeedToRepair);
    /// Repaints with the stored entry; another building logs an error and changes nothing.
    void OnAspectUpdate(const FieldItemAspect& aspect, bool cardsNeedToRepair);

    [[nodiscard]] bool IsBuilded(std::int32_t level) const;
    [[nodiscard]] bool IsBuildedDecor(std::int32_t level, std::int32_t decorIndex) const;
    [[nodiscard]] bool NeedFix(std::int32_t level) const;
    [[nodiscard]] float FocusPos() const { return focusPos; }
    [[nodiscard]] std::int32_t ShowLevel() const { return showLevel; }

    void OnCloned(const Engine::CloneMap& map) override;

private:
    const FieldItemAspect* aspect = nullptr;
    const FieldItemAsset* config = nullptr;
    std::int32_t showLevel = 0;
    float focusPos = 0;
    bool cardsNeedToRepair = false;
};

}  // namespace Varko::Locations
