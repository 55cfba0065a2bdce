#pragma once
// The little piggy's flight from the picked collect box back to the piggy bank.

#include <cstdint>

#include "assets/animation/IAnimationComplete.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Collecting::View {

/// Animator: integer "FlightIndex" (the box the flight starts from; -1 at rest) and the state
/// "Disappear", which ends the flight. The animation event `OnBeforeStop` raises
/// `BeforeStopEvent` shortly before.
class PiggyFlightView final : public Framework::GameBehaviour, public Framework::Animation::IReceiverOfEnterState {
public:
    static constexpr int NoFlight = -1;

    ENGINE_CLONEABLE(PiggyFlightView)
    /// Registers the animation event.
    PiggyFlightView();
    PiggyFlightView(const PiggyFlightView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    Engine::Routine StartFlightRoutine(std::int32_t index);
    void OnBeforeStop() { BeforeStopEvent.Invoke(); }

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Event<> BeforeStopEvent;

private:
    bool isPlaying = false;
};

}  // namespace Varko::Collecting::View
