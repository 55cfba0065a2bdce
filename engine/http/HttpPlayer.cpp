// The HTTP layer's link to the frame loop.

#include "engine/Player.h"
#include "engine/http/Http.h"

namespace Engine {

void Http::AttachTo(Player& player) {
    player.AddStageCallback(FrameStage::EarlyUpdate, [] { Http::Poll(); });
    // Requests sent during the frame leave now, not at the next frame's start.
    player.AddStageCallback(FrameStage::EndOfFrame, [] { Http::Advance(); });
}

}  // namespace Engine
