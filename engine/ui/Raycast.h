#pragma once
// The order in which a touch meets the UI: what is drawn last takes the touch first.

#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

class Graphic;

/// Where an object draws among the UI, as the event system takes raycast targets for a touch:
/// a higher sorting layer first, then a higher sorting order (both of the canvas it draws with),
/// then the object later in the scene (a later root object, then later in depth-first order; a
/// parent draws beneath its children).
struct DrawOrder {
    int layer = 0;
    int order = 0;
    /// The root object's index among the scene's roots, then the child index at every level.
    std::vector<int> path;

    /// True when an object of this order is drawn over one of `other`.
    [[nodiscard]] bool Above(const DrawOrder& other) const;
};

class Raycast final {
public:
    /// The object's draw order (that of the nearest enabled canvas on it or above it; an object
    /// outside any canvas draws on the default layer at order 0).
    [[nodiscard]] static DrawOrder OrderOf(const GameObject& object);

    /// True when the graphic takes touches: a raycast target, active and enabled, not turned off
    /// by a canvas group above it.
    [[nodiscard]] static bool TakesTouches(const Graphic& graphic);

    /// True when the object's rectangle is the whole screen: it is a root canvas (which spans the
    /// screen), or it is stretched over its parent's rectangle (anchors 0 to 1, no size change,
    /// no offset) up to one.
    [[nodiscard]] static bool FillsScreen(const GameObject& object);

    /// The topmost object whose graphic takes touches over the whole screen and is drawn over
    /// `object` (a modal window's backdrop, a transition's touch blocker), or null: a touch at
    /// `object`, wherever it is on the screen, reaches that one first. `object`'s own ancestors
    /// are never above it.
    [[nodiscard]] static GameObject* CoveredBy(const GameObject& object);
};

}  // namespace Engine
