#pragma once
// A row of promo badges, one per active promo it accepts, ordered by end time.

#include <map>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "shop/promo/view/PromoEvents.h"

namespace Engine {
class GameObject;
}

namespace Varko::Promo {

class PromoAspect;
class PromoIcon;

/// Rebuilt each time it is enabled (promos that came or went meanwhile are caught up); while
/// enabled a promo's change adds its badge (shown with "Show") and re-sorts, its removal hides
/// and destroys its badge. Badges come from the style bundle's "PromoBadge" template; a missing
/// template is logged and the other badges are still sorted.
class PromoBadgeRow : public Framework::GameBehaviour {
public:
    void UpdatePromo();
    /// The badge of a promo, or null.
    [[nodiscard]] PromoIcon* IconOrNull(const PromoAspect* aspect) const;
    /// The badges in their order on screen.
    [[nodiscard]] std::vector<PromoIcon*> Icons() const;

    Engine::Ref<Engine::GameObject> iconsContainer;

protected:
    PromoBadgeRow() = default;
    PromoBadgeRow(const PromoBadgeRow& other) : GameBehaviour(other), iconsContainer(other.iconsContainer) {}
    void CloneRow(const Engine::CloneMap& map) { iconsContainer = map.Map(iconsContainer); }

    void OnEnable() override;
    void OnDisable() override;

    /// Whether the row shows badges of this promo's style.
    [[nodiscard]] virtual bool Accepts(const PromoAspect& aspect) const = 0;
    /// The row's name in its log lines.
    [[nodiscard]] virtual const char* RowName() const = 0;

private:
    void UpdateSingle(const PromoAspect& aspect, bool onEnable);
    void Remove(const PromoAspect& aspect);
    void Sort();

    std::map<const PromoAspect*, Engine::Ref<PromoIcon>> promo;
    PromoEvents events;
    /// The styles of the badges in their order, as last logged.
    std::string shownStyles;
};

}  // namespace Varko::Promo
