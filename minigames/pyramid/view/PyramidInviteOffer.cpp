/*
 * Opens the offer window and fills its reward packs from the pyramid controller. Show obtains the
 * window through the pop-up factory and returns its view; Start then sets the packs and picks one
 * of two panels, depending on whether there is an advanced reward. The plus button closes the
 * window and moves on to the invitation screen.
 */
#include "minigames/pyramid/view/PyramidInviteOffer.h"

#include "assets/config/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/pyramid/PyramidController.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Pyramid {

using Framework::Inventory::ItemOrBonusPackView;

PyramidInviteOffer::PyramidInviteOffer(const PyramidInviteOffer& other)
    : WindowBaseView(other),
      reward(other.reward),
      advancedRewardBefore(other.advancedRewardBefore),
      advancedRewardAfter(other.advancedRewardAfter),
      rewardPanel(other.rewardPanel),
      advancedRewardPanel(other.advancedRewardPanel) {}

void PyramidInviteOffer::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    reward = map.Map(reward);
    advancedRewardBefore = map.Map(advancedRewardBefore);
    advancedRewardAfter = map.Map(advancedRewardAfter);
    rewardPanel = map.Map(rewardPanel);
    advancedRewardPanel = map.Map(advancedRewardPanel);
}

PyramidInviteOffer* PyramidInviteOffer::Show(Core::PopUpFactory& factory) {
    Engine::GameObject* object = Core::PopUpFactory::ShowOffer(
        "ShowPyramidInviteOffer", OFFER_NAME,
        [&factory]() -> const Engine::GameObject& { return Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->PyramidInviteOffer); },
        [](Engine::GameObject& window) { (void)Core::PopUpFactory::Require<PyramidInviteOffer>(window); });
    // A null window is passed on as null, so callers have to check the result.
    return object != nullptr ? object->GetComponentInChildren<PyramidInviteOffer>(true) : nullptr;
}

void PyramidInviteOffer::Start() {
    WindowBaseView::Start();
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    const PyramidController* pyramid = context != nullptr ? context->PyramidOrNull() : nullptr;
    // This empty list stands in for both rewards when there is no controller. It is declared ahead
    // of the references below because they may bind to it and it must outlive them.
    const PyramidController::Rewards none;
    const auto& registerReward = pyramid != nullptr ? pyramid->RegisterReward() : none;
    const auto& advanced = pyramid != nullptr ? pyramid->AdvancedRegisterReward() : none;
    // The basic reward goes into two views because each panel has its own: one stands alone, the
    // other is the "before" beside the advanced "after".
    for (auto* view : {reward.Get(), advancedRewardBefore.Get()}) {
        if (view != nullptr) view->SetPack(ItemOrBonusPackView::MakePack(registerReward));
    }
    if (ItemOrBonusPackView* view = advancedRewardAfter.Get()) view->SetPack(ItemOrBonusPackView::MakePack(advanced));
    // The two conditions are opposites, so one panel is on and the other off. Without a controller
    // the advanced list is empty and the basic panel shows.
    if (Engine::GameObject* panel = rewardPanel.Get()) panel->SetActive(advanced.empty());
    if (Engine::GameObject* panel = advancedRewardPanel.Get()) panel->SetActive(!advanced.empty());
}

void PyramidInviteOffer::OnPlusButtonClick() {
    // The offer is dismissed first, so it closes even when no context is installed to navigate
    // with.
    HideAndDestroy();
    if (auto* context = Minigames::InstalledMinigamesContextOrNull()) context->NavigateToPyramidInvite();
}

}  // namespace Varko::Pyramid
