#pragma once
// The items and bonuses found in a collect reward box: up to three slots, multiplied by the
// factor, each multiplication reported.

#include <cstdint>
#include <vector>

#include "assets/animation/IAnimationComplete.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
}

namespace Varko::Collecting::View {

class RewardSlotView;

/// Animator: bool "Visibility", integer "SlotCount", trigger "Bubble"; the states
/// "AppearResource1..3", "Bubble1..3", "DisappearResource1..3" and "Finish" pace the routines,
/// and the bubble states' events multiply the slots and report the slot layouts.
class RewardInResourcesView final : public Framework::GameBehaviour,
                                    public Framework::Animation::IReceiverOfEnterState,
                                    public Framework::Animation::IReceiverOfUpdateState {
public:
    /// A slot of a layout of one, two or three slots: Res_<slot count>_<slot>.
    enum class Resource : std::int32_t { Res_2_1 = 0, Res_2_2 = 1, Res_1_1 = 2, Res_3_1 = 3, Res_3_2 = 4, Res_3_3 = 5 };

    ENGINE_CLONEABLE(RewardInResourcesView)
    /// Registers the animation events.
    RewardInResourcesView();
    RewardInResourcesView(const RewardInResourcesView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] RewardSlotView* GetSlotOrNull(std::int32_t index) const;

    /// Fills the slots with the entries that are not coins; ends at once when none is left, else
    /// once a slot has come in.
    Engine::Routine ShowRoutine(const std::vector<BrisenKovald::Server::ItemOrBonus>& items);
    Engine::Routine MultiplyRoutine(std::int32_t value);
    Engine::Routine HideRoutine();

    // Animation events of the bubble states.
    void OnMultiplySlot1() { MultiplySlot(0); }
    void OnMultiplySlot2() { MultiplySlot(1); }
    void OnMultiplySlot3() { MultiplySlot(2); }
    void OnFactorResx1_1() { ResourceFactorEvent.Invoke(Resource::Res_1_1); }
    void OnFactorResx2_1() { ResourceFactorEvent.Invoke(Resource::Res_2_1); }
    void OnFactorResx2_2() { ResourceFactorEvent.Invoke(Resource::Res_2_2); }
    void OnFactorResx3_1() { ResourceFactorEvent.Invoke(Resource::Res_3_1); }
    void OnFactorResx3_2() { ResourceFactorEvent.Invoke(Resource::Res_3_2); }
    void OnFactorResx3_3() { ResourceFactorEvent.Invoke(Resource::Res_3_3); }

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<RewardSlotView>> slots;
    float factorDelay = 0.2F;
    Engine::Event<Resource> ResourceFactorEvent;

private:
    void MultiplySlot(std::size_t slot);

    bool isPlaying = false;
    bool isPaused = false;
    bool isBubbleAnimation = false;
    std::int32_t factor = 1;
};

}  // namespace Varko::Collecting::View
