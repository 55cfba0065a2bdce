#pragma once
// The collect minigame's piggy bank: the game's bonus pack, released into the reward box when the
// bank breaks, and the little piggy's fall into another box.

#include <functional>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/collecting/view/FlyingResourceType.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
}

namespace Varko::Collecting::View {

class PiggyResources;

/// Animator bools "Broken", "Forcing" and "AlphaMode" select its looks (reads give false and
/// writes do nothing without an animator).
class PiggyBankView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(PiggyBankView)
    PiggyBankView() = default;
    PiggyBankView(const PiggyBankView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Broken() const;
    void SetBroken(bool value);
    [[nodiscard]] bool Forcing() const;
    void SetForcing(bool value);
    [[nodiscard]] bool AlphaMode() const;
    void SetAlphaMode(bool value);
    [[nodiscard]] bool IsBreaking() const { return isBreaking; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Content() const { return content; }

    void AddContent(const std::vector<BrisenKovald::Server::ItemOrBonus>& items);
    void ResetContent() { content.clear(); }
    /// Whole at once.
    void Show();
    Engine::Routine ShowAsync();
    /// Requires the animator.
    void SetBrokenParameter(bool value);
    /// Breaks, waits `resourceFallDelay`, then releases the content; ends once every flight has
    /// ended. Without an emitter it ends after the delay and never calls
    /// `allFlyingResourcesStarted`.
    Engine::Routine BreakPiggyAndStartResourcesRoutine(FlyingResourceType flyEffectType, std::function<void()> allFlyingResourcesStarted);
    /// The little piggy's flight into the middle; ends at once when it cannot fly.
    Engine::Routine PiggyFallRoutine();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<PiggyResources> flyingResources;
    float resourceFallDelay = 1.0F;
    float appearDuration = 1.0F;

private:
    bool isBreaking = false;
    std::vector<BrisenKovald::Server::ItemOrBonus> content;
};

}  // namespace Varko::Collecting::View
