#include "engine/ui/Button.h"

namespace Engine {

bool Button::Click() {
    if (!AcceptsInput()) return false;
    ++m_clicks;
    m_onClick.Invoke();
    return true;
}

}  // namespace Engine
