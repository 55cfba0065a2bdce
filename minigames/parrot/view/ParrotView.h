#pragma once
// One parrot of the parrot game: it appears, stays or flies across, and disappears; a tap asks
// the server for its reward, which it then shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "minigames/parrot/ParrotClientConfig.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class SkeletonGraphic;
}

namespace Varko::Parrot {

class ParrotScoresEffect;

/// Timed on the wall clock. Untouched: `Active` → `Hide` (the disappear animation) → `Inactive`;
/// tapped in `Active` or `Hide`: `WaiteResult` → `ShowResult` (the reward over it) → `Inactive`.
/// A reward the server never sends ends the wait after `rewardTimeout` milliseconds.
class ParrotView final : public Framework::GameBehaviour {
public:
    enum class ParrotState : std::int32_t { Active = 0, WaiteResult = 1, ShowResult = 2, Hide = 3, Inactive = 4 };

    /// One way a parrot may appear.
    struct ParrotTransform {
        Engine::Vector3 scale{};
        Engine::Vector3 rotation{};
        Engine::Vector2 anchorMin{};
        Engine::Vector2 anchorMax{};
        Engine::Vector2 pivot{1, 0};
        Engine::Vector2 maxPosition{};
        Engine::Vector2 minTargetPosition{};
        Engine::Vector2 maxTargetPosition{};
        Engine::Vector2 targetOffset{};
        bool fly = false;
    };

    ENGINE_CLONEABLE(ParrotView)
    ParrotView() = default;
    /// A copy starts inactive, without a game.
    ParrotView(const ParrotView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// Starts a parrot of the game with its index (1 for the game's first parrot).
    void Init(std::function<void()> onHide, std::int32_t index);
    /// One step; true once it has ended.
    bool UpdateState();
    void Hide();
    /// Bound to the parrot's button.
    void Click();
    void ShowReward(std::int32_t index, const BrisenKovald::Server::ItemOrBonus& reward);
    [[nodiscard]] ParrotState State() const { return state; }
    [[nodiscard]] std::int32_t ParrotIndex() const { return parrotIndex; }

    Engine::Ref<Engine::GameObject> parrot;
    Engine::Ref<Engine::SkeletonGraphic> parrotAnimation;
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::GameObject> fxSpawnPoint;
    std::vector<ParrotTransform> parrotTransforms;
    Engine::Ref<ParrotScoresEffect> scoresEffectTemplate;
    std::int32_t scoresEffectDelay = 800;
    std::int32_t rewardTimeout = 10'000;
    std::string appear = "appear";
    std::string idle = "idle";
    std::string disappear = "disappear";
    std::vector<std::string> hit;
    std::string hitAudioEvent;
    std::string idleAudioEvent;
    std::string appearAudioEvent;
    std::string disappearAudioEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] static double NowMs();
    [[nodiscard]] std::int32_t AnimationMs(const std::string& name) const;
    void Play(const std::string& once, const std::string& loop);
    void RunHideCallback();
    void StopFlightSound();

    std::int32_t parrotIndex = 0;
    ParrotState state = ParrotState::Inactive;
    ParrotClientConfig config;
    double timestamp = 0;
    double tapTime = 0;
    double delay = 0;
    std::function<void()> onHide;
    Engine::Vector2 appearPosition{};
    Engine::Vector2 targetPosition{};
    bool flySound = false;
    Engine::SubscriptionId rewardId = 0;
    bool subscribed = false;
};

}  // namespace Varko::Parrot
