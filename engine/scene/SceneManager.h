#pragma once
// Scenes as builders: a scene is a function that creates the scene's objects.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
template <typename T>
class Task;

/// The build's scenes and the loaded one.
///
/// Loading a scene destroys every scene object that is not kept across loads (their disable and
/// destroy hooks run), then runs the scene's builder. Templates and kept objects stay.
/// Threads: main thread only.
class SceneManager final {
public:
    using Builder = std::function<void()>;

    /// Registers (or replaces) the scene with this build index.
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    [[nodiscard]] static bool HasScene(int buildIndex);

    /// Loads at once. Do not call it from a hook of an object the load destroys; use
    /// `LoadSceneAsync` there. An unknown index is refused with an error entry (false).
    static bool LoadScene(int buildIndex);
    /// Loads at the end of the current frame, after the deferred destroys; the task completes when
    /// the new scene has been built (failed for an unknown index).
    static Task<void> LoadSceneAsync(int buildIndex);

    /// The loaded scene's build index (-1 before the first load) and name.
    [[nodiscard]] static int ActiveSceneBuildIndex();
    [[nodiscard]] static const std::string& ActiveSceneName();

    /// Root scene objects (templates excluded), kept ones included, in sibling order.
    [[nodiscard]] static std::vector<GameObject*> RootObjects();
    /// Number of live scene objects (templates excluded).
    [[nodiscard]] static std::size_t ObjectCount();

    /// Forgets the registered scenes and the active scene (tests).
    static void ClearScenes();
};

/// Templates registered under project paths ("Assets/Prefabs/Row.prefab"). A template is an object
/// tree outside the scene: it never runs hooks and survives scene loads; `Object::Instantiate`
/// copies it into the scene.
class Templates final {
public:
    /// Makes (or replaces) the template at `path`: an active root named after the last part of the
    /// path without extension, handed to `build` to add components and children.
    static GameObject* Register(std::string path, const std::function<void(GameObject& root)>& build);
    /// The template at `path`, or null.
    [[nodiscard]] static GameObject* Find(std::string_view path);
    /// Copies the template at `path` into the scene; null (and an error entry) when it is unknown.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static bool Unregister(std::string_view path);
    static void Clear();
    /// The paths of every registered template, in path order.
    [[nodiscard]] static std::vector<std::string> Paths();
};

/// The project's table of render layers (32 entries). Built in: 0 "Default", 1 "TransparentFX",
/// 2 "Ignore Raycast", 4 "Water", 5 "UI".
class LayerMask final {
public:
    /// The layer's number, or -1 for an unknown name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    /// The layer's name, empty for an unnamed or invalid layer.
    [[nodiscard]] static std::string LayerToName(int layer);
    /// Names a layer of the project (8..31 are free for the project).
    static void SetLayerName(int layer, std::string name);
};

}  // namespace Engine
