/*
 * Carries out the minigame actions that need complete manager types. Each method looks up its
 * manager through the owner references at call time. Without that manager, it does nothing,
 * answers false or null, or forwards null.
 */
#include "game/contexts/MinigamesContext.h"

#include "core/features/IHints.h"
#include "core/features/IPlayerData.h"
#include "core/features/IPremiumMode.h"
#include "core/timers/Timers.h"
#include "game/GameDirector.h"
#include "game/contexts/VipOffer.h"
#include "hud/navigation/NavigationManager.h"
#include "minigames/cardswheel/CardsWheelActor.h"
#include "minigames/collecting/CollectingController.h"
#include "minigames/parrot/ParrotController.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedVideo.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/invites/InviteManager.h"
#include "services/screentime/ScreenTimeManager.h"
#include "shop/catalog/ShopController.h"
#include <utility>

namespace Varko::Core {

// The second argument is fixed to `nullptr` because this method takes nothing from its caller but
// the placement.
void MinigamesContext::TriggerInterstitial(Ads::InterstitialPlacement placement) {
    if (interstitials != nullptr) interstitials->TriggerInterstitial(placement, nullptr);
}

bool MinigamesContext::TutorialActive() { return tutorial && tutorial->Active(); }

// The manager's result is dropped on purpose with the `(void)` cast; the caller is not told
// whether anything changed.
void MinigamesContext::NavigateBack() {
    if (navigationManager != nullptr) (void)navigationManager->NavigateBack();
}

void MinigamesContext::NavigateToPyramidInvite() {
    if (navigationManager) navigationManager->NavigateToPyramidInvite();
}

// `get()` takes no share in ownership, so the pointer is good only as long as the environment is
// kept alive elsewhere.
const Services::MobileEnvironmentApi* MinigamesContext::EnvironmentOrNull() {
    // The director keeps the environment for the session.
    return director ? director->EnvOrNull().get() : nullptr;
}

void MinigamesContext::ShowVipOffer(std::function<void()> onComplete) {
    ShowVipOfferThen(popUpFactory.get(), onComplete);
}

// The left operand short-circuits: with no manager, the callback is not moved or called and the
// result is false.
bool MinigamesContext::ShowRewardedVideo(Ads::RewardVideoPlacement placement, std::function<void(bool)> onComplete) {
    return rewardedVideo != nullptr && rewardedVideo->ShowRewardedVideo(placement, std::move(onComplete));
}

}  // namespace Varko::Core
