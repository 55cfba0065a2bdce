#pragma once
// The outcome splash of one opened safe: the coins won, or what else came (or nothing).

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Locations {

/// Its animator, when the object has one, takes the integer "index" (the splash's order).
class RaidInfoSplash final : public Engine::Component {
public:
    ENGINE_CLONEABLE(RaidInfoSplash)
    RaidInfoSplash() = default;
    RaidInfoSplash(const RaidInfoSplash& other) = default;

    Engine::Ref<Framework::TextFormatEntity> scoreInfo;
    Engine::Ref<Framework::TextFormatEntity> loseInfo;

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::Locations
