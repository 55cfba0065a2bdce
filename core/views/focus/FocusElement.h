#pragma once

#include "core/views/framework/GameBehaviour.h"

namespace Varko::Focus {

/// A scene component that takes part in the focus stack: each enable pushes it onto the game
/// context's focus manager, each disable removes it (nothing without a context or manager).
class FocusElement : public Framework::GameBehaviour {
public:
    FocusElement() = default;
    /// A copy starts without focus: it takes its place in the stack when it is enabled.
    FocusElement(const FocusElement& other) : GameBehaviour(other) {}
    FocusElement& operator=(const FocusElement&) = delete;

    [[nodiscard]] bool HasFocus() const { return hasFocus; }

    virtual void GotFocus() { hasFocus = true; }
    virtual void LostFocus() { hasFocus = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool hasFocus = false;
};

}  // namespace Varko::Focus
