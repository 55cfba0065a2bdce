#pragma once
// The object templates that start-up itself instantiates from the bundles by project path.

namespace Varko::Core {

/// The bundles hold references to these paths; the program registers the templates.
struct StartupTemplates final {
    StartupTemplates() = delete;

    /// "Assets/Varko/FX/CloudCurtain_FX.prefab": the curtain over the first screen, tagged
    /// "Varko/FX/Curtain" (its opening animation belongs to the navigation).
    static void RegisterAll();

    /// The first scene's content: the "LoadingScreen" object with its bar (`Engine::Slider`) and a
    /// `LoadingProgressView` with the bar's step shares.
    static void BuildLoadingScene();
};

}  // namespace Varko::Core
