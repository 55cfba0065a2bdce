#pragma once
// The prize wheel screen: roll it (free, after an advert or paid), see the server's win, gather
// the wins in the strip and fly them home when leaving.

#include <cstdint>
#include <limits>
#include <string>

#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Button;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::VarkoWheel {

class VarkoWheelActor;

namespace View {
class RouletteView;
class VarkoWheelFadePanel;
class VarkoWheelMainPanel;
class VarkoWheelRewardTitle;
class VarkoWheelRewardView;
class VarkoWheelTimer;
}  // namespace View

/// Gated by a busy counter: every running step (spin, chain advance, payment, wait for a roll,
/// ending) holds it up, which keeps every button off, makes `UpdateGameState` do nothing and the
/// close button ignore presses. Each step ends in `UpdateGameState`, which may start the next
/// (the chain advance after a win, the end when the chain is used up with wins held). While
/// enabled it counts as an active minigame and holds the HUD bars. A spin whose answer never
/// comes ends after `rollAnswerTimeout` seconds without a win.
class VarkoWheelMinigame final : public Framework::StageBehaviour {
public:
    static constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();
    /// The carrier that flies the strip's wins to the HUD.
    static constexpr const char* CarrierType = "CarrierForVarkoWheel";

    ENGINE_CLONEABLE(VarkoWheelMinigame)
    /// Registers the animation events.
    VarkoWheelMinigame();
    VarkoWheelMinigame(const VarkoWheelMinigame& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool IsBusy() const { return busyCounter != 0; }
    [[nodiscard]] std::int32_t BusyCounter() const { return busyCounter; }
    [[nodiscard]] bool IsReward() const;
    [[nodiscard]] std::int32_t RouletteIndex() const { return rouletteIndex; }
    [[nodiscard]] std::int32_t WinSectorId() const { return winSectorId; }

    // Bound in the template.
    void OnButtonSpin() { RotateRoulette(); }
    void OnWatchAd();
    void OnInAppPaymentButon() { PaidRoll(true); }
    void OnInGamePaymentButton() { PaidRoll(false); }
    void OnButtonInfo();
    void OnButtonClose();
    void OnShow() { isShowAnimation = false; }
    void OnHide() { isHideAnimation = false; }
    void IncrementBusyCounter() { ++busyCounter; }
    void DecrementBusyCounter();

    bool Show();
    bool Hide();
    bool RotateRoulette();
    void AdWatched();
    void UpdateGameState();
    void UpdateButtons();
    void HideButtons();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<View::RouletteView> rouletteView;
    Engine::Ref<View::VarkoWheelRewardTitle> rewardTitle;
    Engine::Ref<View::VarkoWheelTimer> timer;
    Engine::Ref<View::VarkoWheelRewardView> rewardView;
    Engine::Ref<View::VarkoWheelMainPanel> mainPanel;
    Engine::Ref<View::VarkoWheelFadePanel> fadePanel;
    Engine::Ref<Shop::View::ShopLotPriceView> priceView;
    Engine::Ref<Shop::View::ShopLotPriceView> inGamePriceView;
    Engine::Ref<Engine::Button> freeSpinButton;
    Engine::Ref<Engine::Button> watchAdButton;
    Engine::Ref<Engine::Button> inAppPaymentButton;
    Engine::Ref<Engine::Button> iGamePaymentButton;
    Engine::Ref<Engine::Button> closeButton;
    std::string showAudioId;
    std::string hideAudioId;
    float rollAnswerTimeout = 15;
    Engine::Event<VarkoWheelMinigame&> DestroyEvent;

protected:
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;
    void OnDestroy() override;

private:
    void OnActorWinSectorChanged(VarkoWheelActor& actor);
    void PaidRoll(bool inApp);
    Engine::Routine StartRoutineBody();
    Engine::Routine SpinRoutine(std::int32_t sectorId);
    Engine::Routine AnswerTimeout(std::uint32_t spin);
    Engine::Routine WaitForRoll();
    Engine::Routine ChainAdvance();
    Engine::Routine EndRoutine();
    Engine::Routine CollectRoutine();
    Engine::Routine HideAndDestroy();
    void ReleaseBusy();

    std::int32_t rouletteIndex = kNone;
    std::int32_t winSectorId = kNone;
    /// Counts the spins; the answer timeout acts only for the spin that started it.
    std::uint32_t spinSerial = 0;
    Engine::RoutineHandle answerTimeout;
    std::int32_t busyCounter = 0;
    bool isHideAnimation = false;
    bool isShowAnimation = false;
    bool counted = false;
    bool barsBlocked = false;
    Engine::SubscriptionId winId = 0;
    Engine::SubscriptionId updateId = 0;
    bool subscribed = false;
};

}  // namespace Varko::VarkoWheel
