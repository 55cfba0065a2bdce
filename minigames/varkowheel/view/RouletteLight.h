#pragma once
// A part of a wheel that lights up while the selector's collider is over it.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::VarkoWheel::View {

/// Counts the colliders over its trigger: the first one to enter lights "Highlight" while the
/// reaction is on; it darkens when the last one leaves, also with the reaction off. Two
/// overlapping colliders light it once. The base of the sectors and rim points of both wheels.
class RouletteLight : public Framework::GameBehaviour, public Engine::ITriggerListener2D {
public:
    [[nodiscard]] bool Reaction() const { return reaction; }
    void SetReaction(bool value) { reaction = value; }
    /// The animator bool "Highlight"; false without an animator.
    [[nodiscard]] bool Highlight() const;
    [[nodiscard]] std::int32_t TriggerCounter() const { return triggerCounter; }

    /// The reaction of every light of a list that still exists.
    template <typename Refs>
    static void SetReactions(const Refs& lights, bool on) {
        for (const auto& light : lights) {
            if (auto* view = light.Get()) view->SetReaction(on);
        }
    }

    void OnTriggerEnter2D(Engine::BoxCollider2D& other) override;
    void OnTriggerExit2D(Engine::BoxCollider2D& other) override;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> animator;

protected:
    RouletteLight() = default;
    RouletteLight(const RouletteLight& other) : GameBehaviour(other), animator(other.animator) {}

private:
    bool reaction = false;
    std::int32_t triggerCounter = 0;
};

}  // namespace Varko::VarkoWheel::View
