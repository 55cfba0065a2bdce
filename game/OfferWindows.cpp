/*
 * Decides whether each offer window may open now and opens it, by routing the widget to the
 * manager that owns the feature. CanShow tests the conditions and Show does the opening; Show
 * repeats just part of those conditions, so a caller should ask CanShow first. The class keeps no
 * state beyond its two references, so each answer reflects the managers at the moment of the call.
 * Reward boxes are handed out with a claim callback that looks the box up again when it runs.
 */
#include "game/OfferWindows.h"

#include <optional>

#include "assets/bundles/BundleManager.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/challenge/views/ChallengePlayOffer.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"
#include "locations/map/rewards/NewLocationPrizePopup.h"
#include "game/GameContext.h"
#include "locations/model/ILocationPopUps.h"
#include "locations/model/LocationManager.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/pyramid/view/PyramidInviteOffer.h"
#include "popups/windows/WindowBaseView.h"
#include "platform/social/FacebookSdk.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/news/NewsCache.h"
#include "progression/news/view/NewsPopUps.h"
#include "progression/player/PlayerData.h"
#include "progression/player/RewardBoxAspect.h"
#include "progression/profiles/ProfileManager.h"
#include "progression/rewardbox/RewardBoxPopup.h"
#include "progression/dailybonus/view/DailyBonusScreen.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/ads/InterstitialPlacement.h"
#include "services/ads/Interstitials.h"
#include "services/rateapp/RateAppController.h"
#include "shop/catalog/ShopController.h"
#include "shop/contracts/ContractContent.h"
#include "shop/offers/ConversionOfferAspect.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/offers/ConversionOfferController.h"
#include "shop/offers/ConversionOfferPopup.h"
#include "shop/contracts/ContractOfferController.h"
#include "shop/offers/LoginOfferPopup.h"
#include "shop/offers/LoginRewardPopup.h"
#include "shop/offers/OfferPopUps.h"
#include "shop/offers/OffersInfoDebugPopup.h"
#include "shop/offers/ResourceOfferPopup.h"
#include "slot/machine/BanditManager.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "shop/windows/ShopPopupFactory.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipPopUps.h"

namespace Varko::Core {

using BrisenKovald::Enums::SpecialTag;
using Offers::OfferWidget;

namespace {

using BrisenKovald::Enums::ItemType;
using Player::RewardBoxStyle;

/// Claims the box of that id while the player still has it.
std::function<void()> ClaimBox(GameContext& context, std::int64_t boxId) {
    // The callback keeps the id and not the box pointer, because it runs later, when the player's
    // boxes may have changed. If the box is gone by then, for example after an earlier claim, the
    // call does nothing. The context is captured by reference and must outlive the callback.
    return [&context, boxId] {
        for (Player::RewardBoxAspect* box : context.Player().RewardBoxAspects()) {
            if (box->Item().Id() == boxId) {
                box->Claim();
                // Leaving at once keeps the loop from going on over the boxes after Claim has run.
                return;
            }
        }
    };
}

/// A non-empty link reward while the player is not logged in with Facebook.
bool LinkRewardOffered(const GameContext& context) {
    const auto reward = context.Player().LinkRewardOrNull();
    return !Platform::FacebookSdk::Instance().IsLoggedIn() && reward && !reward->empty();
}

Engine::Ref<WindowBaseView> ShowResourceOffer(GameContext& context, ItemType type) {
    return Engine::Ref<WindowBaseView>(Offers::ResourceOfferPopup::Show(context.PopUpFactory(), type));
}

// Shared by the offer and the prolong offer: premium must be off, the hint that hides it inactive,
// and a shop lot must exist to be sold.
bool VipOfferable(GameContext& context) {
    const Bonuses::PremiumMode& premium = context.PremiumMode();
    return !premium.IsEnabled() && !context.HintManager().CheckHintActive("hintHidePremium") && premium.FindShopLot() != nullptr;
}

/// The first challenge that offers itself and whose offer bundle is loaded.
std::optional<Features::ChallengeOffer> LoadedChallengeOffer(GameContext& context) {
    // Order matters: an earlier challenge whose bundle is not loaded is skipped in favour of a
    // later one that can be displayed now. CanShow and Show each run this search afresh, so a
    // bundle loaded between the two calls can change the pick.
    for (Features::ChallengeOffer& offer : context.Challenges().Offers()) {
        if (context.BundleManager().IsBundleLoaded(offer.BundleName)) return std::move(offer);
    }
    return std::nullopt;
}

Engine::Ref<WindowBaseView> ShowChallengeOffer(GameContext& context) {
    const std::optional<Features::ChallengeOffer> offer = LoadedChallengeOffer(context);
    // Covers a Show without a preceding CanShow, or an offer that has gone since.
    if (!offer) return nullptr;
    Features::IChallenges& challenges = context.Challenges();
    // Both callbacks capture local variables by reference, the chosen offer among them, so they
    // may be used only while this call is running and must not be stored.
    Engine::GameObject* object = PopUpFactory::ShowOffer(
        "ShowChallengeOffer", "ChallengeOffer",
        [&]() -> const Engine::GameObject& {
            return Challenge::View::ChallengePopUps::StyleTemplate(context.PopUpFactory(), challenges, offer->Style, "Popups/ChallengePlayOffer");
        },
        [&](Engine::GameObject& window) {
            // The window learns its challenge here, through the offer's id. A template without a
            // ChallengePlayOffer is still shown, but is not tied to a challenge.
            if (auto* play = window.GetComponentInChildren<Challenge::View::ChallengePlayOffer>(true)) play->Init(offer->Id);
        });
    // The caller gets the window component inside the created object, or null when nothing was
    // created.
    return object != nullptr ? Engine::Ref<WindowBaseView>(object->GetComponentInChildren<WindowBaseView>(true)) : nullptr;
}

}  // namespace

// Opens nothing. A true answer holds for the moment of the call, since the managers can change
// before Show.
bool OfferWindows::CanShow(OfferWidget widget) {
    switch (widget) {
        case OfferWidget::DailyBonus: {
            // The screen's template is not among every client's windows yet.
            const auto config = context.PopUpFactory().GetGameConfig();
            // The tests run left to right: without a config or a screen template the answer is
            // false before the daily bonus controller is asked.
            return config && config->DailyBonusScreen.Template() != nullptr && context.DailyBonus().CanShowDailyBonusScreen();
        }
        case OfferWidget::VipOffer: return VipOfferable(context);
        // Has the conditions of the plain VIP offer plus a limit that PremiumMode keeps for the
        // session.
        case OfferWidget::VipProlongOffer: return VipOfferable(context) && context.PremiumMode().ShowVipOfferThisSession();
        case OfferWidget::ContractOfferBuy: return context.ContractOffers().GetActiveContractOffer() != nullptr;
        case OfferWidget::ContractOfferGet: return context.ContractOffers().GetActiveContractReward() != nullptr;
        case OfferWidget::RateApp: return context.RateApp().CanShowRateAppWindow();
        case OfferWidget::ConversionOffer: return context.ConversionOffers().HasActiveOffer();
        case OfferWidget::LoginOffer: return context.ContextualOffers().HasValidOffer(SpecialTag::OfferTypeLogin);
        case OfferWidget::ContextualOfferEnergy: return context.ContextualOffers().HasValidOffer(SpecialTag::OfferTypeEnergy);
        case OfferWidget::ContextualOfferCoins: return context.ContextualOffers().HasValidOffer(SpecialTag::OfferTypeCoins);
        case OfferWidget::ContextualOfferCards: return context.ContextualOffers().HasValidOffer(SpecialTag::OfferTypeCards);
        case OfferWidget::MiniTournamentCupsQueue: return context.MiniTournament().CanShowTournamentsCup();
        // Looks for an offer that could be displayed, not just for an active challenge: one whose
        // bundle is not loaded does not count.
        case OfferWidget::ChallengeOffer: return LoadedChallengeOffer(context).has_value();
        case OfferWidget::FriendsPyramid: return context.Pyramid().ShowIntro();
        case OfferWidget::Journal: return context.JournalList().NewEntries() > 0;
        case OfferWidget::News: return context.News().NumNewsSinceLastWindowShow() > 0;
        case OfferWidget::ReturnBonus: return context.Player().HasRewardOfStyle(RewardBoxStyle::regular);
        case OfferWidget::OfferwallReward: return context.Player().HasRewardOfStyle(RewardBoxStyle::wall);
        case OfferWidget::FBConnect: return LinkRewardOffered(context);
        case OfferWidget::MaxBetEnergyOffer: return context.Bandit().NewBetIsNearCheck(context.Player().Energy());
        // These have no condition of their own here, so whether they are suitable must be decided
        // by the caller.
        case OfferWidget::LayerSelectCoins:
        case OfferWidget::LayerSelectEnergy:
        case OfferWidget::LayerSelectDiamonds:
        case OfferWidget::TryInterstitial: return true;
        default: return false;  // the windows of features this client does not have yet
    }
}

// A null result does not mean failure. It is returned when nothing was opened, but also when the
// window was opened through a call whose result is not passed on, as for the daily bonus or the
// journal. Callers can therefore wait on the returned window only when there is one.
Engine::Ref<WindowBaseView> OfferWindows::Show(OfferWidget widget) {
    switch (widget) {
        case OfferWidget::DailyBonus:
            ::Varko::DailyBonus::View::DailyBonusScreen::Show(context.PopUpFactory());
            return nullptr;
        case OfferWidget::VipOffer: return Engine::Ref<WindowBaseView>(Bonuses::VipPopUps::ShowVipOffer(context.PopUpFactory(), {}));
        case OfferWidget::VipProlongOffer: Bonuses::VipPopUps::ShowVipOfferOver(context.PopUpFactory()); return nullptr;
        case OfferWidget::ContractOfferBuy: {
            const auto contract = context.ContractOffers().GetActiveContractOffer();
            // CanShow only asks whether there is an active contract. One that can't be bought or
            // is no longer valid is stopped here, so Show may open nothing although CanShow said
            // true.
            if (!contract || !contract->CanBuy() || !contract->IsValid()) return nullptr;
            return Engine::Ref<WindowBaseView>(context.ContractOffers().ShowContractOfferPopup(contract));
        }
        case OfferWidget::ContractOfferGet: {
            const auto contract = context.ContractOffers().GetActiveContractReward();
            // The same second check for the reward side, with CanClaim in place of CanBuy. The
            // popup is opened but not returned.
            if (contract && contract->CanClaim() && contract->IsValid()) context.ContractOffers().ShowContractRewardPopup(contract, nullptr);
            return nullptr;
        }
        case OfferWidget::RateApp: context.RateApp().TryShowRateApp(); return nullptr;
        case OfferWidget::ConversionOffer: {
            // When several conversion offers are active, the first one is tried. The result is
            // null if none is left or if TryShowOffer opens nothing.
            const auto* offer = context.ConversionOffers().GetFirstActiveOffer();
            return Engine::Ref<WindowBaseView>(offer != nullptr ? context.ConversionOffers().TryShowOffer(offer->Logic()) : nullptr);
        }
        case OfferWidget::LoginOffer: context.ContextualOffers().ShowOffer(SpecialTag::OfferTypeLogin); return nullptr;
        case OfferWidget::ContextualOfferEnergy: context.ContextualOffers().ShowOffer(SpecialTag::OfferTypeEnergy); return nullptr;
        case OfferWidget::ContextualOfferCoins: context.ContextualOffers().ShowOffer(SpecialTag::OfferTypeCoins); return nullptr;
        case OfferWidget::ContextualOfferCards: context.ContextualOffers().ShowOffer(SpecialTag::OfferTypeCards); return nullptr;
        case OfferWidget::MiniTournamentCupsQueue: context.MiniTournament().BumpTournamentCupsQueue(); return nullptr;
        case OfferWidget::ChallengeOffer: return ShowChallengeOffer(context);
        case OfferWidget::FriendsPyramid: return Engine::Ref<WindowBaseView>(Pyramid::PyramidInviteOffer::Show(context.PopUpFactory()));
        // Asks for an interstitial instead of opening a window, so there is no window to return.
        case OfferWidget::TryInterstitial:
            context.Interstitials().TriggerInterstitial(Ads::InterstitialPlacement::ContextOffer, {});
            return nullptr;
        case OfferWidget::Journal: context.JournalPopUps().ShowJournalPopup(); return nullptr;
        case OfferWidget::News: ::Varko::News::NewsPopUps::ShowNewsListPopup(context.PopUpFactory()); return nullptr;
        case OfferWidget::ReturnBonus:
        case OfferWidget::OfferwallReward: {
            // Both widgets follow one path and differ in box style and popup. OfferwallReward, for
            // example, makes this false, so a box of style wall is fetched and shown in
            // OfferwallRewardPopup.
            const bool regular = widget == OfferWidget::ReturnBonus;
            Player::RewardBoxAspect* box = context.Player().GetRewardOfStyleOrNull(regular ? RewardBoxStyle::regular : RewardBoxStyle::wall);
            // The box may have been claimed since CanShow was asked.
            if (box == nullptr) return nullptr;
            if (regular) {
                // Opening the popup claims nothing: the claim is passed along as a callback tied
                // to this box's id.
                Player::View::RewardBoxPopup::Show(context.PopUpFactory(), box->Rewards(), {}, ClaimBox(context, box->Item().Id()));
            } else {
                Ads::OfferwallRewardPopup::Show(context.PopUpFactory(), box->Rewards(), ClaimBox(context, box->Item().Id()));
            }
            return nullptr;
        }
        case OfferWidget::FBConnect: {
            // Only the presence of a reward is tested here. The login state and an empty reward
            // are tested in CanShow.
            const auto reward = context.Player().LinkRewardOrNull();
            if (!reward) return nullptr;
            return Engine::Ref<WindowBaseView>(Offers::LoginOfferPopup::Show(context.PopUpFactory(), *reward, {}));
        }
        case OfferWidget::LayerSelectCoins: return ShowResourceOffer(context, ItemType::coins);
        case OfferWidget::LayerSelectEnergy: return ShowResourceOffer(context, ItemType::energy);
        case OfferWidget::LayerSelectDiamonds: return ShowResourceOffer(context, ItemType::diamonds);
        case OfferWidget::MaxBetEnergyOffer:
            return Engine::Ref<WindowBaseView>(Offers::OfferPopUps::ShowMaxBetEnergyOffer(context.PopUpFactory()));
        default:
            // Reached by widgets without a case above. CanShow answers false for them, so this
            // warning points to a caller that did not ask first.
            Engine::Log::WarningF("[OfferController] [ShowAutoWindow] {0}: the window is missing from this client",
                                  Offers::ToString(widget));
            return nullptr;
    }
}

bool OfferWindows::HasActiveConversionOffer() { return context.ConversionOffers().HasActiveOffer(); }

void OfferWindows::IgnoreAllConversionOffers() { context.ConversionOffers().IgnoreAllOffers(); }

bool OfferWindows::IsHintActive(const std::string& key) { return context.HintManager().CheckHintActive(key); }

bool OfferWindows::TutorialActive() { return context.Tutorial().Active(); }

void OfferWindows::ShowCollectRestartShop() {
    Shop::ShopController& shop = context.Shop();
    // The result is dropped, so the caller is not told when no popup was opened.
    shop.PopupFactory().ShowSpecialShopPopupOrNull(shop.CollectRestartToolGroupId, "ui.shop.title.collect_restart", 0, {});
}

// Goes through the separate location pop-ups reference, not through the game context.
void OfferWindows::ShowNoLocationShieldsPopUp() { locationPopUps.ShowNoLocationShieldsPopUp(); }

void OfferWindows::ShowGiftForLocationUnlock(const std::vector<BrisenKovald::Server::ItemOrBonus>& gifts,
                                             std::int32_t locationId) {
    // The popup is given the location's localization id, not the numeric id.
    Locations::NewLocationPrizePopup::Show(context.PopUpFactory(), gifts, context.LocationManager().GetLocationLocalizationId(locationId));
}

std::vector<Offers::IOfferWindows::RewardBox> OfferWindows::RewardBoxes() {
    std::vector<RewardBox> boxes;
    for (Player::RewardBoxAspect* box : context.Player().RewardBoxAspects()) {
        const std::string style = box->Style();
        // Compares the style's text with the names of three enum values. A box of style wall gives
        // true, and a style outside the three gives false but stays in the list, so the caller can
        // still show and claim it.
        const bool known = style == Player::ToString(RewardBoxStyle::regular) || style == Player::ToString(RewardBoxStyle::wall) ||
                           style == Player::ToString(RewardBoxStyle::survey);
        // Each entry carries its own claim callback, so the caller can claim one box without
        // touching the others or holding a pointer to it.
        boxes.push_back({style, known, ClaimBox(context, box->Item().Id())});
    }
    return boxes;
}

void OfferWindows::ShowUnknownOfferRewardWindow(const std::string& style, std::function<void()> onClosed) {
    // The close callback is moved into the popup call, so it must not be used here afterwards.
    Offers::OfferPopUps::ShowUnknownOfferRewardWindow(context.PopUpFactory(), style, std::move(onClosed));
}

bool OfferWindows::CanGetLinkReward() { return context.Player().CanGetLinkReward(); }

bool OfferWindows::WaitingSocialLogin() { return context.ProfileManager().WaitingLoginEnd(); }

void OfferWindows::ShowLoginReward() {
    Player::PlayerData& player = context.Player();
    // Without a link reward the popup still opens, with an empty list. The reward is collected in
    // the callback and not on opening; the callback holds the player data by reference, so that
    // must outlive the popup.
    Offers::LoginRewardPopup::Show(context.PopUpFactory(), player.LinkRewardOrNull().value_or(std::vector<BrisenKovald::Server::ItemOrBonus>{}),
                                   {}, [&player] { player.GetLinkReward(); });
}

void OfferWindows::ShowDebugWindow(const std::string& triggerText, const std::string& widgetsText) {
    Engine::GameObject* found = context.PopUpFactory().GetBundleTemplateOrNull(Offers::OffersInfoDebugPopup::RELATIVE_PATH);
    // Without the template the call silently does nothing.
    if (found == nullptr) return;
    Engine::GameObject* window = Engine::Object::Instantiate(*found);
    // The texts are set on the new instance, so the shared template stays unchanged.
    if (auto* popup = window->GetComponentInChildren<Offers::OffersInfoDebugPopup>(true)) popup->Init(triggerText, widgetsText);
}

}  // namespace Varko::Core
