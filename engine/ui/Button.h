#pragma once
// UI button: click listeners, and a simulated click for code and tests (no pointer input here).

#include "engine/ui/ComponentEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    ENGINE_CLONEABLE(Button)

    /// Listeners added in code; a copy of the button starts without them.
    [[nodiscard]] ComponentEvent<>& OnClick() { return m_onClick; }
    /// Presses the button: the listeners run (in the order added) only while the button is active,
    /// enabled and interactable (canvas groups included). Answers whether they ran.
    bool Click();
    /// Number of clicks that reached the listeners.
    [[nodiscard]] int ClickCount() const { return m_clicks; }

private:
    ComponentEvent<> m_onClick;
    int m_clicks = 0;
};

}  // namespace Engine
