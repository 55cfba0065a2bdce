#pragma once
// The build screen: the active location's field with its build panel.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/features/FieldItemPosition.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "locations/field/LocationMode.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"

namespace Varko::Core {
class Counters;
}

namespace Varko::Locations {

class BuildCard;
class BuildPanel;
class FieldItemAspect;
class FieldItemManager;
class IBuildScreenContext;
class LocationManager;

/// The player taps a card or a building; the screen sends the build at once (the building's
/// guard refuses a second one until the answer), animates the price off the HUD and the cards as
/// stars, and when the answer arrives flies the card into its building, redraws it, collects the
/// progress chest and after the last building plays the completion once per visit. Every HUD
/// bar block and count it takes is released exactly once, at the latest when it is destroyed; a
/// callback that outlives it touches nothing. Counted in `LocationBuild` while started.
/// Main thread only.
class LocationBuildNew final : public LocationMode {
public:
    ENGINE_CLONEABLE(LocationBuildNew)
    static constexpr std::int32_t WINDOW_PRIORITY = 201;

    LocationBuildNew() = default;
    LocationBuildNew(const LocationBuildNew& other);
    LocationBuildNew& operator=(const LocationBuildNew&) = delete;
    ~LocationBuildNew() override;

    /// The ad-coins effect; its end is read through `IAnimationComplete`.
    Engine::Ref<Engine::GameObject> adCoinsFxTemplate;
    Engine::Ref<BuildPanel> buildPanel;
    Engine::Ref<Engine::GameObject> saluteFx;
    /// Only tested for presence: without it the menu header is left alone.
    bool mainHud = true;

    /// Bound to the back control.
    void OnNavigateBackAction();
    void OnBuildClick(BuildCard* card);
    void OnPawnClick(FieldItemPosition position);

    /// Build screens enabled now (the release of an advert's coins without one is immediate).
    [[nodiscard]] static int EnabledScreens() { return enabledScreens; }
    [[nodiscard]] int ActiveLocationId() const { return activeLocationID; }
    [[nodiscard]] int BarsBlocked() const { return barsBlocked; }
    [[nodiscard]] bool CompletedAnimationShowed() const { return locationCompletedAnimationShowed; }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    void UpdateItemView(FieldItemAspect& aspect);
    void FlyStars(Engine::Vector3 from, int starCount);
    void OnAdvCoins(const BrisenKovald::Server::ItemUnit& prize);
    void OnFieldItemUpdate(FieldItemAspect* aspect);
    void OnFieldItemRemove(FieldItemAspect* aspect);
    void OnProgressReward(std::int32_t location, const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards);
    void AnimateBuildProcess(FieldItemAspect& aspect);
    void TryCollectProgressReward();
    void CheckCompletion();
    void CompletionStep();
    void CompletionSequence();
    /// One advert reward's waiting count, once its effect has ended.
    void ReleaseOneAdReward();
    /// Every advert reward still waiting (the screen goes or is disabled).
    void ReleaseAdReward();
    [[nodiscard]] bool Mine(const FieldItemAspect* aspect) const;

    IBuildScreenContext* context = nullptr;
    LocationManager* locations = nullptr;
    FieldItemManager* fieldItems = nullptr;
    Engine::SubscriptionId updateId = 0;
    Engine::SubscriptionId removeId = 0;
    Engine::SubscriptionId builtId = 0;
    Engine::SubscriptionId repairId = 0;
    Engine::SubscriptionId scoresId = 0;
    Engine::SubscriptionId progressId = 0;
    Engine::SubscriptionId buildId = 0;
    Engine::SubscriptionId advCoinsId = 0;
    /// Advert rewards whose effect has not ended yet (each releases one waiting count).
    int waitingAdRewards = 0;
    int activeLocationID = -1;
    std::int32_t scoresForLocationCompleted = 0;
    int barsBlocked = 0;
    bool isLastLocation = false;
    bool locationWasCompleted = false;
    bool locationCompletedAnimationShowed = false;
    bool wasCardsOfferThisBuildSession = false;
    bool subscribedForStage = false;
    bool enabledCounted = false;
    static int enabledScreens;
};

}  // namespace Varko::Locations
