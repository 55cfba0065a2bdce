#pragma once
// The code-built templates of the prize wheel: its screen, its rules window and its hint.

#include <cstddef>

namespace Engine {
class GameObject;
}

namespace Varko::VarkoWheel::Templates {

/// Registered by `RegisterAll` at their paths, which the `VarkoWheelConfig` asset of the dev
/// server's bundle names.
struct VarkoWheelTemplates final {
    VarkoWheelTemplates() = delete;

    static constexpr const char* ScreenPath = "Assets/Varko/VarkoWheel/Templates/VarkoWheel";
    static constexpr const char* RulesPath = "Assets/Varko/VarkoWheel/Templates/VarkoWheelRules";
    static constexpr const char* HintPath = "Assets/Varko/VarkoWheel/Templates/VarkoWheelHint";
    static constexpr std::size_t SectorCount = 8;
    static constexpr std::size_t StripPlaces = 6;
    static constexpr std::size_t RulesPages = 4;

    static void RegisterAll();
    /// The screen: the wheel of `SectorCount` sectors with a rim point between each two, the
    /// selector, the strip, title, timer, panels and the six buttons ("ButtonSpin", "ButtonAdvert",
    /// "ButtonBuy", "ButtonBuyInGame", "ButtonInfo", "ButtonClose").
    static void BuildScreen(Engine::GameObject& root);
    static void BuildRules(Engine::GameObject& root);
    static void BuildHint(Engine::GameObject& root);
    /// The holder "VarkoWheelButton" of the wheel's HUD button "ButtonVarkoWheel", under `parent`.
    static void BuildButton(Engine::GameObject& parent);
    /// The JSON of the configuration asset naming the three templates.
    [[nodiscard]] static const char* ConfigJson();
};

}  // namespace Varko::VarkoWheel::Templates
