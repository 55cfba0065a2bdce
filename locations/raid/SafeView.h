#pragma once
// One safe of the raid screen: opened by the player's key (or shown open on re-entry), with its
// appearing and opening effects and the location's glow colour.

#include <memory>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}
namespace Varko::Util {
class SlotFollower;
}
namespace Varko::Vibration::Settings {
class VibrationPattern;
}

namespace Varko::Locations {

/// The animator takes the bools "Opened" and "Forced". Main thread only.
class SafeView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(SafeView)
    static constexpr const char* OPENED_PARAMETER = "Opened";
    static constexpr const char* FORCED_PARAMETER = "Forced";

    SafeView() = default;
    SafeView(const SafeView& other);

    Engine::Ref<Engine::Animator> animator;
    /// The safe's skeleton: brought up to date at once when the safe appears or opens.
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::string appearAudioEvent;
    std::string openAudioEvent;
    std::shared_ptr<Vibration::Settings::VibrationPattern> openVibrationPattern;
    /// The anchor of the outcome effects (the safe itself when unset).
    Engine::Ref<Engine::GameObject> effectTransform;
    /// Keeps the glow on its skeleton slot; initialised with the glow colour.
    Engine::Ref<Util::SlotFollower> glowSlotFollower;
    Engine::Ref<Engine::SpriteRenderer> glowSpriteRenderer;
    Engine::Ref<Engine::ParticleSystem> dirtEffect;
    Engine::Ref<Engine::ParticleSystem> dustEffect;

    /// Raised by a tap with the safe.
    Engine::Event<SafeView&> OpenEvent;

    /// False without an animator. A forced open (a safe opened before) is silent.
    bool Open(bool forced);
    void Appear();
    void SetGlowColor(Engine::Color color);
    void OnButtonClick();
    [[nodiscard]] Engine::GameObject& EffectTransform();

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::Locations
