#pragma once
// The mini-tournament's rules panel, shown and hidden through its animator.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::MiniTournament {

/// `Show` sets the animator's bool `animatorActiveParameter`, `Hide` clears it.
class MiniTournamentRulesPopup final : public Engine::Component {
public:
    ENGINE_CLONEABLE(MiniTournamentRulesPopup)
    void Show();
    void Hide();
    void OnCloned(const Engine::CloneMap& map) override { animator = map.Map(animator); }

    Engine::Ref<Engine::Animator> animator;
    std::string animatorActiveParameter = "active";
};

}  // namespace Varko::MiniTournament
