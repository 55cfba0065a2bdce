#pragma once
// The HUD's jackpot bar: the gold of the jackpot whose period ends first, between its stage's limit
// and the next one's, with its timer, call to action and checkpoint.

#include <cstdint>
#include <memory>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Effects {
class EffectSystem;
}

namespace Varko::Jackpot {

class JackpotAspect;
class JackpotBarRoulette;
class JackpotTypes;
class PersonalJackpot;

/// Follows the nearest jackpot under the bar-sync rule: it takes the server's gold only while the
/// effect hub does not block the bars and its fill is not counting, and re-syncs on the hub's
/// unblock and at the end of its own count; a gold-bar counter request of the hub counts its fill
/// up by the request. A tap queues the information window. Animator: bools "Active" (some jackpot
/// is active) and "IsSoon", trigger "Checkpoint", fired once per stage rise of the jackpot type
/// that was nearest when the bar started (left to the gold-bar win effect while one is on screen).
class JackpotHeader final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(JackpotHeader)

    static constexpr const char* TAG = "Varko/UI/JackpotBar";
    /// A gold-bar win effect on screen carries it.
    static constexpr const char* GOLDBAR_EFFECT_TAG = "Varko/FX/GoldbarBanditEffect";

    JackpotHeader() = default;
    JackpotHeader(const JackpotHeader& other);

    [[nodiscard]] bool SyncAllowed() const;
    /// Bound to the bar's button.
    void OnClick();
    void ResetTotalCount();
    void SyncActiveState();
    void ServerSync();
    /// The checkpoint effect made for the gold-bar win effect (`banditGold`), else none.
    Engine::GameObject* TryAnimateCheckpoint(bool banditGold);

    [[nodiscard]] const JackpotAspect* CurrentPainted() const { return currentPainted; }

    /// Template path of the checkpoint effect.
    std::string newCheckpointTemplate;
    Engine::Ref<JackpotBarRoulette> totalCountTicker;
    Engine::Ref<Engine::Animator> backAnim;
    Engine::Ref<Framework::TextFormatEntity> timer;
    Engine::Ref<Framework::TextFormatEntity> playJpText;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnServerUpdate(JackpotAspect& jackpot);
    void OnBarUnblock();
    void OnAnimateValue(BrisenKovald::Enums::ItemType item, std::int64_t count, float animTime);
    void OnAnimateComplete();
    void Unsubscribe();
    /// A copy of the checkpoint effect at the scene's root for `stage`; its start and its own end
    /// are logged.
    [[nodiscard]] Engine::GameObject* MakeCheckpoint(std::int32_t stage) const;

    PersonalJackpot* controller = nullptr;
    Effects::EffectSystem* effects = nullptr;
    std::shared_ptr<JackpotTypes> stylesConfig;
    std::int32_t prevJackpotType = 0;
    std::int32_t prevRouletteIndex = 0;
    const JackpotAspect* currentPainted = nullptr;
    Engine::SubscriptionId updateId = 0;
    Engine::SubscriptionId unblockId = 0;
    Engine::SubscriptionId counterId = 0;
    bool listening = false;
};

}  // namespace Varko::Jackpot
