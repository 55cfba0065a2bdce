#pragma once
// The reward that comes out of an opened box.

#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class SkeletonAnimation;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::VarkoBox {

/// Shows the reward with the open animation, then the opened one looping; `Hide` plays the close
/// animation. Every reference is optional.
class VarkoBoxReward final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(VarkoBoxReward)
    VarkoBoxReward() = default;
    VarkoBoxReward(const VarkoBoxReward&) = default;
    void OnCloned(const Engine::CloneMap& map) override;

    void Show(const BrisenKovald::Server::ItemOrBonus& value);
    void Hide();

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> reward;
    std::string openAnimationName = "open";
    std::string openedAnimationName = "opened";
    std::string closeAnimationName = "close";
};

}  // namespace Varko::VarkoBox
