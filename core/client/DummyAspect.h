#pragma once
// The aspect and actor of items whose class has no registration.

#include "core/client/ActorBase.h"
#include "core/client/AspectBase.h"

namespace Varko::Client {

/// An aspect with nothing added; items of unregistered classes are mirrored by one for their
/// whole life.
class DummyAspect final : public AspectBase {};

/// The actor of every dummy aspect; does nothing.
class DummyActor final : public ActorBase<AspectBase> {};

}  // namespace Varko::Client
