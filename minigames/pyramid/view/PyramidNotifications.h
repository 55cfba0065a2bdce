#pragma once
// The badge that lights while any invited friend has something to collect.

#include "engine/scene/Object.h"
#include "minigames/pyramid/view/PyramidBadge.h"

namespace Engine {
class GameObject;
}

namespace Varko::Pyramid {

/// `rewardPic` is shown while any friend has a bonus or an invite reward.
class PyramidNotifications final : public PyramidBadge {
public:
    PyramidNotifications() = default;
    PyramidNotifications(const PyramidNotifications& other) : PyramidBadge(other), rewardPic(other.rewardPic) {}
    PyramidNotifications& operator=(const PyramidNotifications&) = delete;
    ENGINE_CLONEABLE(PyramidNotifications)

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> rewardPic;

protected:
    void Repaint(std::int32_t bonusCount) override;
};

}  // namespace Varko::Pyramid
