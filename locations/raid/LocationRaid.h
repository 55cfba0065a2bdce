#pragma once
// The raid minigame's screen: the target's field, four safes, one key per safe opened, each
// outcome shown with a splash and a running loot total, then the result window or the collect.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "locations/field/LocationMode.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"

namespace Engine {
class GameObject;
class Routine;
}
namespace Varko::Effects {
class RewardAndComboView;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}
namespace Varko::Locations {

class ActionRaid;
class IBuildScreenContext;
class IMinigameResultContext;
class RaidHud;
class RaidInfoSplash;

enum class RaidState : std::int32_t { Appear = 0, CanClick = 1, WaitAnswer = 2, Done = 3 };

/// Made by the navigation from the raid-mode template with the target's field, and pushed. A
/// finish without loot (`ActionRaid.EvOnRaidEmpty`) ends the screen like a finish whose loot is
/// missing: after the last opening the reward is collected at once and the final button goes back.
/// Main thread only.
class LocationRaid final : public LocationMode {
public:
    ENGINE_CLONEABLE(LocationRaid)
    static constexpr const char* AVATAR_EFFECT_TAG = "Varko/FX/RaidAvatarEffect";
    static constexpr const char* RAID_EFFECT_TAG = "Varko/FX/RaidBanditEffect";
    static constexpr float SAFE_INTERVAL = 0.15F;
    static constexpr float FIRST_SAFE_DELAY = 0.5F;

    LocationRaid() = default;
    LocationRaid(const LocationRaid& other);
    ~LocationRaid() override;

    // Templates of the screen (inactive children), copied active.
    Engine::Ref<Framework::Inventory::ItemOrBonusView> somePrizeTemplate;
    Engine::Ref<Engine::GameObject> safeTemplate;
    Engine::Ref<Engine::GameObject> successAnimTemplate;
    Engine::Ref<Engine::GameObject> failAnimTemplate;
    Engine::Ref<RaidInfoSplash> infoSplashTemplate;
    Engine::Ref<RaidHud> raidHud;
    Engine::Ref<Effects::RewardAndComboView> rewardMultiplierView;

    void OnSafeClick(std::int32_t index);
    void OnRaidMoveAnswer(const std::optional<BrisenKovald::Server::ItemOrBonus>& outcome);
    void OnRaiFinished(const BrisenKovald::Server::ItemUnit& stolen, std::int32_t bet, const std::vector<std::int32_t>& bonuses);
    void AfterClouds();
    void SetFinalState();
    void GoBack();

    [[nodiscard]] RaidState State() const { return state; }
    [[nodiscard]] bool PerfectRaid() const { return perfectRaid; }
    [[nodiscard]] bool Finished() const { return finished; }
    [[nodiscard]] std::int32_t KeysLeft() const { return currentKeysCount; }
    [[nodiscard]] Engine::GameObject* SafeOrNull(std::int32_t index) const;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;

private:
    void MakeSafe(std::int32_t index);
    void BringEffectsDown(bool raidContinue, std::int32_t numKeys);
    void ShowKeys(bool raidContinue, std::int32_t numKeys);
    void ScoreEffectInfo(const std::optional<BrisenKovald::Server::ItemOrBonus>& outcome);
    static Engine::Routine Opening(Engine::Ref<LocationRaid> self, Engine::Ref<Engine::GameObject> safe, bool success,
                                   std::optional<BrisenKovald::Server::ItemOrBonus> outcome);
    [[nodiscard]] ActionRaid* Raid() const;

    IBuildScreenContext* context = nullptr;
    IMinigameResultContext* results = nullptr;
    RaidState state = RaidState::Appear;
    std::map<std::int32_t, Engine::Ref<Engine::GameObject>> safes;
    std::int32_t clickedPos = 0;
    std::int32_t currentKeysCount = 0;
    bool finished = false;
    bool perfectRaid = true;
    std::optional<BrisenKovald::Server::ItemUnit> stolenCoins;
    std::optional<std::vector<std::int32_t>> bonuses;
    std::int32_t activeAnimations = 0;
    std::int32_t currentOpeningIndex = 0;
    bool counted = false;
    bool subscribed = false;
    bool setUp = false;
    Engine::SubscriptionId moveId = 0;
    Engine::SubscriptionId finishId = 0;
    Engine::SubscriptionId emptyId = 0;
    Engine::SubscriptionId finalId = 0;
};

}  // namespace Varko::Locations
