/*
 * Combines a graphic's own alpha with its canvas groups, so 0.5 under a 0.5 group gives 0.25, and
 * finds its canvas by climbing the parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Graphic::EffectiveAlpha() const { return m_color.a * CanvasGroup::EffectiveAlpha(GetGameObject()); }

Canvas* Graphic::GetCanvas() const {
    for (const GameObject* at = &GetGameObject(); at; at = at->Parent()) {
        for (Canvas* canvas : at->GetComponents<Canvas>()) {
            // A disabled canvas doesn't end the climb.
            if (canvas->Enabled()) return canvas;
        }
    }
    return nullptr;
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace Engine
