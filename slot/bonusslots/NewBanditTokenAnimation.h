#pragma once
// One flying symbol token of the extra-symbol pop-up.

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}

namespace Varko::Bandit {

class IBonusSlotReels;

/// Driven by its animator's states "Fall", "FallWin0"/"FallWin1", "MoveToDrum" and "Idle"; its
/// animation calls `ChangeX`. Destroys itself after flying to a reel, or at the next position
/// change once stopped. Main thread only.
class NewBanditTokenAnimation final : public Engine::Component {
public:
    ENGINE_CLONEABLE(NewBanditTokenAnimation)

    // Authored
    Engine::Ref<Engine::SpriteRenderer> r;
    Engine::Ref<Engine::Animator> a;

    void Init(const Engine::SpritePtr& sprite);
    void FallAnim();
    void Fallwin(int i);
    /// Flies to reel `reel` in `seconds`, then destroys itself 0.7 s after arriving.
    void FlyToDrums(IBonusSlotReels& reels, int reel, float seconds);
    void SetAnimState(float normalizedTime);
    void ChangeX();
    void Stop() { stop = true; }

    [[nodiscard]] bool Stopped() const { return stop; }
    [[nodiscard]] Engine::Vector3 Point() const { return point; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Vector3 point{};
    int index = 0;
    bool stop = false;
};

}  // namespace Varko::Bandit
