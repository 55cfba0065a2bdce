#pragma once
// The tag components of view entities: empty structs, stored as membership only.

#include "engine/ecs/Fwd.h"

namespace Varko::Framework {

/// The entity's scene component is enabled.
struct Enabled {};
/// Redraw in this frame. The redraw systems redraw the enabled entities that carry it and then
/// remove it, so a disabled view keeps it until it is enabled again.
struct Invalid {};
/// Tag `Invalid` at each whole second of game time (countdowns on screen).
struct InvalidateEachSecond {};
/// Redraw in every frame; never removed by the redraw systems.
struct AlwaysInvalid {};
/// The view's data changed; the change-handling systems rebuild what depends on it.
struct Changed {};
/// The entity's `MailboxId` buffer changed; the mailbox re-reads it at its next update.
struct SubscriptionChanged {};
/// Cameras and canvases kept at the stage size.
struct FitToStage {};

/// Bookkeeping of the mailbox: the entity is subscribed. A system-state tag, so that it outlives
/// the entity's destruction and the mailbox can still unsubscribe the entity.
struct MailboxSubscription : Engine::SystemStateComponent {};

}  // namespace Varko::Framework
