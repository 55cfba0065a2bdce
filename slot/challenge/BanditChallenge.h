#pragma once
// A challenge's slot machine screen: the main screen's spin cycle with coin bets, the challenge's
// own strip and results, and auto-spin gated by interstitials.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/features/ChallengeId.h"
#include "slot/screen/SlotScreenBase.h"
#include "engine/Event.h"
#include "server/protocol/Enums.h"
#include "slot/reels/BanditConfig.h"
#include "slot/reels/BanditSlots.h"
#include "slot/screen/SlotScreenHolds.h"

namespace Engine {
class GameObject;
}
namespace Varko::Features {
class IChallenges;
}

namespace Varko::Bandit {

class BanditBetController;
class BanditBetsCoins;
class BanditManager;
class BanditWinInfo;
class CoinsCounter;
class IBanditViewContext;
class RollButton;
class SlotMachine;

/// The root of a challenge's slot template. Its machine is the challenge entered last
/// (`IChallenges::LastNavigatedTo` at its first start); results of other machines are ignored. A
/// spin holds the touch blocker, one important animation and one HUD bar block from its result to
/// the end of its display; a result for an inactive screen and leaving give them back. Main thread
/// only.
class BanditChallenge final : public SlotScreenBase {
public:
    using BanditSlot = BrisenKovald::Enums::BanditSlot;

    BanditChallenge();
    BanditChallenge(const BanditChallenge& other);
    BanditChallenge& operator=(const BanditChallenge&) = delete;
    ~BanditChallenge() override;
    ENGINE_CLONEABLE(BanditChallenge)

    // Authored
    std::vector<BanditSlotSprite> slotSpritesOverride;
    std::optional<std::vector<WinAnimDesc>> winAnimationsOverride;
    Engine::Ref<Engine::GameObject> centerEffectContainer;
    Engine::Ref<Engine::GameObject> touchBlocker;
    /// Not used by this screen.
    Engine::Ref<Engine::GameObject> betButtonContainer;
    BanditConfig banditConfig;
    BanditSlots banditSlotsConfig;
    std::string tournamentScoresEffectTemplate;

    void TrySpin() override;
    void BlockTouches(bool value) override;
    [[nodiscard]] Features::ChallengeId Challenge() const { return challengeId; }
    [[nodiscard]] std::int32_t BarBlocker() const { return holds.BarBlocker(); }
    [[nodiscard]] BanditSlot WinSlotType() const { return winSlotType; }

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    Engine::Routine CoOnStart() override;
    void OnSuspend() override;

private:
    /// Auto-spin off: the challenge's stop-auto-spin advert placement.
    void OnAutoSpinSwitchedOff() override;
    void OnBanditResult(const std::shared_ptr<const BanditWinInfo>& info);
    void OnPlayerLevelChange(std::int32_t level);
    Engine::Routine OnSpinAnswer() override;
    void UnblockAfterSpinDone() override;
    void ContinueAutoSpin();
    void TryUpdateDrums();
    [[nodiscard]] std::vector<Engine::SpritePtr> StripSprites() const;
    [[nodiscard]] std::int32_t CurrentBet() const;

    // Found when created
    Engine::Ref<SlotMachine> drums;
    Engine::Ref<CoinsCounter> scoreInfo;
    Engine::Ref<BanditBetsCoins> betButton;

    Features::IChallenges* challenges = nullptr;
    /// The bet-increase notice.
    std::unique_ptr<BanditBetController> notice;
    std::shared_ptr<const BanditWinInfo> winInfo;
    BanditSlot winSlotType = static_cast<BanditSlot>(0);
    /// The bar blocks and important animations this screen holds.
    SlotScreenHolds holds{false};
    Features::ChallengeId challengeId;
    std::vector<BanditSlot> banditSlots;
    std::int32_t lastKnownPlayerLevel = 0;
    Engine::SubscriptionId resultId = 0;
    Engine::SubscriptionId cantSpendId = 0;
    Engine::SubscriptionId levelId = 0;
    Engine::SubscriptionId fastId = 0;
    Engine::SubscriptionId longId = 0;
    Engine::SubscriptionId blockerClickId = 0;
    /// Shared with a pending interstitial's callback, which may outlive the screen.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Bandit
