/*
 * Keeps enabled components in a list whose back is the focused one, and calls them when focus
 * moves. The list holds plain pointers and owns nothing, so an element must be removed before it
 * is destroyed.
 */
#include "core/views/focus/FocusManager.h"

#include <algorithm>

#include "core/views/focus/FocusElement.h"

namespace Varko::Focus {

Focus::FocusElement* FocusManager::FocusElement() const { return elements.empty() ? nullptr : elements.back(); }

void FocusManager::AddElement(Focus::FocusElement* element) {
    if (element == nullptr) return;
    // Adding a present element again does not move it to the top.
    if (std::find(elements.begin(), elements.end(), element) != elements.end()) return;
    if (!elements.empty()) elements.back()->LostFocus();
    elements.push_back(element);
    element->GotFocus();
}

void FocusManager::RemoveElement(Focus::FocusElement* element) {
    const auto it = std::find(elements.begin(), elements.end(), element);
    if (it == elements.end()) return;
    if (std::next(it) != elements.end()) {
        elements.erase(it);  // below the top: focus stays where it is
        return;
    }
    // With A, B and C stacked, removing C takes its focus, then gives it to B.
    element->LostFocus();
    elements.erase(it);
    if (!elements.empty()) elements.back()->GotFocus();
}

}  // namespace Varko::Focus
