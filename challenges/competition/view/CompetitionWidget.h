#pragma once
// The race: one bar per team in the order of their scores, leader first, gliding to new places
// when the order changes, and able to replay the race's history before it shows the present.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "challenges/competition/CompetitionScore.h"
#include "core/lists/IListWidget.h"
#include "core/lists/WidgetListWithPool.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "widgets/counters/ViewTicker.h"

namespace Engine {
class Animator;
class Canvas;
class GameObject;
class Image;
class Sequence;
class Slider;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Competition {
class CompetitionManager;
}

namespace Varko::Competition::View {

/// The fill of one bar: counts the progress × 1000.
class CompetitionSlider final : public Bandit::ViewTicker {
public:
    ENGINE_CLONEABLE(CompetitionSlider)

    void SetValue(float progress);
    void AnimateValue(float progress, float time);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Slider> slider;
    /// Set in the template; the slider's value does not depend on it.
    float multiplier = 1;

protected:
    void Render() override;
};

/// One team: badge and colours, the score counter, the fill, the spiral whose speed shows how
/// fast the team scores, and the leader's glow. Optional parts are skipped when not set.
class CompetitionBar final : public Bandit::ViewTicker, public Framework::IListWidget<CompetitionTeam> {
public:
    ENGINE_CLONEABLE(CompetitionBar)

    bool Set(const CompetitionTeam& team) override;
    [[nodiscard]] CompetitionTeam Model() const override { return model; }
    void Reset() override;
    void SetCompact(bool compact);
    void AnimateValue(const CompetitionTeam& team, float time);
    void UpdateSpiralVelocity(float velocity);
    void SetAttention(bool value);
    void OnScoreChanged();
    void OnCloned(const Engine::CloneMap& map) override;

    /// The part that moves when the bar changes place.
    Engine::Ref<Engine::GameObject> content;
    /// Sorted on its own while the bar moves.
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<CompetitionSlider> slider;
    Engine::Ref<Framework::TextFormatEntity> counter;
    Engine::Ref<Engine::Image> badge;
    Engine::Ref<Engine::Image> barImage;
    Engine::Ref<Engine::Image> barMask;
    Engine::Ref<Engine::Image> barBack;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Animator> spiralAnimator;
    Engine::Ref<Engine::Animator> counterAnimator;
    Engine::Ref<Engine::Animator> iconAnimator;
    Engine::Ref<Engine::Animator> scoreChangedFx;
    float maxSpiralSpeed = 10;
    Engine::Ref<Engine::GameObject> winingFx;
    /// Use the small bar sprite.
    bool isSmall = false;

protected:
    void Render() override;

private:
    CompetitionTeam model;
};

/// Follows the manager's race (or, with `competitionCup`, draws the finished one once). A place
/// change waits until no pop-up, notice or animation is on screen.
class CompetitionWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompetitionWidget)
    CompetitionWidget();
    /// A copy starts without bars, sequence or subscriptions; it makes its own when it wakes.
    CompetitionWidget(const CompetitionWidget& other);
    ~CompetitionWidget() override;

    void ShowHistory();
    void FinishHistoryAnimation();
    void UpdateState(bool immediately = false);
    void SetCompact(bool value);
    void SetAttention(bool value);
    void ScoreChanged();
    void DisposeTweenSequence();
    void CompleteTweenSequence();

    [[nodiscard]] CompetitionScore* GetScore() const;
    [[nodiscard]] std::vector<CompetitionTeam> GetTeams() const;
    [[nodiscard]] bool IsCompact() const { return compact; }
    [[nodiscard]] bool HistoryAnimationInProgress() const { return historyAnimationInProgress; }
    [[nodiscard]] bool Animating() const { return tweenSequence != nullptr; }
    /// The bars, leader first.
    [[nodiscard]] std::vector<CompetitionBar*> Bars() const;

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<CompetitionBar> barTemplate;
    Engine::Ref<Engine::GameObject> barsContainer;
    Engine::Ref<Engine::Animator> animator;
    bool competitionCup = false;
    bool showHistory = false;
    float changeValueDuration = 0.25F;
    float changePlaceDuration = 1.0F;
    float changePlaceShowDelay = 2.0F;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    using BarList = Framework::WidgetListWithPool<CompetitionBar, CompetitionTeam>;

    void InitState();
    void UpdateVisibility();
    void Set(const std::vector<CompetitionTeam>& teams);
    [[nodiscard]] bool CheckOrder(const std::vector<CompetitionTeam>& teams) const;
    [[nodiscard]] static bool CheckOrder(const std::vector<CompetitionTeam>& teams, const std::vector<CompetitionTeam>& prevTeams);
    void AnimateValues(const std::vector<CompetitionTeam>& teams, float time);
    void ChangePlaceChoreography(const std::vector<CompetitionTeam>& teams);
    void MakeSequence(std::function<void()> onEnd);
    /// `step` run only while the widget lives and is not being destroyed: every step handed to a
    /// sequence or the action queue, which may outlive the widget.
    [[nodiscard]] std::function<void()> WhileAlive(std::function<void()> step) const;

    std::unique_ptr<BarList> bars;
    std::shared_ptr<Engine::Sequence> tweenSequence;
    Engine::Ref<CompetitionBar> myBar;
    bool compact = true;
    bool historyAnimationInProgress = false;
    bool updateScheduled = false;
    CompetitionManager* manager = nullptr;
    Engine::Subscriptions subscriptions;
    /// False from the widget's destruction on; read by every step it hands out.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Competition::View
