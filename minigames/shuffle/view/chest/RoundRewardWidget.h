#pragma once
// The round's chest: it comes in when a round starts and, once the round is decided, opens and
// sends its rewards flying to the winner.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
class GameObject;
class Sequence;
class SkeletonAnimation;
}  // namespace Engine
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Shuffle::View {

class ChipWidget;

class RoundRewardWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RoundRewardWidget)
    RoundRewardWidget() = default;
    /// A copy has nothing in flight.
    RoundRewardWidget(const RoundRewardWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// The round became active.
    void PlayAppearChoreography(std::int32_t rewardsCount);
    /// The rewards fly to the player's avatar, chips to their chip widgets.
    void PlayMeWin(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards);
    /// The rewards fly to the opponent's avatar.
    void PlayEnemyWin(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards);
    void PlayDraw();

    /// The skin for that many rewards: the first for one, the last for more than there are.
    [[nodiscard]] std::string SkinFor(std::size_t rewardsCount) const;
    [[nodiscard]] bool Active() const { return active; }
    [[nodiscard]] std::size_t InFlight() const;
    /// Rewards ordered as they come out: the others first (reversed), the chips last (in order).
    [[nodiscard]] static std::vector<BrisenKovald::Server::ItemOrBonus> Ordered(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards);

    Engine::Ref<Engine::Animator> faderAnimator;
    std::string faderEnabledAnimatorParameter = "Active";
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::vector<std::string> skins;
    std::string boxAppearAnimation = "appear";
    std::string boxDisappearAnimation = "disappear";
    std::string boxOpenAnimation = "open";
    std::string boxOpenIdleAnimation = "open_idle";
    std::string boxIdleAnimation = "idle";
    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemSampleWin;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemSampleLoose;
    Engine::Ref<Engine::GameObject> lootLayer;
    float boxAppearDelay = 0.5F;
    float rewardsAppearDelay = 1;
    float rewardsAppearIntervalInSec = 0.5F;
    float rewardsDisappearIntervalInSec = 0.5F;
    float rewardsIdleDurationInSec = 1;
    float flyDuration = 1;
    float finalScale = 0.5F;
    float rewardsLevitation = 60;
    float rewardsSpacing = 60;
    float hideFaderPause = 0.8F;
    Engine::Ref<Engine::GameObject> ownAvatar;
    Engine::Ref<Engine::GameObject> enemyAvatar;
    std::array<Engine::Ref<ChipWidget>, 3> chipWidgets;
    Util::SerializableEvent<> roundOwnRewardChoreographyComplete{"roundOwnRewardChoreographyComplete"};
    Util::SerializableEvent<> roundEnemyRewardChoreographyComplete{"roundEnemyRewardChoreographyComplete"};

protected:
    void Start() override;
    void OnDisable() override;

private:
    void PlayRewardEffect(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, const Framework::Inventory::ItemOrBonusView* sample,
                          const Engine::Ref<Engine::GameObject>& avatar, bool chipTargets, bool own);
    void ShowChest(std::size_t rewardsCount);
    void SetFader(bool on);
    void DestroyInFlight();
    void Track(std::shared_ptr<Engine::Sequence> sequence);

    bool active = false;
    std::vector<Engine::Ref<Engine::GameObject>> lootEffects;
    std::vector<std::shared_ptr<Engine::Sequence>> running;
};

}  // namespace Varko::Shuffle::View
