#pragma once
// The slot screen's badge of the extra reel symbol that runs out first.

#include <optional>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "slot/reels/BanditConfig.h"
#include "slot/reels/BanditSlots.h"

namespace Engine {
class Animator;
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bonuses {

class BonusHolder;

/// Of the extra-symbol bonuses whose symbol is on the main slot machine and that run (active, not
/// finished, not new in this session), shows the one that ends first: its countdown and its
/// symbol; the animator bool "showed" says whether any is shown. Follows the registry's changes
/// and removals while enabled (not its additions: a new bonus arrives new in the session).
class BanditExtraSlotBadge final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BanditExtraSlotBadge)

    BanditExtraSlotBadge() = default;
    BanditExtraSlotBadge(const BanditExtraSlotBadge& other);

    void UpdateView();
    /// Bound to a button: the window of all running extra symbols.
    void OnClick();
    [[nodiscard]] const std::optional<Bandit::BanditBonusSlotInfo>& Shown() const { return bonus; }

    Bandit::BanditSlots banditSlotsConfig;
    Bandit::BanditConfig banditConfig;
    Engine::Ref<Framework::TextFormatEntity> timer;
    Engine::Ref<Engine::Image> image;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBonusEvent(BrisenKovald::Enums::BonusType type);

    Engine::Animator* animator = nullptr;
    BonusHolder* bonusHolder = nullptr;
    std::optional<Bandit::BanditBonusSlotInfo> bonus;
    Engine::SubscriptionId removedId = 0;
    Engine::SubscriptionId changedId = 0;
};

}  // namespace Varko::Bonuses
