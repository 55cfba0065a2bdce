/*
 * Opens the Facebook log-in invitation from its configured template and fills it with the link
 * reward. `Show` builds the window and passes the reward to the list view. The button starts the
 * log-in through the installed offer context and closes the window with status OK, the status that
 * the offer scheduler reads as an offer taken.
 */
#include "shop/offers/LoginOfferPopup.h"

#include "assets/config/GameConfig.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/offers/IOfferViewContext.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Offers {

// The reward itself is not copied, so a copy starts with an empty pack.
LoginOfferPopup::LoginOfferPopup(const LoginOfferPopup& other) : WindowBaseView(other), rewardView(other.rewardView) {}

void LoginOfferPopup::OnCloned(const Engine::CloneMap& map) { rewardView = map.Map(rewardView); }

LoginOfferPopup* LoginOfferPopup::Show(Core::PopUpFactory& factory, std::vector<BrisenKovald::Server::ItemOrBonus> itemOrBonusPack,
                                       std::function<void()> hideAction) {
    Core::PopUpFactory::LogShow("ShowFBLoginOffer");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->LoginOfferPopup));
    auto& popup = Core::PopUpFactory::Require<LoginOfferPopup>(object);
    popup.SetItemOrBonusPack(std::move(itemOrBonusPack));
    if (hideAction) Core::PopUpFactory::WhenHidden(popup, std::move(hideAction));
    Core::PopUpFactory::SendOfferShowed("FBConnect");
    return &popup;
}

// The pack is stored even when there is no list view to show it.
void LoginOfferPopup::SetItemOrBonusPack(std::vector<BrisenKovald::Server::ItemOrBonus> value) {
    itemOrBonusPack = std::move(value);
    if (Framework::Inventory::ItemOrBonusFixedListView* view = rewardView.Get()) {
        view->SetPack(Framework::Inventory::ItemOrBonusPackView::MakePack(itemOrBonusPack));
    }
}

void LoginOfferPopup::OnLoginButton() {
    if (IOfferViewContext* offers = InstalledOfferContextOrNull()) offers->SocialLoginFacebook();
    // Set before hiding starts, so that whoever reads the close status on hiding finds OK.
    SetCloseStatus(Core::DialogCompleteState::OK);
    if (!Hiding()) HideAndDestroy();
}

}  // namespace Varko::Offers
