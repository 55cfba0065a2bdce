#pragma once
// The object templates that start-up itself instantiates from the bundles by project path.

namespace Varko::Core {

/// The bundles hold references to these paths; the program registers the templates.
struct StartupTemplates final {
    StartupTemplates() = delete;

    /// "Assets/Varko/FX/CloudCurtain_FX.prefab": the navigation's curtain (`FX::Curtain` with its
    /// animator), tagged "Varko/FX/Curtain", with the bundle download bar
    /// ("BundleLoading", a `BundleLoadingProgressView` over its "Bar"); and the navigation's templates (touch blocker, global
    /// map, placeholder slot-machine screen).
    /// First names the project's render layers and sets its sorting layers in drawing order
    /// ("Default", "FX1", "FX2", "FX3", "PopUp"), which the templates and the pop-up sorting read.
    static void RegisterAll();

    /// The first scene's content: the "LoadingScreen" object tagged "Varko/Splash" with its bar
    /// (`Engine::Slider`) and a `LoadingProgressView` with the bar's step shares; its child
    /// "VersionInfo" is the version label (`VersionInfo` over a composed text); its child
    /// "PreloadParrot", tagged "Varko/FX/PreloadAnim", is the splash (`Splash::PreloadParrot` over
    /// two parrot skeletons), whose ending the start-up waits for.
    static void BuildLoadingScene();

    /// What a run of the client registers before its first scene: the pop-up catalogue, these
    /// templates and, as scene 0 "Loading", the loading scene.
    static void RegisterClient();
};

}  // namespace Varko::Core
