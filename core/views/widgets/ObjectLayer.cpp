/*
 * Each layer number is looked up once and kept in a function-local static, so later calls skip the
 * name lookup.
 */
#include "core/views/widgets/ObjectLayer.h"

#include "engine/scene/SceneManager.h"

namespace Varko::Framework {

int ObjectLayer::JACKPOT_ROULETTE() {
    static const int layer = Engine::LayerMask::NameToLayer("JackpotRoulette");
    return layer;
}

int ObjectLayer::BANDIT_DRUMS() {
    static const int layer = Engine::LayerMask::NameToLayer("BanditDrums");
    return layer;
}

}  // namespace Varko::Framework
