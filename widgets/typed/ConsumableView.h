#pragma once
// A resource label (count, tint, sorting layer) with named animator states.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class RichTextLabel;
class SpriteRenderer;
class WorldRichTextLabel;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Util {

/// Shows a count in the placeholder "text" of its composed label and plays "ResourceShow",
/// "ResourceHide", "ResourceFly", "ResourceShowShining" and "ResourceShowedWithoutShining". The
/// delayed states wait in game time and are dropped when the component is disabled.
class ConsumableView : public Engine::Component {
public:
    ENGINE_CLONEABLE(ConsumableView)

    ConsumableView() = default;
    ConsumableView(const ConsumableView& other);

    /// The composed label: the one set, else the first on the object or below (looked up once).
    [[nodiscard]] Framework::TextFormatEntity* Text();
    void SetCount(std::int64_t count);
    void SetColor(Engine::Color color);
    void SetLayer(const std::string& layer);

    void AnimateAppearWithDelay(float delay);
    void AnimateHideWithDelay(float delay);
    void AnimateFlyWithDelay(float delay);
    void ShowShining();
    void ShowWithoutShining();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> text;
    Engine::Ref<Engine::SpriteRenderer> sprite;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FindTextMesh();
    void PlayLater(float delay, std::string_view state);
    Engine::Routine PlayAfter(float delay, std::string state);
    void Play(std::string_view state);

    Engine::Ref<Engine::RichTextLabel> textmesh;
    Engine::Ref<Engine::WorldRichTextLabel> worldTextmesh;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Varko::Util
