#pragma once

#include <cstdint>
#include <memory>

#include "core/counters/CounterQuery.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/achievements/view/AchievementDescriptions.h"

namespace Engine {
class Sequence;
class Slider;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Achievements {

/// The toast of a level reached: a full bar, the title; it closes itself after `showDelay`
/// seconds, at once when a navigation, an important animation or a minigame takes the screen,
/// and opens the achievements screen when tapped. When it goes the next toast may open.
class AchievementNotification final : public Core::WindowBaseView {
public:
    static const Core::CounterQuery NOT_ANIMATING_NO_MINIGAMES;

    AchievementNotification() = default;
    AchievementNotification(const AchievementNotification& other);
    ENGINE_CLONEABLE(AchievementNotification)

    void Init(std::int32_t achievementId, std::int64_t finishPoints);
    void Click();
    void DisposeTweenSequence();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> labelTitle;
    Engine::Ref<Framework::TextFormatEntity> progressLabel;
    Engine::Ref<Engine::Slider> progressBar;
    float showDelay = 3.0F;
    AchievementDescriptions descs;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Close();
    std::shared_ptr<Engine::Sequence> tweenSequence;
};

}  // namespace Varko::Achievements
