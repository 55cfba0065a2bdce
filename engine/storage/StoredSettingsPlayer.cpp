// The stored settings' link to the frame loop.

#include "engine/Player.h"
#include "engine/storage/StoredSettings.h"

namespace Engine {

SubscriptionId StoredSettings::AttachTo(Player& player) {
    return player.AddStageCallback(FrameStage::EndOfFrame, [this] { SaveIfDue(); });
}

}  // namespace Engine
