#pragma once
// Canvases (the roots of UI drawing) and canvas groups (alpha and input for a subtree).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// A canvas draws the UI below it. A nested canvas draws with its parent canvas unless it
/// overrides sorting; the root canvas's order counts for every canvas that does not.
/// At the late-update stage a root canvas lays out every layout group and size fitter below it,
/// in the frames in which something below it changed (see `SceneAccess::MarkLayoutDirty`).
class Canvas : public Component {
public:
    ENGINE_CLONEABLE(Canvas)

    [[nodiscard]] RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    [[nodiscard]] Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    [[nodiscard]] bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    [[nodiscard]] int SortingLayerID() const { return m_sortingLayerId; }
    void SetSortingLayerID(int id) { m_sortingLayerId = id; }
    [[nodiscard]] std::string SortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerId); }
    void SetSortingLayerName(std::string_view name) { m_sortingLayerId = SortingLayer::NameToID(name); }
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    /// No enabled canvas above it.
    [[nodiscard]] bool IsRootCanvas() const;
    /// The topmost enabled canvas of its chain (itself for a root).
    [[nodiscard]] Canvas* RootCanvas();
    /// The order it draws with: its own when root or overriding, else its root's.
    [[nodiscard]] int EffectiveSortingOrder();

protected:
    void LateUpdate() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    bool m_overrideSorting = false;
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
    std::uint64_t m_laidOutAt = 0;  // the layout stamp of its last pass
};

/// Alpha and input flags for a subtree. Groups multiply their alpha down the tree; a group that
/// ignores parent groups starts the product anew.
class CanvasGroup : public Component {
public:
    ENGINE_CLONEABLE(CanvasGroup)

    [[nodiscard]] float Alpha() const { return m_alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    [[nodiscard]] bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    /// Product of the alphas of the enabled groups on the object and its ancestors (up to and
    /// including a group that ignores parent groups); 1 without groups.
    [[nodiscard]] static float EffectiveAlpha(const GameObject& object);
    /// False when an enabled group on the object or above it (up to a group that ignores parent
    /// groups) is not interactable.
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    /// The same for blocking raycasts.
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);

private:
    float m_alpha = 1.0F;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace Engine
