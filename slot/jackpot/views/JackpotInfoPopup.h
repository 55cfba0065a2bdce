#pragma once
// The jackpot information window: one card per jackpot.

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

    [[nodiscard]] const std::vector<JackpotAspect*>& Jackpots() const { return jackpots; }

    std::vector<Engine::Ref<JackpotInfoItem>> views;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<JackpotAspect*> jackpots;
    std::vector<std::pair<Engine::Ref<JackpotInfoItem>, Engine::SubscriptionId>> spinSubscriptions;
};

}  // namespace Varko::Jackpot
