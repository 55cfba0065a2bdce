#pragma once
// The HUD's shields: one icon per shield slot, the owned ones lit.

#include <cstdint>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "hud/bars/BarSync.h"
#include "widgets/effects/IShieldIcons.h"

namespace Varko::Player {
class PlayerData;
}

namespace Varko::Hud {

/// Keeps as many icons as `PlayerData.ShieldsMax`, at most `Capacity` (new ones are inactive copies of the first),
/// spread evenly over the template's width, and lights the first `Shield` of them under the
/// bar-sync rule. A counter request for `shield` applies at once (its time is not used). Exactly one
/// icon sits at x 0.
class ShieldsBar final : public Framework::GameBehaviour, public Effects::IShieldIcons {
public:
    ENGINE_CLONEABLE(ShieldsBar)

    ShieldsBar() = default;
    ShieldsBar(const ShieldsBar& other);

    /// World position of the icon at `index` clamped to the icons; the bar's own without icons.
    [[nodiscard]] Engine::Vector3 GetGlobalPos(int index) const override;
    [[nodiscard]] int PaintedShields() const override { return paintedShields; }
    [[nodiscard]] bool IsAnimating() const { return isAnimating; }
    [[nodiscard]] float Size() const { return size; }

    /// Backgrounds: the one whose index equals the number of icons is shown.
    std::vector<Engine::Ref<Engine::GameObject>> backs;
    /// Shield icons; the first is the template of new ones.
    std::vector<Engine::Ref<Engine::GameObject>> shields;
    Engine::Ref<Engine::GameObject> shieldContainer;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The most icons the bar shows: one below its backgrounds (index = icons shown), or the
    /// template's icons without backgrounds. `ShieldsMax` above it is cut, logged once.
    [[nodiscard]] int Capacity() const;
    void RepaintShieldsAmount();
    void RefreshShields(int count);
    void Sync();
    void OnShieldChanged();
    void OnAnimateCounter(BarSync::ItemType type, std::int64_t delta);

    Player::PlayerData* playerData = nullptr;
    BarSync bars;
    Engine::SubscriptionId changeId = 0;
    int paintedShields = -1;
    bool isAnimating = false;
    bool excessLogged = false;
    float size = 0;
};

}  // namespace Varko::Hud
