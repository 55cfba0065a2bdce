#pragma once
// The parrot of the cascade offer window, which cheers each purchase.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Varko::CascadeOffers {

class CascadeParrotView final : public Engine::Component {
public:
    CascadeParrotView() = default;
    CascadeParrotView(const CascadeParrotView&) = default;
    ENGINE_CLONEABLE(CascadeParrotView)
    void OnCloned(const Engine::CloneMap& map) override;

    /// The win animation once on track 0, then the idle animation looping.
    void PlayWinAnimation();

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::string idleAnimationName;
    std::string winAnimationName;
};

}  // namespace Varko::CascadeOffers
