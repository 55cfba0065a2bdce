#pragma once
// The cards wheel window: spin it (free, paid or after adverts), see the server's win, gather
// the won items in the strip and fly them away on collect.

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "minigames/varkowheel/view/WheelWindow.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"

namespace Engine {
class Animator;
class Button;
class TextLabel;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Framework::Inventory {
class ItemUnitView;
}

namespace Varko::CardsWheel {

namespace View {
class CardsWheelButton;
class CardsWheelRewardView;
class CardsWheelRouletteView;
}  // namespace View

/// Gated by a busy counter like the prize wheel. At most one way to spin is offered: the free
/// spin when one is open, the adverts while some are wanted, the paid spin otherwise; after a
/// win only collect. The HUD bars stay blocked from the start of a rotation to the end of the
/// collect, so what the server credited shows after the flight. While enabled it counts as an
/// active minigame and in the screen time of `cards_roulette`.
class CardsWheelMinigame final : public VarkoWheel::View::WheelWindow {
public:
    /// The game configuration's field of the template.
    static constexpr const char* CONFIG_FIELD = "CardsWheel";

    ENGINE_CLONEABLE(CardsWheelMinigame)
    CardsWheelMinigame() = default;
    CardsWheelMinigame(const CardsWheelMinigame& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// The factory's `ShowCardsWheelPopup`: a copy of the configured template.
    static CardsWheelMinigame& Show(Core::PopUpFactory& factory);

    [[nodiscard]] bool IsReward() const;

    // Bound in the template.
    void OnButtonSpin();
    void OnButtonFreeSpin();
    void OnWatchAd();
    void AdWatched();
    void OnButtonCollect();
    void OnButtonClose();

    void UpdateGameState();
    void HideButtons();

    Engine::Ref<View::CardsWheelRouletteView> rouletteView;
    Engine::Ref<Engine::Animator> infoLabel;
    Engine::Ref<Engine::Animator> rewardTitle;
    Engine::Ref<View::CardsWheelRewardView> rewardView;
    Engine::Ref<Framework::Inventory::ItemUnitView> pricePanelView;
    Engine::Ref<Framework::Inventory::ItemUnitView> priceView;
    Engine::Ref<Engine::TextLabel> advLabel;
    Engine::Ref<Engine::Button> collectButton;
    Engine::Ref<View::CardsWheelButton> spinPanelButton;
    Engine::Ref<View::CardsWheelButton> spinButton;
    Engine::Ref<Engine::Button> diamondsShopButton;
    Engine::Ref<Engine::Button> coinsShopButton;
    std::string winAudioId = "VarkoWheelSectorWin";
    std::string flashAudioId = "VarkoWheelRewardFlash";

protected:
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    void OnActorWinSectorChanged(std::int32_t sectorId, const BrisenKovald::Server::ItemOrBonus& reward);
    void Spin(bool free);
    void BlockBars();
    void UnblockBars();
    Engine::Routine StartRoutineBody();
    Engine::Routine RotateRoutine();
    Engine::Routine CollectRoutine();
    Engine::Routine CollectAndExit();

    bool isBarBlocked = false;
    std::int32_t currentWinSectorId = -1;
    BrisenKovald::Server::ItemOrBonus currentReward = BrisenKovald::Server::ItemOrBonus::EMPTY;
    BrisenKovald::Server::ItemUnit prevCost = BrisenKovald::Server::ItemUnit::EMPTY;
    bool freeSpin = false;
    bool subscribed = false;
    Engine::SubscriptionId winId = 0;
    Engine::SubscriptionId updateId = 0;
};

}  // namespace Varko::CardsWheel
