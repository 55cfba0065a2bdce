#pragma once
// The animated parrot with a chest that reward windows show and whose opening they follow.

#include "engine/Event.h"

namespace Varko::Ads {

/// What a reward window needs of its parrot: to show it, and to hear when its chest opens. The
/// contract offers' parrot view implements it; a window finds it on the component it is given.
class IParrotView {
public:
    virtual ~IParrotView() = default;

    virtual void SetVisibility(bool visible) = 0;
    /// Raised when the chest opens.
    [[nodiscard]] virtual Engine::Event<>& OpenEvent() = 0;
};

}  // namespace Varko::Ads
