#pragma once
// The code-built templates of the competition's windows and top screen, which a style's
// configuration asset names.

namespace Engine {
class GameObject;
}

namespace Varko::Competition::View {

struct CompetitionTemplates final {
    CompetitionTemplates() = delete;

    static constexpr const char* OfferPopUp = "Varko/Competition/OfferPopUp";
    static constexpr const char* WinPopUp = "Varko/Competition/WinPopUp";
    static constexpr const char* LosePopUp = "Varko/Competition/LosePopUp";
    static constexpr const char* TopScreen = "Varko/Competition/TopScreen";
    static constexpr const char* TeamGoUp = "Varko/Competition/TeamGoUp";
    static constexpr const char* TeamGoDown = "Varko/Competition/TeamGoDown";
    /// The live race the HUD and the challenge screens place.
    static constexpr const char* Race = "Varko/Competition/Race";

    static void RegisterAll();
    /// The competition's part of a screen or of the HUD ("Competition" below `parent`): the team
    /// badge (a tap shows the offer), the live race and the `NavigateToCompetitionTop` button, the
    /// last two shown while a challenge competition is active (`CompetitionView`).
    static void BuildPanel(Engine::GameObject& parent);
};

}  // namespace Varko::Competition::View
