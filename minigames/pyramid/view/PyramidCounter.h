#pragma once
// The badge with the number of invited friends who have something to collect.

#include "engine/scene/Object.h"
#include "minigames/pyramid/view/PyramidBadge.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Pyramid {

/// `counter` is shown while the count is above 0; `counterText` reads it.
class PyramidCounter final : public PyramidBadge {
public:
    PyramidCounter() = default;
    PyramidCounter(const PyramidCounter& other) : PyramidBadge(other), counter(other.counter), counterText(other.counterText) {}
    PyramidCounter& operator=(const PyramidCounter&) = delete;
    ENGINE_CLONEABLE(PyramidCounter)

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Framework::TextFormatEntity> counterText;

protected:
    void Repaint(std::int32_t bonusCount) override;
};

}  // namespace Varko::Pyramid
