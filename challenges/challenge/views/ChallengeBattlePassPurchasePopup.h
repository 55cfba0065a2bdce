#pragma once
// The battle-pass offer of a challenge: the token factor it brings and the store price.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/text/TextFormatItem.h"
#include "challenges/challenge/views/TemplateEvent.h"
#include "core/features/ChallengeId.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Features {
class IChallenges;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::Challenge::View {

/// Reports to its callback, when it is destroyed, whether the player pressed buy (not whether the
/// purchase went through: that arrives as the reward record's battle-pass flag).
class ChallengeBattlePassPurchasePopup final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(ChallengeBattlePassPurchasePopup)
    using ClosedAction = std::function<void(bool bought)>;

    ChallengeBattlePassPurchasePopup() = default;
    /// A copy starts without its challenge and callback.
    ChallengeBattlePassPurchasePopup(const ChallengeBattlePassPurchasePopup& other);

    /// The module outlives the pop-up.
    void Init(Features::IChallenges& challenges, Features::ChallengeId challengeId, std::int32_t battlePassRewardFactor,
              ClosedAction onClosedOrNull);
    /// Bound to the buy button.
    void BuyBattlePass();
    void OnCloned(const Engine::CloneMap& map) override;

    TemplateEvent<bool> hasBattlePassTokenFactor;
    TemplateEvent<const Framework::TextFormatItem&> updateBattlePassTokenFactor;
    std::string battlePassTokenPlaceHolder = "factor";
    Engine::Ref<Shop::View::ShopLotPriceView> battlePassPriceView;

protected:
    void OnDestroy() override;

private:
    Features::IChallenges* challenges = nullptr;
    Features::ChallengeId challengeId;
    bool onBuy = false;
    ClosedAction onClosedActionOrNull;
};

}  // namespace Varko::Challenge::View
