#pragma once
// The tournament's rules: the leagues browsed one by one with their cups and best prizes.

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusCounterPackView;
}

namespace Varko::Tournament {

class TournamentLeaguesDesc;

/// Opens on the player's league (clamped to the leagues both the server and the leagues asset
/// know). The arrows move one league down or up where that league is described; moving up counts
/// the best prizes up to the next league's, moving down sets them at once. Without the leagues
/// asset it shows nothing of the leagues.
class TournamentRulesWindow final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(TournamentRulesWindow)
    TournamentRulesWindow();
    TournamentRulesWindow(const TournamentRulesWindow& other);
    ~TournamentRulesWindow() override;

    void Show() override;
    void ScrollLeft();
    void ScrollRight();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> leagueName;
    Engine::Ref<Engine::Image> leagueIcon;
    Engine::Ref<Engine::Image> leagueIconPrevious;
    Engine::Ref<Engine::Image> leagueIconNext;
    Engine::Ref<Framework::Inventory::ItemOrBonusCounterPackView> prizeView;
    Engine::Ref<Engine::Button> scrollLeftButton;
    Engine::Ref<Engine::Button> scrollRightButton;
    std::int32_t currentLeagueIndex = 1;
    std::int32_t maxLeagueIndex = 1;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateView(bool animate);
    void LoadLeagues();

    std::shared_ptr<const TournamentLeaguesDesc> leaguesDesc;
    Engine::SubscriptionId leftClick = 0;
    Engine::SubscriptionId rightClick = 0;
};

}  // namespace Varko::Tournament
