#pragma once

#include <cstdint>

#include "core/views/framework/ViewEntity.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Framework::Inventory {

/// The floating text of an amount's difference; its animation calls `DestroySelf` at its end.
class DeltaFX : public ViewEntity {
public:
    ENGINE_CLONEABLE(DeltaFX)

    DeltaFX();
    DeltaFX(const DeltaFX&) = default;

    /// Writes the number into placeholder "delta" (the label keeps its own digit limit).
    void SetDelta(std::int64_t delta);
    void DestroySelf();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<TextFormatEntity> text;
};

}  // namespace Varko::Framework::Inventory
