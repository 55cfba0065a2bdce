#pragma once
// The placeholder slot screen's reels and spin button over the slot-machine manager, until the
// slot screen is assembled.

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "slot/reels/BanditConfig.h"
#include "slot/reels/BanditSlots.h"
#include "slot/bonusslots/IBonusSlotReels.h"

namespace Varko::Bonuses {
class BonusHolder;
}

namespace Varko::Bandit {

class BanditManager;
class BanditWinInfo;
class ExtraSlotPopupQueue;
class RollButton;
class SlotMachine;

/// On start it paints the main slot machine's strip on the reels at the remembered positions; a
/// press of the roll button spins the last bet (one spin at a time), a result stops the reels on
/// its combination and their stops are remembered; a refusal frees the button. Main thread only.
class SpinPanel final : public Framework::GameBehaviour, public IBonusSlotReels {
public:
    SpinPanel();
    ~SpinPanel() override;
    /// Copies the authored fields; a copy subscribes to nothing until it starts.
    SpinPanel(const SpinPanel& other);
    SpinPanel& operator=(const SpinPanel&) = delete;
    ENGINE_CLONEABLE(SpinPanel)

    /// The manager the panels spin with; set by the game context (null: the panel stays idle).
    static void SetManager(BanditManager* manager);
    [[nodiscard]] static BanditManager* ManagerOrNull();

    // Authored
    Engine::Ref<SlotMachine> slotMachine;
    Engine::Ref<RollButton> rollButton;
    BanditConfig banditConfig;
    BanditSlots banditSlots;

    [[nodiscard]] std::vector<Engine::Vector3> GetDrumsPositions() const override;
    /// Drops an extra symbol with the fast scenario.
    void AnimateDrumsToEmpty(BrisenKovald::Enums::BanditSlot symbol, const Engine::SpritePtr& sprite, int reel,
                             float refreshAfter) override;

    /// A spin was sent and its answer has not finished showing.
    [[nodiscard]] bool Spinning() const { return waitingForResult || showing; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void OnFastClick();
    void OnResult(const std::shared_ptr<const BanditWinInfo>& info);

    BanditManager* manager = nullptr;
    Engine::SubscriptionId clickId = 0;
    Engine::SubscriptionId resultId = 0;
    Engine::SubscriptionId refusalId = 0;
    Engine::SubscriptionId bonusId = 0;
    std::unique_ptr<ExtraSlotPopupQueue> extraSlots;
    Bonuses::BonusHolder* bonusHolder = nullptr;
    bool waitingForResult = false;
    bool showing = false;
};

}  // namespace Varko::Bandit
