#pragma once
// The HUD's level display: the committed level, the score bar, the "+N" flash and the VIP sign.

#include <cstdint>
#include <limits>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "hud/bars/BarSync.h"

namespace Engine {
class Animator;
class ParticleSystem;
class RichTextLabel;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Features {
class IPremiumMode;
}

namespace Varko::Hud {

class LevelInfoBar;

/// Follows `PlayerData.LevelInfo` under the bar-sync rule: each trigger runs the sync routine,
/// which paints the committed level, sets the bar's range, flashes the score delta and counts the
/// bar after `barAnimationDelay`, and asks the director for the level-up pop-up once a level is
/// reached that is not committed yet (a pending level-up fills the bar). Nothing shows before the
/// first level item.
class LevelInfoPanel final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(LevelInfoPanel)

    LevelInfoPanel() = default;
    LevelInfoPanel(const LevelInfoPanel& other);

    Engine::Routine SyncIfAllowedRoutine(bool forcing);
    void OnLevelUpPopupClosed(bool result);
    [[nodiscard]] int PaintedLevel() const { return paintedLevel; }
    [[nodiscard]] bool LevelUpShown() const { return levelUpShown; }

    Engine::Ref<Engine::RichTextLabel> levelText;
    Engine::Ref<LevelInfoBar> bar;
    Engine::Ref<Engine::Animator> bubbler;
    Engine::Ref<Engine::Animator> scoreDeltaAnimator;
    Engine::Ref<Engine::GameObject> vipSign;
    Engine::Ref<Engine::RichTextLabel> scoreDeltaText;
    Engine::Ref<Engine::ParticleSystem> scoreBarEffect;
    float barAnimationDelay = 1.0F;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool SyncAllowed() const;
    void RunSync(bool forcing);
    void ShowVipSign();
    void Unsubscribe();

    Player::PlayerData* playerData = nullptr;
    Features::IPremiumMode* premium = nullptr;
    BarSync bars;
    Engine::SubscriptionId levelId = 0;
    Engine::SubscriptionId syncBonusId = 0;
    Engine::SubscriptionId premiumId = 0;
    /// The id of the completion listener on the counter while enabled; 0 while disabled.
    std::uint64_t animCompleteId = 0;
    int paintedLevel = std::numeric_limits<int>::min();
    bool levelUpShown = false;
};

}  // namespace Varko::Hud
