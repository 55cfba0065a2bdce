#pragma once
// The reels of a slot screen: spins them onto the stop positions of a result, and drops an extra
// symbol onto one reel.

#include <memory>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "server/protocol/Enums.h"

namespace Varko::Bandit {

class Drum;
struct SlotMachineScenario;

/// Owns nothing but its strip: the reels are its children (`drums`, left to right), all showing the
/// same strip. `SpinCompleted` is false from `SpinDrums` until the last reel has stopped; a spin
/// without a scenario, or whose scenario lacks a reel's curve, completes at once (error line).
/// Main thread only.
class SlotMachine final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(SlotMachine)
    using BanditSlot = BrisenKovald::Enums::BanditSlot;

    // Authored
    std::vector<Engine::Ref<Drum>> drums;
    /// The height of one symbol cell in the reel's own units.
    float slotHeight = 1;

    void CreateDrums(const std::vector<BanditSlot>& strip, const std::vector<Engine::SpritePtr>& sprites);
    /// The reels repaint with these during their next rotation.
    void UpdateDrumsOnRotation(const std::vector<BanditSlot>& strip, const std::vector<Engine::SpritePtr>& sprites);
    void SetCurrentIndices(const std::vector<int>& positions);
    [[nodiscard]] std::vector<int> GetCurrentIndices() const;
    [[nodiscard]] std::vector<Engine::Vector3> GetDrumsPositions() const;
    void SpinDrums(const std::vector<int>& stops, const SlotMachineScenario* scenario);
    /// One reel with the scenario's first curve; plays its stop sound; no completion callback.
    void SpinDrum(int reel, int position, const SlotMachineScenario* scenario);
    /// Turns one reel onto an empty cell for `symbol` and fills it with `sprite` `refreshAfter`
    /// seconds later.
    void AnimateDrumsToEmpty(BanditSlot symbol, const Engine::SpritePtr& sprite, const SlotMachineScenario* scenario,
                             int reel, float refreshAfter);
    /// "BanditDrum01" to "BanditDrum03" for reels 0 to 2; nothing for any other index.
    static void PlaySound(int reel);

    [[nodiscard]] bool SpinCompleted() const { return spinCompleted; }
    [[nodiscard]] const std::vector<BanditSlot>& BanditSlots() const { return banditSlots; }
    [[nodiscard]] const std::vector<Engine::SpritePtr>& BanditSprites() const { return banditSprites; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    [[nodiscard]] Drum* DrumOrNull(int reel, const char* operation) const;

    std::vector<BanditSlot> banditSlots;
    std::vector<Engine::SpritePtr> banditSprites;
    bool spinCompleted = true;
    /// Reels still turning in the current spin; shared with their callbacks.
    std::shared_ptr<int> countdown = std::make_shared<int>(0);
};

}  // namespace Varko::Bandit
