#pragma once
// The parrot game's window: parrots one after another, then the end of the game.

#include <cstdint>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "minigames/parrot/ParrotClientConfig.h"

namespace Varko::Parrot {

class ParrotView;

/// Shows the game's parrots after those already shown, one at a time: when one goes (tapped or
/// not) the next comes after a random pause. Once none is left or scheduled it ends the game
/// (`MarkRead`) and closes. Views come from a pool over the parrot templates, chosen at random.
class ParrotMinigame final : public Framework::GameBehaviour {
public:
    /// The game configuration's field of the template.
    static constexpr const char* CONFIG_FIELD = "ParrotMinigame";

    ENGINE_CLONEABLE(ParrotMinigame)
    ParrotMinigame() = default;
    /// A copy starts without parrots.
    ParrotMinigame(const ParrotMinigame& other) : GameBehaviour(other), parrots(other.parrots), content(other.content) {}
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t ParrotsShown() const { return parrotsShown; }
    [[nodiscard]] const std::vector<Engine::Ref<ParrotView>>& ActiveParrots() const { return activeParrots; }

    std::vector<Engine::Ref<ParrotView>> parrots;
    Engine::Ref<Engine::GameObject> content;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateParrot();
    void ScheduleNext();
    void OnUpdated();
    ParrotView* Take(std::size_t kind);

    ParrotClientConfig config;
    /// Free views by template.
    std::vector<std::vector<Engine::Ref<ParrotView>>> pools;
    std::vector<Engine::Ref<ParrotView>> activeParrots;
    std::vector<std::size_t> activeKinds;
    std::int32_t parrotsShown = 0;
    double timestamp = 0;
    double delay = -1;
    bool started = false;
    Engine::SubscriptionId updatedId = 0;
};

}  // namespace Varko::Parrot
