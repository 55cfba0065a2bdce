#pragma once
// The pop-up of a challenge the player entered after it ended: what the battle pass would still
// pay for the levels reached, and the way to the reward screen when rewards wait.

#include "challenges/challenge/views/ChallengeOfferWindow.h"
#include "challenges/challenge/views/TemplateEvent.h"
#include "core/features/ChallengeRecords.h"

namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::Challenge::View {

/// The challenge module makes it from the style's "Popups/ChallengeOver" without data: it takes
/// the challenge just entered from `LastNavigatedTo`.
class ChallengeOver final : public ChallengeOfferWindow {
public:
    ENGINE_CLONEABLE(ChallengeOver)
    /// Battle-pass rewards shown beyond this many are drawn smaller.
    static constexpr std::size_t kFullSizeRewards = 4;
    static constexpr float kSmallRewardScale = 0.75F;

    ChallengeOver() = default;
    ChallengeOver(const ChallengeOver& other)
        : ChallengeOfferWindow(other), CanBuyBattlePass(other.CanBuyBattlePass), battlePassPriceView(other.battlePassPriceView) {}

    void Show() override;
    /// Bound to the buy button.
    void BuyBattlePass();
    /// Bound to the close button: the reward screen follows when something can be claimed.
    void OnCloseClicked();
    /// The battle-pass rewards of the first `level` rows, one entry per kind (items of a kind add up).
    [[nodiscard]] static std::vector<BrisenKovald::Server::ItemOrBonus> MergedBattlePassRewards(
        const std::vector<Features::ChallengeRewardRow>& rows, std::int32_t level);
    void OnCloned(const Engine::CloneMap& map) override;

    TemplateEvent<bool> CanBuyBattlePass;
    Engine::Ref<Shop::View::ShopLotPriceView> battlePassPriceView;

protected:
    void Awake() override;
};

}  // namespace Varko::Challenge::View
