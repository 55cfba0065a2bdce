#pragma once
// The entry point of the offerwall.

#include "core/views/framework/GameBehaviour.h"

namespace Varko::Ads {

/// Its click handler is bound in the scene: opens the offerwall when the client configuration
/// enables it, a provider is bound and the provider offers it; otherwise does nothing.
class OfferwallButton final : public Framework::GameBehaviour {
public:
    OfferwallButton() = default;
    ENGINE_CLONEABLE(OfferwallButton)

    void OnButtonClick();
};

}  // namespace Varko::Ads
