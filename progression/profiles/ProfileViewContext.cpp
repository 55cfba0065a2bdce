/*
 * Finds the player data by casting the installed view context; with no context, or one of another
 * type, the result is null.
 */
#include "progression/profiles/ProfileViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Profiles::VIew {

Player::PlayerData* PlayerOrNull() {
    auto* context = dynamic_cast<IProfileViewContext*>(Framework::GameBehaviour::ContextOrNull());
    return context != nullptr ? context->PlayerOrNull() : nullptr;
}

}  // namespace Varko::Profiles::VIew
