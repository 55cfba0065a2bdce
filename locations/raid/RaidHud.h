#pragma once
// The raid screen's HUD: the keys, the loot counter, the target's bank and the panels.

#include <cstdint>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Users {
class UserWidget;
}
namespace Varko::Services {
class IUserInfo;
}

namespace Varko::Locations {

class RaidStolenTicker;

/// Its animator takes the bools "TopPanel", "ScoreInfo" and "BottomPanel"; each key's animator the
/// bool "Active"; `header` the trigger "Show". The HUD's object also carries an animation-completion
/// component. The bottom panel and the congratulation belong to the HUD's interface; the raid
/// screen itself shows neither. Main thread only.
class RaidHud final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RaidHud)
    static constexpr float DEFAULT_DELAY = 1.2F;
    static constexpr float KEY_INTERVAL = 0.2F;

    RaidHud() = default;
    RaidHud(const RaidHud& other);

    std::vector<Engine::Ref<Engine::GameObject>> keys;
    Engine::Ref<Engine::GameObject> keysPanel;
    Engine::Ref<RaidStolenTicker> stoleCounter;
    Engine::Ref<Framework::TextFormatEntity> userCount;
    Engine::Ref<Framework::Users::UserWidget> userWidget;
    Engine::Ref<Framework::TextFormatEntity> bottomPanelTextInfo;
    Engine::Ref<Engine::Animator> header;
    Engine::Ref<Engine::Animator> animator;
    /// The final button was pressed.
    Engine::Event<> evFinalButtonClick;

    void ShowTopPanel() { SetPanel("TopPanel", true); }
    void HideTopPanel() { SetPanel("TopPanel", false); }
    void ShowScoreInfo() { SetPanel("ScoreInfo", true); }
    void HideScoreInfo() { SetPanel("ScoreInfo", false); }
    static constexpr const char* BOTTOM_INFO_WIN = "ui.raid.bottom_info_win";
    static constexpr const char* BOTTOM_INFO_NOTHING = "ui.raid.bottom_info_win_nothing";
    /// The bottom panel with what was taken from `user` (none: the anonymous name): the win text
    /// when `coins` is not 0, else the nothing text, the user's full name and the coins.
    void ShowBottomInfo(const Services::IUserInfo* user, std::int64_t coins);
    void HideBottomInfo() { SetPanel("BottomPanel", false); }
    /// Plays the header's "Show".
    void ShowCongrads();
    /// The target (shown by the user widget) and its bank.
    void SetUserInfo(std::int64_t userId, std::int64_t bank);
    /// Keys below `count` active, the others not, at once.
    void SetKeysCount(std::int32_t count);
    /// Keys below `count` become active one after the other.
    void ShowKeys(std::int32_t count);
    /// After `delay` seconds the loot counter counts on by `count`.
    void DelayedAnim(float delay, std::int64_t count);
    void DelayedAnim(std::int64_t count) { DelayedAnim(DEFAULT_DELAY, count); }
    [[nodiscard]] std::int64_t ShownUserId() const { return userId; }
    void OnFinButtonClick() { evFinalButtonClick.Invoke(); }

    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetPanel(const char* name, bool shown);
    std::int64_t userId = 0;
};

}  // namespace Varko::Locations
