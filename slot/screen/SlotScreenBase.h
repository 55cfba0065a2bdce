#pragma once
// The part both slot screens share as scene components: their links, and telling the game's
// speed-up when a slot screen shows, hides and goes.

#include "core/views/stage/StageBehaviour.h"

namespace Varko::Bandit {

class BanditManager;
class IBanditViewContext;

/// Main thread only.
class SlotScreenBase : public Framework::StageBehaviour {
protected:
    SlotScreenBase() = default;
    SlotScreenBase(const SlotScreenBase& other) : StageBehaviour(other) {}

    /// Takes the links (null while the context lacks them).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    IBanditViewContext* context = nullptr;
    BanditManager* manager = nullptr;
};

}  // namespace Varko::Bandit
