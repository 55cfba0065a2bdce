#pragma once
// A fly effect for a roulette win: pieces fly to a target, the ones above the jackpot's share
// carrying coins. No screen starts it; a template that carries it calls `Init` first.

#include <cstdint>
#include <functional>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Jackpot {

/// Driven by its template's animation event `BaseShieldAppeared` (and `TryanimateCoinsCounter`).
/// Its animator's companion `AnimatorExtensions` ends it: `onAnimationsComplete` runs and the
/// effect's object goes. Main thread only.
class JackpotInRouletteWin_FX final : public Framework::GameBehaviour {
public:
    using Callback = std::function<void()>;

    JackpotInRouletteWin_FX() = default;
    JackpotInRouletteWin_FX(const JackpotInRouletteWin_FX& other);
    JackpotInRouletteWin_FX& operator=(const JackpotInRouletteWin_FX&) = delete;
    ENGINE_CLONEABLE(JackpotInRouletteWin_FX)

    // Authored
    /// Carries a sprite renderer drawn in the "PopUp" layer.
    Engine::Ref<Engine::GameObject> shadow;
    /// The last piece.
    Engine::Ref<Engine::GameObject> flyObject;
    std::string oneUnitTemplate;
    float flyDuration = 0.3F;
    float flyFrequency = 0.25F;

    Callback onAnimationsComplete;
    Callback onFirstCame;
    /// Called once, when the first piece carrying coins starts.
    Callback onMoneyAddCount;

    /// `count` pieces fly to `target`; those above `countAddedAsJackpot` carry coins.
    void Init(std::int32_t count, std::int32_t countAddedAsJackpot, Engine::GameObject* target, std::int32_t shadowSortingOrder);

    // Animation events
    void BaseShieldAppeared();
    void TryanimateCoinsCounter();

    [[nodiscard]] std::int32_t Counter() const { return counter; }

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine AnimateCount();
    Engine::Routine Animate();
    void FlyOne(std::int32_t indexOfPart);
    void FlyLast();
    void FlyTo(Engine::GameObject& piece, std::function<void()> arrived);
    void DispatchMoneyOnce();
    void OnExtensionsGone();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> target;
    std::int32_t counter = 0;
    std::int32_t countAddedAsJackpot = 0;
    bool moneyEventDispatched = false;
};

}  // namespace Varko::Jackpot
