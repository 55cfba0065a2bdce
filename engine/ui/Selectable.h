#pragma once
// Base of the UI controls that take input: buttons, toggles, sliders.

#include "engine/scene/Component.h"

namespace Engine {

class Graphic;

class Selectable : public Component {
public:
    [[nodiscard]] bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    /// Interactable itself and allowed by every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;
    /// The graphic tinted by the control's state (optional).
    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void OnCloned(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    /// Whether input reaches it now: active, enabled and interactable.
    [[nodiscard]] bool AcceptsInput() const;

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
};

}  // namespace Engine
