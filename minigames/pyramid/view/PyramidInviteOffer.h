#pragma once
// The pop-up that advertises the pyramid: what registering an invited friend pays.

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::Pyramid {

/// Shows the register reward, and what the full invite rewards add when they add anything; its
/// plus button leaves for the invitation screen. Main thread only.
class PyramidInviteOffer final : public Core::WindowBaseView {
public:
    static constexpr const char* OFFER_NAME = "FriendsPyramid";

    PyramidInviteOffer() = default;
    PyramidInviteOffer(const PyramidInviteOffer& other);
    PyramidInviteOffer& operator=(const PyramidInviteOffer&) = delete;
    ENGINE_CLONEABLE(PyramidInviteOffer)

    /// The configured `PyramidInviteOffer`, with the event "offer_showed:FriendsPyramid"; null
    /// when it could not be shown.
    static PyramidInviteOffer* Show(Core::PopUpFactory& factory);

    void OnPlusButtonClick();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> reward;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> advancedRewardBefore;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> advancedRewardAfter;
    Engine::Ref<Engine::GameObject> rewardPanel;
    Engine::Ref<Engine::GameObject> advancedRewardPanel;

protected:
    void Start() override;
};

}  // namespace Varko::Pyramid
