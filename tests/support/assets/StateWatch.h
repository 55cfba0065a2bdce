#pragma once
// Watches an animator's layer for a state, frame by frame: a trigger that a short state consumes
// shows there, where reading the trigger afterwards finds it already taken.

#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace VarkoTest {

class StateWatch {
public:
    StateWatch(Engine::Animator& animator, std::string_view layer, std::string state)
        : animator(&animator), layer(animator.GetLayerIndex(layer)), state(std::move(state)) {}

    /// Looks once; call it after every frame the watch spans.
    void Look() {
        const Engine::Animator* watched = animator.Get();
        if (watched == nullptr || layer < 0) return;
        if (watched->GetCurrentAnimatorStateInfo(layer).IsName(state) ||
            (watched->IsInTransition(layer) && watched->GetNextAnimatorStateInfo(layer).IsName(state))) {
            seen = true;
        }
    }
    /// Whether a look found the layer in the state (or moving into it).
    [[nodiscard]] bool Seen() const { return seen; }
    /// Forgets what was seen.
    void Reset() { seen = false; }

private:
    Engine::Ref<Engine::Animator> animator;
    int layer;
    std::string state;
    bool seen = false;
};

}  // namespace VarkoTest
