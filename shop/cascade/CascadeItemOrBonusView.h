#pragma once
// A reward view that shows, hides and bubbles to a new entry through its animator.

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Engine {
class Animator;
}

namespace Varko::CascadeOffers {

/// The animator has the flags "Visibility" and "Force" and the trigger "Bubble"; its animations
/// call `OnAnimationStop` at their end and, while bubbling, `OnChange` when the new entry may
/// show. During a bubble the picture keeps the old entry.
class CascadeItemOrBonusView final : public Framework::Inventory::ItemOrBonusView {
public:
    /// Registers the animation events its animations call by name.
    CascadeItemOrBonusView();
    CascadeItemOrBonusView(const CascadeItemOrBonusView& other);
    ENGINE_CLONEABLE(CascadeItemOrBonusView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value);
    [[nodiscard]] bool FixState() const { return fixState; }
    [[nodiscard]] bool IsAnimation() const { return isAnimation; }

    /// Each answers whether it acted (false without animator or when already so).
    bool Show(bool force);
    bool Hide(bool force);
    bool Bubble(Framework::Inventory::ItemOrBonusPtr entry);
    /// Wait until the started animation stops; when nothing started they end at once and the
    /// end action does not run.
    Engine::Routine ShowAsync();
    Engine::Routine HideAsync(std::function<void()> endAction);
    Engine::Routine BubbleAsync(Framework::Inventory::ItemOrBonusPtr entry);

    /// Animation events.
    void OnAnimationStop() { isAnimation = false; }
    void OnChange() { fixState = false; }

    void UpdateState() override;

    Engine::Ref<Engine::Animator> animator;

private:
    Engine::Routine WaitForAnimation();

    bool fixState = false;
    bool isAnimation = false;
};

}  // namespace Varko::CascadeOffers
