#pragma once
// The invitation to log in with Facebook, showing the reward for linking the account.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusFixedListView;
}

namespace Varko::Offers {

/// The log-in button starts the social log-in with Facebook and closes the window with status OK.
class LoginOfferPopup final : public Core::WindowBaseView {
public:
    LoginOfferPopup() = default;
    LoginOfferPopup(const LoginOfferPopup& other);
    ENGINE_CLONEABLE(LoginOfferPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    static constexpr const char* CONFIG_FIELD = "LoginOfferPopup";
    /// Opens the configured template with the link reward; `hideAction` (when given) runs when it
    /// has hidden; sends "offer_showed:FBConnect".
    static LoginOfferPopup* Show(Core::PopUpFactory& factory, std::vector<BrisenKovald::Server::ItemOrBonus> itemOrBonusPack,
                                 std::function<void()> hideAction);

    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& ItemOrBonusPack() const { return itemOrBonusPack; }
    /// Stores the reward and hands it to `rewardView`.
    void SetItemOrBonusPack(std::vector<BrisenKovald::Server::ItemOrBonus> value);

    void OnLoginButton();

    Engine::Ref<Framework::Inventory::ItemOrBonusFixedListView> rewardView;

private:
    std::vector<BrisenKovald::Server::ItemOrBonus> itemOrBonusPack;
};

}  // namespace Varko::Offers
