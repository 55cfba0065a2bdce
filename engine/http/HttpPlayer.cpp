// The HTTP layer's link to the frame loop.

#include "engine/Player.h"
#include "engine/http/Http.h"

namespace Engine {

SubscriptionId Http::AttachTo(Player& player) {
    return player.AddStageCallback(FrameStage::EarlyUpdate, [] { Http::Poll(); });
}

}  // namespace Engine
