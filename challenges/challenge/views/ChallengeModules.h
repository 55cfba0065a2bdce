#pragma once
// What the challenge views reach of the installed context: the challenge module, the observer
// register, the pop-up factory and the shop.

namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Features {
class IChallenges;
class IShop;
}
namespace Varko::Framework {
class IActors;
}

namespace Varko::Challenge::View {

/// Each null while the installed context (the game context, or a test's) has none.
struct ChallengeModules final {
    Features::IChallenges* challenges = nullptr;
    Framework::IActors* actors = nullptr;
    Core::PopUpFactory* popUps = nullptr;
    Features::IShop* shop = nullptr;

    /// Looked up in the installed view context's module registry and challenge view context.
    [[nodiscard]] static ChallengeModules Installed();
};

}  // namespace Varko::Challenge::View
