#pragma once
// The jackpot information window: one card per jackpot.

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Jackpot {

class JackpotAspect;
class JackpotInfoItem;

/// Shows the jackpots by `SortIndex`, highest first, one per card (cards beyond them are hidden,
/// jackpots beyond the cards are not shown); opening it marks every jackpot seen and ends the
/// "jackpot" hint. A card's spin button closes it and queues the minigame of that jackpot.
class JackpotInfoPopup final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(JackpotInfoPopup)

    JackpotInfoPopup() = default;
    JackpotInfoPopup(const JackpotInfoPopup& other);

    void Paint();
    void OnSpinClick(JackpotAspect& jackpot);
    /// Bound to the buttons that switch between the window's two halves.
    void OnBack();
    void OnInfo();

    /// The jackpots shown, in card order, as far as their items are still mirrored.
    [[nodiscard]] std::vector<JackpotAspect*> Jackpots() const;

    std::vector<Engine::Ref<JackpotInfoItem>> views;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The item ids of the jackpots shown, in card order: the jackpots are found again by id.
    std::vector<std::int32_t> shownIds;
    std::vector<std::pair<Engine::Ref<JackpotInfoItem>, Engine::SubscriptionId>> spinSubscriptions;
};

}  // namespace Varko::Jackpot
