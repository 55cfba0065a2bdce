#pragma once
// The field's effects: upgrade and decoration effects, tournament scores and the gift flight.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class Tweener;
}  // namespace Engine

namespace Varko::Locations {

/// On the field's root. Every effect is made as a child of this object at a world position.
/// One-shot effects go when their particle effect's main duration has passed (at once, and
/// silent, without one). Missing templates are logged as errors and the effect is skipped; the
/// gift flight then still completes, so whoever waits for it goes on. The gift flight's running
/// tweens are killed without completing when this object goes.
class FieldFx final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(FieldFx)

    /// Where every gift flies, in world units.
    static constexpr Engine::Vector3 GIFT_TARGET{20, -60, 0};
    static constexpr float GIFT_DELAY_SECONDS = 0.33F;
    static constexpr float GIFT_FLIGHT_SECONDS = 0.55F;

    // Effect templates (set in the template).
    Engine::Ref<Engine::GameObject> FeldItemUpgradeFx;
    Engine::Ref<Engine::GameObject> DecorUpgradeFx;
    Engine::Ref<Engine::GameObject> TournamentScoresFx;
    Engine::Ref<Engine::GameObject> TournamentScoresDecorFx;
    Engine::Ref<Engine::GameObject> TournamentScoresGiftFx1;
    Engine::Ref<Engine::GameObject> TournamentScoresGiftFx2;
    std::string FeldItemUpgradeSoundId = "LocationItemUpgrade";
    std::string DecorUpgradeSoundId = "LocationDecorUpgrade";

    FieldFx() = default;
    /// A copy starts with no running tweens.
    FieldFx(const FieldFx& other);
    FieldFx& operator=(const FieldFx&) = delete;
    ~FieldFx() override;

    void InstantiateUpgradeFx(Engine::Vector3 position);
    void InstantiateDecorFx(Engine::Vector3 position);
    /// The building variant when `isBuilding`, else the decoration variant.
    void InstantiateTournamentScoresFx(Engine::Vector3 position, std::int64_t scores, bool isBuilding);
    /// One gift from each position flies to `GIFT_TARGET`; then the scores effect, whose end
    /// calls `onComplete`.
    void InstantiateTournamentGiftFx(const std::vector<Engine::Vector3>& positions, std::int64_t scores,
                                     std::function<void()> onComplete);

    /// The gift flight's tweens still running.
    [[nodiscard]] std::size_t RunningTweens() const { return tweens.size(); }

protected:
    void OnDestroy() override;

private:
    /// A copy of `original` under this object, placed at the world position.
    Engine::GameObject* InstantiateAt(const Engine::GameObject& original, Engine::Vector3 position);
    void InstantiateOneShot(const Engine::GameObject* original, const std::string& soundId, const char* missingError,
                            Engine::Vector3 position);

    std::vector<std::shared_ptr<Engine::Tweener>> tweens;
};

}  // namespace Varko::Locations
