#pragma once
// The attack minigame's screen: tap targets over the target's buildings, a ready rocket with the
// others in a row, the shot with its zoom and impact, then the result window.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "locations/attack/AttackResult.h"
#include "locations/field/LocationMode.h"
#include "server/items/ItemUnit.h"

namespace Engine {
class Animator;
class GameObject;
class Routine;
class Sequence;
}
namespace Varko::Services {
class IUserInfo;
}

namespace Varko::Locations {

class ActionAttack;
class AttackHud;
class AttackTarget;
class IAttackScreenContext;
class IBuildScreenContext;
class IMinigameResultContext;

/// Made by the navigation from the attack-mode template with the target's field, and pushed (or
/// put in place of the current attack screen on a target switch). A tap shoots only while no shot
/// is shown, the result window has not opened, the attack is active, no bonus request is on its
/// way and no important animation or navigation runs. The ready rocket is the slot machine's
/// attack effect when it came along (tag `ActionAttack::EFFECT_TAG`), else one of the row's.
/// Main thread only.
class LocationAttack final : public LocationMode {
public:
    ENGINE_CLONEABLE(LocationAttack)
    static constexpr const char* FUSE_SOUND = "AttackRocketFuse";
    static constexpr float TARGET_INTERVAL = 0.13F;

    LocationAttack() = default;
    LocationAttack(const LocationAttack& other);
    ~LocationAttack() override;

    float animatedScale = 2.0F;
    // Values of the screen's template.
    float rocketBottomOffset = 0;
    float TimeoutZoomIn = 0;
    float TimeoutZoomOut = 0;
    float TimeoutShowhud = 0;
    float TimeForScaleObj = 0;
    float ShieldOffset = 0;
    Engine::Ref<AttackHud> attackHud;
    // Templates of the screen (inactive children), copied active.
    Engine::Ref<Engine::GameObject> rocketFlyTemplate;
    Engine::Ref<Engine::GameObject> rocketSuccessTemplate;
    Engine::Ref<Engine::GameObject> rocketShieldTemplate;
    Engine::Ref<Engine::GameObject> rocketProtectionTemplate;
    Engine::Ref<AttackTarget> targetTemplate;
    Engine::Ref<Engine::GameObject> bottomRocketTemplate;

    void OnBuildingClick(FieldItemPosition position);
    void OnAttackResult(const AttackResult& result, const BrisenKovald::Server::ItemUnit& reward,
                        const std::vector<std::int32_t>& bonuses);
    void OnCanceled();
    void OnFriendsClick();
    void OnRevengeClick();
    void OnCompleteClick();
    void AfterClouds();
    void UpdateBuildings();
    void ZoomWatcher();

    [[nodiscard]] bool IsAnimating() const { return isAnimating; }
    [[nodiscard]] bool CanComplete() const { return canComplete; }
    [[nodiscard]] Engine::GameObject* IdleRocketOrNull() const { return idleRocket.Get(); }
    [[nodiscard]] std::size_t WaitingRockets() const { return awaitRockets.size(); }
    [[nodiscard]] Engine::Animator* WaitingRocketOrNull(std::size_t i) const;
    [[nodiscard]] AttackTarget* TargetOrNull(FieldItemPosition position) const;
    [[nodiscard]] std::int32_t ShotsFired() const { return shotsFired; }

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;

private:
    [[nodiscard]] ActionAttack* Attack() const;
    void AddTarget(FieldItemPosition position);
    void CreateIdleRocket();
    void LiftIdleRocket(float fromDelay);
    void ShowImpact();
    void ShowAnotherRocket();
    void RefreshTargets();
    void OpenResult();
    void FadeSound(bool in);
    static Engine::Routine PlayProcess(Engine::Ref<LocationAttack> self);
    static Engine::Routine AnimateZoom(Engine::Ref<LocationAttack> self, bool back);

    IBuildScreenContext* context = nullptr;
    IMinigameResultContext* results = nullptr;
    IAttackScreenContext* screens = nullptr;
    std::vector<Engine::Ref<Engine::Animator>> awaitRockets;
    bool isAnimating = false;
    AttackResult attackResult;
    bool canComplete = false;
    std::map<FieldItemPosition, Engine::Ref<AttackTarget>> targets;
    FieldItemPosition clickedPos;
    Engine::Vector3 clickedPosition;
    Engine::Ref<Engine::GameObject> idleRocket;
    std::shared_ptr<Services::IUserInfo> currentUserinfo;
    Engine::Vector2 halfScreen;
    Engine::Vector2 halfMaxScreen;
    Engine::Vector2 stageSize;
    bool readyToClaim = false;
    std::int32_t shotsFired = 0;
    std::shared_ptr<Engine::Sequence> tweenOrNull;
    std::int64_t scoreBeforeShot = 0;
    bool counted = false;
    bool setUp = false;
    ActionAttack* subscribedAttack = nullptr;
    Engine::SubscriptionId canceledId = 0;
    Engine::SubscriptionId resultId = 0;
    Engine::SubscriptionId friendsId = 0;
    Engine::SubscriptionId revengeId = 0;
    Engine::SubscriptionId completeId = 0;
};

}  // namespace Varko::Locations
