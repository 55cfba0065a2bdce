#pragma once
// Switches every sprite and particle system of a subtree off and on at once.

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Varko::Util {

/// Members are kept in order, duplicates included: adding an object twice lists its members
/// twice, and one `Remove` takes away one occurrence (the last). Particles alive when effects
/// are turned off stay alive but are not drawn.
class EffectGroup : public Engine::Component {
public:
    ENGINE_CLONEABLE(EffectGroup)
    EffectGroup() = default;
    /// A copy collects its own members.
    EffectGroup(const EffectGroup& other) : Component(other) {}

    bool Add(Engine::GameObject* object);
    bool Remove(Engine::GameObject* object);
    void AddSprites(Engine::GameObject& object);
    void AddParticleSystems(Engine::GameObject& object);
    void RemoveSprites(Engine::GameObject& object);
    void RemoveParticleSystems(Engine::GameObject& object);
    void TurnOffEffects();
    void TurnOnEffects();
    [[nodiscard]] std::size_t SpriteCount() const { return sprites.size(); }
    [[nodiscard]] std::size_t ParticleSystemCount() const { return particleSystems.size(); }

protected:
    void OnEnable() override;

private:
    void Switch(bool on);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
};

}  // namespace Varko::Util
