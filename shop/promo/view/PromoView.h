#pragma once
// A small label with the first active promo among its styles, or nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "shop/promo/view/PromoEvents.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
struct TextFormatItem;
}

namespace Varko::Promo {

class PromoAspect;

/// `content` and the control animator's "Promo" follow whether one of `styles` (in priority
/// order) has an active promo; the label shows its value and multiplier.
class PromoView final : public Framework::GameBehaviour {
public:
    PromoView() = default;
    PromoView(const PromoView& other)
        : GameBehaviour(other), content(other.content), text(other.text), styles(other.styles),
          controlAnimatorOrNull(other.controlAnimatorOrNull) {}
    ENGINE_CLONEABLE(PromoView)
    void OnCloned(const Engine::CloneMap& map) override;

    /// "value" = the custom value, "multiplier" = (value + 100) / 100 in integer division (50
    /// reads 1): the texts of a promo's value wherever it is shown.
    [[nodiscard]] static std::vector<Framework::TextFormatItem> ValueItems(std::int32_t customValue);

    [[nodiscard]] const PromoAspect* GetActivePromo() const;
    void UpdateView(const PromoAspect* promo);
    [[nodiscard]] const PromoAspect* Shown() const { return shown; }

    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Framework::TextFormatEntity> text;
    std::vector<std::string> styles;
    Engine::Ref<Engine::Animator> controlAnimatorOrNull;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool Follows(const PromoAspect& promo) const;

    const PromoAspect* shown = nullptr;
    PromoEvents events;
};

}  // namespace Varko::Promo
