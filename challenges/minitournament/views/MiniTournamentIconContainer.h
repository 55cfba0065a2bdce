#pragma once
// The HUD's place of the mini-tournament icon: it holds the running style's icon.

#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Varko::MiniTournament {

class MiniTournamentIcon;

/// Validated when enabled and on every controller update: the icon goes when the mini-tournament
/// ends or its style changes, and is made (from the style's bundle, under `iconsContainer`) while
/// one runs and its bundle is loaded; a bundle not loaded yet is tried again at the next update.
class MiniTournamentIconContainer final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(MiniTournamentIconContainer)
    MiniTournamentIconContainer() = default;
    /// A copy holds no icon.
    MiniTournamentIconContainer(const MiniTournamentIconContainer& other) : GameBehaviour(other), iconsContainer(other.iconsContainer) {}

    void ValidateIcon();
    [[nodiscard]] MiniTournamentIcon* IconOrNull() const { return iconOrNull.Get(); }
    [[nodiscard]] const std::string& Style() const { return style; }
    void OnCloned(const Engine::CloneMap& map) override { iconsContainer = map.Map(iconsContainer); }

    Engine::Ref<Engine::GameObject> iconsContainer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<MiniTournamentIcon> iconOrNull;
    std::string style;
    Engine::SubscriptionId updated = 0;
};

}  // namespace Varko::MiniTournament
