#pragma once
// A wheel's reward strip: the wins of one visit, an item type in one place.

#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
class ParticleSystem;
}

namespace Varko::VarkoWheel::View {

class VarkoWheelRewardItemView;

/// A win of an item type already on the strip adds to that place (the count rises); any other
/// win takes the next place (bonuses always do). Wins past the last place are kept without being
/// shown. "Flight" plays the strip's flight until `OnFlightStop`.
class VarkoWheelRewardView : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(VarkoWheelRewardView)
    /// Registers the animation events.
    VarkoWheelRewardView();
    VarkoWheelRewardView(const VarkoWheelRewardView& other)
        : GameBehaviour(other),
          animator(other.animator),
          itemViews(other.itemViews),
          flashEffect(other.flashEffect),
          flashAudioId(other.flashAudioId),
          itemsOnly(other.itemsOnly) {}
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Reward() const { return reward; }
    [[nodiscard]] const std::vector<Engine::Ref<VarkoWheelRewardItemView>>& Views() const { return itemViews; }
    [[nodiscard]] bool IsReward() const { return !reward.empty(); }

    Engine::Routine AddItemAsync(BrisenKovald::Server::ItemOrBonus win);
    void AddItem(const BrisenKovald::Server::ItemOrBonus& win);
    bool Flight();
    Engine::Routine FlightAsync();
    void HideItemsGlow();

    // Animation events.
    void OnEffectStart();
    virtual void OnFlightStop();

    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<VarkoWheelRewardItemView>> itemViews;
    Engine::Ref<Engine::ParticleSystem> flashEffect;
    std::string flashAudioId = "VarkoWheelRewardFlash";
    /// A strip that takes only items (the cards wheel's): a win without a unit is not added.
    bool itemsOnly = false;

protected:
    /// Empties the strip (the cards wheel's flight ends so).
    void ClearReward();
    bool isFlight = false;

private:
    /// Where the win goes (merged or appended), and whether it merged; -1 when it is not added.
    int Place(const BrisenKovald::Server::ItemOrBonus& win, bool& merged);
    VarkoWheelRewardItemView* ViewAt(int position);

    std::vector<BrisenKovald::Server::ItemOrBonus> reward;
};

}  // namespace Varko::VarkoWheel::View
