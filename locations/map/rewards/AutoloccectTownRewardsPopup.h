#pragma once
// The VIP auto-collect window: every town's defence reward piles up in slots, then flies home.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "locations/model/LocationReward.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"

namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Locations {

class LocationRewardView;

/// One row per town; after half a second the rows empty one by one (`speedMult` seconds each):
/// coins, energy, cards and gold bars fly into fixed wallet slots that count up (never above the
/// aggregate of their kind), every other kind into a bonus slot of its own (at least four; fewer
/// than six stand in one line, "ShortView"). A tap while the rows empty speeds the whole game up
/// through the speed-up controller's external factor until the rows are done (and at the latest
/// until the window goes); a tap afterwards flies every slot to its HUD place, closes the window
/// and counts the HUD up by each aggregated item. Holds one bar block from `Init` until it goes.
/// Main thread only.
class AutoloccectTownRewardsPopup final : public Core::WindowBaseView {
public:
    static constexpr const char* TEMPLATE = "LocationReward/AutoloccectTownRewardsPopup";

    AutoloccectTownRewardsPopup() = default;
    AutoloccectTownRewardsPopup(const AutoloccectTownRewardsPopup& other);
    ENGINE_CLONEABLE(AutoloccectTownRewardsPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Logs and makes the window of the bundle template at once (not queued); a missing template
    /// is logged and nothing opens.
    static AutoloccectTownRewardsPopup* Show(Core::PopUpFactory& factory, const std::vector<LocationReward>& reweards,
                                             const std::vector<BrisenKovald::Server::ItemOrBonus>& aggregated);

    void Init(const std::vector<LocationReward>& reweards, const std::vector<BrisenKovald::Server::ItemOrBonus>& aggregated);
    /// Bound to the window's tap control.
    void OnBackClick() { TryCollect(); }
    void TryCollect();
    [[nodiscard]] int GetSlotsCount() const;
    /// The aggregated reward of the kind, or `iob` itself.
    [[nodiscard]] BrisenKovald::Server::ItemOrBonus GetAggregatedBonus(const BrisenKovald::Server::ItemOrBonus& iob) const;
    /// Coins, energy, cards and gold bars.
    [[nodiscard]] static bool TopItems(BrisenKovald::Enums::ItemType type);

    [[nodiscard]] const std::vector<Engine::Ref<LocationRewardView>>& RewardViews() const { return rewardViews; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& Slots() const { return slots; }
    [[nodiscard]] const std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusView>>& SlotBonuses() const { return slotBonuses; }
    [[nodiscard]] float FastSpeedScale() const { return fastSpdScale; }
    [[nodiscard]] bool FirstAnimDone() const { return firstAnimDone; }
    [[nodiscard]] bool FlyStarted() const { return flyStarted; }

    float speedMult = 0.5F;
    float sumFastSpeed = 1;
    std::string dotsSplashEffectTemplate;
    std::string traceFxTemplate;
    Engine::Ref<Engine::GameObject> topAnimLayer;
    Engine::Ref<Engine::GameObject> slotLine1;
    Engine::Ref<Engine::GameObject> slotLine2;
    /// First child: the slot's particle system.
    Engine::Ref<Engine::GameObject> slotTemplate;
    Engine::Ref<LocationRewardView> townRewardViewTemplate;
    Engine::Ref<Engine::GameObject> townsList;
    /// Each with a counter and an animator ("Active").
    std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusView>> walletSlots;

protected:
    void OnDestroy() override;

private:
    using ViewList = std::vector<Engine::Ref<Framework::Inventory::ItemOrBonusView>>;

    Engine::Routine Animation();
    Engine::Routine FlyToPlaces();
    void FillSlotWith(Framework::Inventory::ItemOrBonusView* view, float delay);
    /// The index of the first view of the list whose reward is of the kind of `iob`, or −1.
    [[nodiscard]] static int FindSlot(const ViewList& list, const BrisenKovald::Server::ItemOrBonus& iob);
    void FlyTo(Framework::Inventory::ItemOrBonusView& view, Engine::GameObject& point, float delay, float scaleTo,
               std::function<void(Framework::Inventory::ItemOrBonusView&)> onComplete);
    void SpeedUp(bool on);

    std::vector<LocationReward> reweards;
    std::vector<BrisenKovald::Server::ItemOrBonus> aggregated;
    std::vector<Engine::Ref<LocationRewardView>> rewardViews;
    std::vector<Engine::Ref<Engine::GameObject>> slots;
    ViewList slotBonuses;
    float fastSpdScale = 2;
    bool firstAnimDone = false;
    bool flyStarted = false;
    bool blocking = false;
    bool spedUp = false;
};

}  // namespace Varko::Locations
