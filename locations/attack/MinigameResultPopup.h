#pragma once
// The result window of an attack or a raid: the reward counted up, the advert-bonus ladder and
// the two ways up it; hiding collects, navigates back and gives an interstitial its chance.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemUnit.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class Routine;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}
namespace Varko::Util::Components {
class TweenCounter;
}
namespace Varko::Services {
class IUserInfo;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Locations {

class IBuildScreenContext;
class IMinigameResultContext;

/// Which minigame a result window shows (the two windows differ only by this table).
enum class MinigameKind : std::int32_t { Attack = 0, Raid = 1 };

/// What the window reads of its minigame, taken at each use.
struct MinigameResultValues {
    std::shared_ptr<Services::IUserInfo> target;
    std::int32_t bet = 1;
    std::int32_t chainFactor = 1;
    std::int32_t ladderIndex = 0;
    std::vector<std::int32_t> ladder;
    bool nextAdvert = false;
    BrisenKovald::Server::ItemUnit skipCost = BrisenKovald::Server::ItemUnit::EMPTY;
    std::int64_t reward = 0;
    std::int64_t baseReward = 0;
    bool usedPremium = false;
    bool active = false;
    bool requestGuard = false;
    bool hasItem = false;
    std::int32_t locationId = 0;
};

/// Opens with the counting animation unless a ladder step was taken already; the close button
/// waits for the animation and for any bonus request, and may first offer the VIP mode once per
/// minigame run. Main thread only.
class MinigameResultPopup : public Core::WindowBaseView {
public:
    /// "+50%" below 100, else "×2", "×2.5" … (the factor (p + 100) / 100).
    [[nodiscard]] static std::string LadderLabel(std::int32_t percent);

    Engine::Ref<Util::Components::TweenCounter> textCountBaseState;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> betTextFormat;
    Engine::Ref<Framework::TextFormatEntity> comboTextFormat;
    Engine::Ref<Framework::TextFormatEntity> palysSinceTf;
    /// Shows the target player (user 0 without a target).
    Engine::Ref<Framework::Users::UserWidget> attackedUser;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> bonuses;
    Engine::Ref<Engine::GameObject> diamondButton;
    Engine::Ref<Engine::Button> watchButton;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> diamondPrice;

    void OnCloseClick();
    void OnToolClick();
    void OnShowAdv();
    void UpdateOfferState();
    void UpdateVipState();
    [[nodiscard]] bool CanShowOffer() const;
    void AnimateTextOnFirstScreen();
    void AnimateScoreOnBetApply();
    void AnimateScoreOnComboApply();
    void AnimateScoreOnVipApply();

    [[nodiscard]] MinigameKind Kind() const { return kind; }
    [[nodiscard]] bool CloseButtonBlocked() const { return closeButtonBlocked; }
    [[nodiscard]] bool AnimationActive() const { return animationActive; }
    [[nodiscard]] MinigameResultValues Values() const;

    void OnHided() override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    explicit MinigameResultPopup(MinigameKind kind) : kind(kind) { RegisterEvents(); }
    MinigameResultPopup(const MinigameResultPopup& other);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool closeButtonBlocked = false;

private:
    /// The counter steps answer the window animator's events.
    static void RegisterEvents();
    static Engine::Routine OpeningAnimation(Engine::Ref<MinigameResultPopup> self);
    [[nodiscard]] bool VipAdvertBonus() const;
    void Animate(std::int64_t to);
    void SetBool(const char* name, bool value);

    MinigameKind kind;
    IBuildScreenContext* context = nullptr;
    IMinigameResultContext* results = nullptr;
    Engine::Event<>* refresh = nullptr;
    Engine::SubscriptionId refreshId = 0;
    Engine::SubscriptionId premiumId = 0;
    bool animationActive = false;
};

/// The attack's result window (`ShowAttackResultPopup`).
class AttackResultPopup final : public MinigameResultPopup {
public:
    ENGINE_CLONEABLE(AttackResultPopup)
    AttackResultPopup() : MinigameResultPopup(MinigameKind::Attack) {}
    AttackResultPopup(const AttackResultPopup& other) = default;
    /// Only while the window and its object still exist.
    void HideAndDestroy() override;
};

/// The raid's result window (`ShowRaidResultPopup`): a title for a perfect raid or a normal one,
/// and a close button that blocks itself before deciding.
class RaidResultPopup final : public MinigameResultPopup {
public:
    ENGINE_CLONEABLE(RaidResultPopup)
    static constexpr const char* TITLE_NORMAL = "ui.raidresult.title";
    static constexpr const char* TITLE_PERFECT = "ui.raidresult.title_perfect";
    RaidResultPopup() : MinigameResultPopup(MinigameKind::Raid) {}
    RaidResultPopup(const RaidResultPopup& other);

    Engine::Ref<Framework::TextFormatEntity> textTitle;
    void Init(bool perfectRaid);

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::Locations
