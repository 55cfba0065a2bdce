/*
 * Switches the reward picture on while the bonus count is above zero, repainting whenever
 * PyramidBadge delivers a new count.
 */
#include "minigames/pyramid/view/PyramidNotifications.h"

#include "engine/scene/GameObject.h"

namespace Varko::Pyramid {

void PyramidNotifications::OnCloned(const Engine::CloneMap& map) {
    PyramidBadge::OnCloned(map);
    rewardPic = map.Map(rewardPic);
}

void PyramidNotifications::Repaint(std::int32_t bonusCount) {
    if (Engine::GameObject* object = rewardPic.Get()) object->SetActive(bonusCount > 0);
}

}  // namespace Varko::Pyramid
