#pragma once
// The picture of a flying chip whose colour the flight animates.

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Varko::Shuffle::View {

class ChipLootFX final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ChipLootFX)
    void OnCloned(const Engine::CloneMap& map) override { image = map.Map(image); }

    Engine::Ref<Engine::Image> image;
};

}  // namespace Varko::Shuffle::View
