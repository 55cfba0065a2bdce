#pragma once
// The personal-event effect after an ordinary spin: one symbol flies from each reel that shows
// the collected symbol to the event bar.

#include <cstdint>
#include <vector>

#include "engine/routines/Routine.h"
#include "slot/effects/PersonalEventFxBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace Varko::FX {

/// The fields `PersonalEventFX2`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct PersonalEventFX2Authored {
    Engine::Ref<Engine::SpriteRenderer> sprite;
    float flyFrequency = 0.05F;
    float countingTime = 0.3F;
};

/// Flies from its start hook; completes `countingTime` after its last flight and is destroyed
/// 0.9 s later. Main thread only.
class PersonalEventFX2 final : public PersonalEventFxBase, public PersonalEventFX2Authored {
public:
    PersonalEventFX2() = default;
    PersonalEventFX2(const PersonalEventFX2& other);
    PersonalEventFX2& operator=(const PersonalEventFX2&) = delete;
    ENGINE_CLONEABLE(PersonalEventFX2)

    /// The reels' positions, the spin's combination, the collected symbol, the event's score −
    /// the bar's target, and the event's score.
    void Init(const std::vector<Engine::Vector3>& effectPositions, const std::vector<BrisenKovald::Enums::BanditSlot>& winCombination,
              BrisenKovald::Enums::BanditSlot winSlot, std::int64_t count, std::int64_t personalEventScores);
    void OnAnimationComplete() override { Complete(); }

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine AnimateCount();
    Engine::Routine Animate();
    Engine::Routine ShowAmount();
    void FlyFrom(Engine::Vector3 position);
    [[nodiscard]] bool Collected() const;

    std::vector<BrisenKovald::Enums::BanditSlot> winCombination;
    std::vector<Engine::Vector3> effectPositions;
    BrisenKovald::Enums::BanditSlot winSlot = BrisenKovald::Enums::BanditSlot::Coin;
    std::int64_t personalEventScores = 0;
};

}  // namespace Varko::FX
