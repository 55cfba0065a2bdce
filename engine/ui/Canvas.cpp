#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneAccess.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Camera* Canvas::WorldCamera() const { return m_worldCamera.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { m_worldCamera = camera; }

bool Canvas::IsRootCanvas() const {
    for (const GameObject* at = GetGameObject().Parent(); at; at = at->Parent()) {
        const Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas && canvas->Enabled()) return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const GameObject* at = GetGameObject().Parent(); at; at = at->Parent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas && canvas->Enabled()) root = canvas;
    }
    return root;
}

int Canvas::EffectiveSortingOrder() {
    if (m_overrideSorting || IsRootCanvas()) return m_sortingOrder;
    return RootCanvas()->m_sortingOrder;
}

void Canvas::LateUpdate() {
    // Nothing below it changed since its last pass: the rectangles stand as that pass left them.
    if (SceneAccess::LayoutStamp(GetGameObject()) > m_laidOutAt) {
        if (IsRootCanvas()) {
            if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
        m_laidOutAt = SceneAccess::LatestLayoutStamp();
    }
    // Until something is marked, the next late updates would find nothing to do.
    SceneAccess::PauseLateUpdatesUntilLayoutChanges(*this);
}

void CanvasGroup::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0F, 1.0F); }

namespace {

template <typename F>
void WalkGroups(const GameObject& object, F&& visit) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0F;
    WalkGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        if (!group.Interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        if (!group.BlocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace Engine
