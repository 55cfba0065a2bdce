#pragma once
// The templates of the pop-up layer's own windows, built in code and registered with the engine
// under their project paths; the shared steps of every window template.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct AnimationEvent;
class AnimatorController;
class GameObject;
class TextLabel;
}

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Core {

class GameConfig;
class WindowBaseView;

/// Builders of the pop-up templates. Each template is an object tree with the components and
/// named children its view uses: a `PopUp` root with a canvas, an animator running
/// `WindowController` and the window view; a "Title" and a "Message" label; buttons named
/// "ButtonOk", "ButtonYes", "ButtonNo", "ButtonClose" with their click bindings.
///
/// Bundle templates are registered at "Assets/Varko/<relative path>.prefab" (the asset bundles
/// hold references to these paths); configured ones at "Assets/Varko/PopUp/<field>.prefab",
/// which `FillGameConfig` writes into the matching fields of a game configuration. Windows owned
/// by a higher layer build their templates there from `Root` and `Label`; the composition root's
/// catalogue registers them beside these.
struct PopUpTemplates final {
    PopUpTemplates() = delete;

    /// The bundle templates' relative paths, in registration order.
    [[nodiscard]] static const std::vector<std::string_view>& BundlePaths();
    /// The game-configuration fields that have a template here, in registration order.
    [[nodiscard]] static const std::vector<std::string_view>& ConfigFields();
    /// The project path of a configured template's field.
    [[nodiscard]] static std::string ConfigTemplatePath(std::string_view field);

    /// Registers (or replaces) every template.
    static void RegisterAll();
    /// Points the configuration's fields of `ConfigFields` at their templates.
    static void FillGameConfig(GameConfig& config);
    /// Points one configuration field at its template path (`ConfigTemplatePath`); a name that is
    /// no field of the configuration is ignored.
    static void FillGameConfigField(GameConfig& config, std::string_view field);

    /// The root every pop-up shares: counted pop-up, own canvas above the screens, window animator.
    static void Root(Engine::GameObject& root);
    /// A child named `name` with a text label showing `text`.
    static Engine::TextLabel& Label(Engine::GameObject& parent, const char* name, std::string text);
    /// A label whose text is composed from `format` and its placeholders.
    static Framework::TextFormatEntity& ComposedLabel(Engine::GameObject& parent, const char* name, const char* format);
    /// The usual show and hide sounds of a window and a "Title" label under its root.
    static void Dress(WindowBaseView& window, const char* title);

    /// The window animator: bool "showed"; "Hidden" → "Show" (its end calls `OnShowed`) →
    /// "Shown" while showed, then "Hide" (its end calls `OnHided`) → "Closed". Layer 0 also has
    /// "HideAndDestroy" (its end calls `OnAnimationComplete`).
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> WindowController();
    /// A new window animator of the same states whose show and hide clips also send the given
    /// events (times within `SHOW_SECONDS` and `HIDE_SECONDS`), for windows whose animations call
    /// them; more parameters may be added to it.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> WindowController(
        std::string name, std::vector<Engine::AnimationEvent> showEvents, std::vector<Engine::AnimationEvent> hideEvents);

    /// Seconds of the show and hide animations.
    static constexpr float SHOW_SECONDS = 0.25F;
    static constexpr float HIDE_SECONDS = 0.25F;
};

}  // namespace Varko::Core
