#pragma once
// What one visit of the pyramid screen has collected of one resource.

#include <cstdint>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Pyramid {

/// Reads "+{count}", or "--" while nothing was collected. Main thread only.
class PyramidScreenCounter : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(PyramidScreenCounter)
    PyramidScreenCounter() = default;
    PyramidScreenCounter(const PyramidScreenCounter&) = default;

    [[nodiscard]] std::int64_t Count() const { return count; }
    /// Stores the count, repaints the text and raises `evValueChanged`.
    virtual void SetCount(std::int64_t value);

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> text;
    Util::SerializableEvent<> evValueChanged{"evValueChanged"};

private:
    std::int64_t count = 0;
};

}  // namespace Varko::Pyramid
