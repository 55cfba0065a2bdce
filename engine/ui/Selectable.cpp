#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

Graphic* Selectable::TargetGraphic() const { return m_targetGraphic.Get(); }
void Selectable::SetTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }

void Selectable::OnCloned(const CloneMap& map) { m_targetGraphic = map.Map(m_targetGraphic); }

bool Selectable::AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }

}  // namespace Engine
