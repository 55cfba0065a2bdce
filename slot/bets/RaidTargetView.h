#pragma once
// The next raid target under the reels: who would be raided, for how much, and the bet.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "slot/bets/IRaidTargetBet.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Features {
class IActionRaid;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

/// Follows the raid item from creation to destruction (`ActionRaid.EvUpdated`, reached through
/// `IBanditViewContext`); the user widget is any component of `userWidget` that shows a user
/// (`Features::IUserView`). The bet is shown only above 1. Every reference is optional. Main
/// thread only.
class RaidTargetView final : public Framework::GameBehaviour, public IRaidTargetBet {
public:
    RaidTargetView() = default;
    /// Copies the authored fields; a copy subscribes to nothing until it is created.
    RaidTargetView(const RaidTargetView& other);
    RaidTargetView& operator=(const RaidTargetView&) = delete;
    ENGINE_CLONEABLE(RaidTargetView)

    // Authored
    Engine::Ref<Engine::Animator> animator;
    /// The object of the user widget.
    Engine::Ref<Engine::GameObject> userWidget;
    Engine::Ref<Framework::TextFormatEntity> labelBank;
    Engine::Ref<Framework::TextFormatEntity> betTextFormat;

    void SetBet(std::int32_t value, bool forcing) override;
    void HideBet() override;
    void AvatarSetActive(bool value);
    void UpdateState();

    /// The animator bools "BetVisibility" and "BetForcing"; false without an animator.
    [[nodiscard]] bool BetVisibility() const;
    void SetBetVisibility(bool value);
    [[nodiscard]] bool BetForcing() const;
    void SetBetForcing(bool value);
    [[nodiscard]] std::int32_t Bet() const { return bet; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::int32_t bet = -1;
    bool betVisibility = false;
    Features::IActionRaid* raid = nullptr;
    Engine::SubscriptionId updatedId = 0;
};

}  // namespace Varko::Bandit
