#pragma once
// The code-built templates of the friends pyramid: the screen, its fly effect and the effect's
// unit and splash.

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Varko::Pyramid {

class PyramidTemplates final {
public:
    PyramidTemplates() = delete;

    static constexpr std::string_view SCREEN_FIELD = "PyramidScreen";
    static constexpr std::string_view INVITE_FIELD = "PyramidInvite";
    static constexpr std::string_view INVITE_OFFER_FIELD = "PyramidInviteOffer";
    static constexpr const char* FX = "Varko/Pyramid/PyramidFx";
    static constexpr const char* FX_UNIT = "Varko/Pyramid/PyramidFxUnit";
    static constexpr const char* FX_SPLASH = "Varko/Pyramid/PyramidFxSplash";
    /// The tiers the screen lists.
    static constexpr int TIERS = 2;

    /// The effect's templates and the animation events of the pyramid's views.
    static void RegisterAll();
    /// The screen: a list per tier whose rows fly collected coins to the gold counter.
    static void BuildScreen(Engine::GameObject& root);
    /// The invitation screen: QR code, link, share button and picture.
    static void BuildInvite(Engine::GameObject& root);
    /// The invitation offer pop-up.
    static void BuildInviteOffer(Engine::GameObject& root);
    /// The two badges on a button that leads to the pyramid.
    static void AddBadges(Engine::GameObject& button);
};

}  // namespace Varko::Pyramid
