#pragma once

#include <list>

namespace Varko::Focus {

class FocusElement;

/// A stack of focusable components in which only the top one (the last added) has focus.
/// Made once by the game context. Main thread only.
class FocusManager final {
public:
    /// The element that has focus, or null.
    [[nodiscard]] Focus::FocusElement* FocusElement() const;
    /// Ignored for an element already in the stack; otherwise the current top loses focus and
    /// the element is pushed and gets it.
    void AddElement(Focus::FocusElement* element);
    /// The top element loses focus and the new top (if any) gets it; an element below the top is
    /// just removed and focus does not change.
    void RemoveElement(Focus::FocusElement* element);
    [[nodiscard]] std::size_t Count() const { return elements.size(); }

private:
    std::list<Focus::FocusElement*> elements;
};

}  // namespace Varko::Focus
