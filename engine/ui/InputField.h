#pragma once
// A one-line text input: the text typed into it and whether it holds the keyboard focus.

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

/// The text is whatever the player typed or a program put there; the engine stand-in types
/// nothing by itself (the executable's terminal and tests set the text).
class InputField : public Graphic {
public:
    ENGINE_CLONEABLE(InputField)

    [[nodiscard]] const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// Gives the field the keyboard focus.
    void ActivateInputField() { m_focused = true; }
    [[nodiscard]] bool IsFocused() const { return m_focused; }

private:
    std::string m_text;
    bool m_focused = false;
};

}  // namespace Engine
