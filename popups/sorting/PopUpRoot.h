#pragma once

namespace Varko::Core {

/// Tag of the entity-component world: the entity stands for the root of an open pop-up. The
/// entity also carries the pop-up's scene node as an `Engine::Ref<Engine::GameObject>` component
/// object, from which `PopUpSortingSystem` walks the pop-up's tree.
struct PopUpRoot {};

}  // namespace Varko::Core
