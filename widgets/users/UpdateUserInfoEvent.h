#pragma once
// The event a screen raises to hand a user to what its screen data binds (a widget's format).

#include "engine/Event.h"
#include "widgets/users/UserFormat.h"

namespace Varko::Framework::Users {

/// Raised with a user's format, for example `UserFormat::FromUserId` of a duel's opponent
/// whenever the opponent changes; a `UserWidget::SetFormat` is the usual subscriber.
class UpdateUserInfoEvent final : public Engine::Event<UserFormat> {};

}  // namespace Varko::Framework::Users
