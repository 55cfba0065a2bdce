#pragma once
// One sector of the prize wheel: its reward icon, its light, its win and change animations.

#include "engine/routines/Routine.h"
#include "minigames/varkowheel/view/RouletteLight.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class SpriteRenderer;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::VarkoWheel::View {

/// Repaints its icon at most once per frame while marked and not frozen, putting the icon's
/// sprites and labels one above `sampleSpriteRenderer` (sorting layer "PopUp", order 100
/// without one). `Change` freezes the old icon until the animation's `OnChange`; `Bubble` plays
/// the win until `OnWinEnd`.
class RouletteSectorView : public RouletteLight {
public:
    ENGINE_CLONEABLE(RouletteSectorView)
    /// Registers the animation events.
    RouletteSectorView();
    RouletteSectorView(const RouletteSectorView& other)
        : RouletteLight(other), itemOrBonusView(other.itemOrBonusView), sampleSpriteRenderer(other.sampleSpriteRenderer) {}
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus& ItemOrBonus() const { return itemOrBonus; }
    void SetItemOrBonus(const BrisenKovald::Server::ItemOrBonus& value);
    void UpdateState();
    bool Change(const BrisenKovald::Server::ItemOrBonus& value);
    bool Bubble();
    Engine::Routine BubbleAsync();
    void SetEnabled(bool on);

    // Animation events.
    void OnChange() { fixedState = false; }
    void OnWinEnd() { isBubbleAnimation = false; }

    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemOrBonusView;
    Engine::Ref<Engine::SpriteRenderer> sampleSpriteRenderer;

protected:
    void Update() override { UpdateState(); }
    /// After the icon shows the new entry (the cards wheel scales it).
    virtual void OnRepainted() {}

private:
    BrisenKovald::Server::ItemOrBonus itemOrBonus = BrisenKovald::Server::ItemOrBonus::EMPTY;
    bool isBubbleAnimation = false;
    bool invalidState = false;
    bool fixedState = false;
};

}  // namespace Varko::VarkoWheel::View
