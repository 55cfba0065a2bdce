/*
 * Trails a target by blending this object's rotation towards it in `LateUpdate`, after the target
 * has moved in the frame's updates.
 */
#include "minigames/varkowheel/view/RouletteTrace.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace Varko::VarkoWheel::View {

void RouletteTrace::LateUpdate() {
    const auto* followed = target.Get();
    if (followed == nullptr) return;
    Engine::Quaternion& own = GetGameObject().GetTransform().localRotation;
    // A quaternion and its negation are the same rotation, so flipping the sign changes only the
    // path taken.
    Engine::Quaternion to = followed->GetTransform().localRotation;
    // The shorter way round, then a normalised blend.
    if (own.x * to.x + own.y * to.y + own.z * to.z + own.w * to.w < 0) to = {-to.x, -to.y, -to.z, -to.w};
    // With factor 0.7, a component at 0 with target 1 becomes 0.7. No time step is involved, so
    // the lag depends on the frame rate.
    Engine::Quaternion blended{own.x + (to.x - own.x) * factor, own.y + (to.y - own.y) * factor,
                               own.z + (to.z - own.z) * factor, own.w + (to.w - own.w) * factor};
    const float length = std::sqrt(blended.x * blended.x + blended.y * blended.y + blended.z * blended.z + blended.w * blended.w);
    // A zero length cannot be normalised; the old rotation is kept.
    if (length > 0) own = {blended.x / length, blended.y / length, blended.z / length, blended.w / length};
}

}  // namespace Varko::VarkoWheel::View
