#pragma once
// What the collect minigame's touch dispatcher tells the object under a finger.

#include "engine/Math.h"

namespace Varko::Collecting::Input {

/// Implemented by scene components with a 2D collider; positions are screen points.
class ITouchEntity {
public:
    virtual ~ITouchEntity() = default;
    virtual void OnPointerDown(Engine::Vector2 position) = 0;
    virtual void OnPointerUp(Engine::Vector2 position) = 0;
    virtual void OnPointerDrag(Engine::Vector2 position) = 0;

protected:
    ITouchEntity() = default;
    ITouchEntity(const ITouchEntity&) = default;
    ITouchEntity& operator=(const ITouchEntity&) = default;
};

}  // namespace Varko::Collecting::Input
