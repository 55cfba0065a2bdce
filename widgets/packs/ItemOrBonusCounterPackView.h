#pragma once

#include <string_view>

#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Framework::Inventory {

class DeltaFX;

/// A pack view that animates a change of its list (`Animate`): a view that already shows an
/// entry's item type stays and counts to the new amount (playing "Effect" and showing the
/// difference when the amount changed), a new entry appears ("Appear"), and views of vanished
/// types go back to the pool. The sample carries an `ItemOrBonusCounterView`.
class ItemOrBonusCounterPackView : public ItemOrBonusPackView {
public:
    ENGINE_CLONEABLE(ItemOrBonusCounterPackView)

    ItemOrBonusCounterPackView() = default;
    ItemOrBonusCounterPackView(const ItemOrBonusCounterPackView&) = default;

    static constexpr std::string_view APPEAR_STATE = "Appear";
    static constexpr std::string_view EFFECT_STATE = "Effect";

    /// Rebuilds with animation at the next state update, even for the same list object.
    void Animate(ItemOrBonusPack value);
    /// Plays the named animator state on every shown view that has an animator.
    void PlayAnimation(std::string_view stateName);

    void OnUpdateState() override;
    void OnCloned(const Engine::CloneMap& map) override;

    /// The difference text (a template), or none.
    Engine::Ref<DeltaFX> deltaFX;

private:
    bool animate = false;
};

}  // namespace Varko::Framework::Inventory
