#pragma once
// The build screen's code-built template, registered with the engine under its project path.

#include <functional>
#include <initializer_list>
#include <memory>

namespace Engine {
class AnimatorController;
class GameObject;
}

namespace Varko::Locations {

/// A location's bundle references `SCREEN` from "Assets/Varko/LocationModes/LocationBuildNew":
/// the screen (animator of `ScreenAnimator`), its field container, the back control "ButtonBack",
/// the panel tagged "Varko/UI/BuildPanel" with its card template ("Card", a button), the
/// new-cards flight with two flyers, and the "noEnergy" bubble.
struct BuildTemplates final {
    BuildTemplates() = delete;
    static constexpr const char* SCREEN = "Assets/Varko/LocationModes/Templates/LocationBuildNew.prefab";
    /// The field container's local height while the card row or the plan is up ("MovedUp"), so
    /// that the panel covers less of the field; 0 while the panel is lowered or away.
    static constexpr float FIELD_RAISED_Y = 120.0F;

    /// Registers (or replaces) the screen's template.
    static void RegisterAll();
    static void BuildScreen(Engine::GameObject& root);
    /// The screen's own animator: "Idle", and "Complete", which the first completion of the
    /// location plays by name and which stays once played.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> ScreenAnimator();
    /// An animator controller with only these parameters (a trigger stays set, so a test sees it).
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Parameters(const char* name,
                                                                              std::initializer_list<const char*> bools,
                                                                              std::initializer_list<const char*> triggers = {},
                                                                              std::initializer_list<const char*> ints = {});
    /// A child button named `name` whose click runs `onClick` with the button's own object.
    static Engine::GameObject& Button(Engine::GameObject& parent, const char* name,
                                      std::function<void(Engine::GameObject&)> onClick);
};

}  // namespace Varko::Locations
