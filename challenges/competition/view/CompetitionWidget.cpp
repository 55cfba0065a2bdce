/*
 * Draws the competition as a set of team bars and animates them from one score state to the next.
 * OnEnable shows the current teams, or the first history snapshot, and for a live race the
 * manager's events then drive UpdateState. That method either rebuilds the bars, runs their values
 * in place, or puts a place change in the action queue. Place changes and the history replay share
 * one tween sequence, whose end step settles the bars. Steps given to the sequence or the queue go
 * through WhileAlive, because they can fire after the widget is gone.
 */
#include "challenges/competition/view/CompetitionWidget.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/competition/CompetitionManager.h"
#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Competition::View {

namespace {
constexpr float kSliderScale = 1000.0F;
constexpr std::int32_t kMaxDigits = 10;
/// Bars are made from a pool of this size and reused across updates.
constexpr int kPoolSize = 2;

// The ticker counts whole steps, so progress is kept in thousandths: 0.4567 becomes 457 and Render
// shows it as 0.457.
std::int64_t SliderCount(float progress) { return std::lround(progress * kSliderScale); }

void Show(Engine::Image* image, const Engine::SpritePtr& sprite) {
    if (image != nullptr) image->SetSprite(sprite);
}

/// The teams' scores in bar order, "130:100", for the log.
std::string ScoresText(const std::vector<CompetitionTeam>& teams) {
    std::string text;
    for (const CompetitionTeam& team : teams) text += (text.empty() ? "" : ":") + std::to_string(team.score);
    return text;
}

// Returns -1 for a team that is not in the list, so callers must check before using the result as
// an index.
int IndexOfTeam(const std::vector<CompetitionTeam>& teams, std::int32_t teamId) {
    const auto it = std::find_if(teams.begin(), teams.end(), [teamId](const CompetitionTeam& t) { return t.teamId == teamId; });
    return it != teams.end() ? static_cast<int>(it - teams.begin()) : -1;
}
}  // namespace

// Slider -----------------------------------------------------------------------------------------

void CompetitionSlider::OnCloned(const Engine::CloneMap& map) { slider = map.Map(slider); }

void CompetitionSlider::SetValue(float progress) { SetCount(SliderCount(progress)); }

void CompetitionSlider::AnimateValue(float progress, float time) { AnimateCount(SliderCount(progress), time); }

void CompetitionSlider::Render() {
    if (auto* control = slider.Get()) control->SetValue(static_cast<float>(currentCount) / kSliderScale);
}

// Bar --------------------------------------------------------------------------------------------

void CompetitionBar::OnCloned(const Engine::CloneMap& map) {
    // Points the copy's references at its own parts instead of the template's. A new reference
    // field needs its line here, or each copied bar would go on driving the template's part.
    content = map.Map(content);
    canvas = map.Map(canvas);
    slider = map.Map(slider);
    counter = map.Map(counter);
    badge = map.Map(badge);
    barImage = map.Map(barImage);
    barMask = map.Map(barMask);
    barBack = map.Map(barBack);
    animator = map.Map(animator);
    spiralAnimator = map.Map(spiralAnimator);
    counterAnimator = map.Map(counterAnimator);
    iconAnimator = map.Map(iconAnimator);
    scoreChangedFx = map.Map(scoreChangedFx);
    winingFx = map.Map(winingFx);
}

// Puts the bar into its final state at once, sprites included. AnimateValue leaves the sprites
// alone, so a bar that gets a different team has to come through here.
bool CompetitionBar::Set(const CompetitionTeam& team) {
    model = team;
    const CompetitionTeamConfig& look = team.teamConfig;
    Show(badge.Get(), look.badge);
    const Engine::SpritePtr& bar = isSmall ? look.barSmallImage : look.barImage;
    Show(barImage.Get(), bar);
    Show(barMask.Get(), bar);
    Show(barBack.Get(), look.barBack);
    SetCount(team.score);
    if (auto* fill = slider.Get()) fill->SetValue(team.progress);
    UpdateSpiralVelocity(team.scoreVelocity);
    if (auto* glow = winingFx.Get()) glow->SetActive(team.isWining);
    return true;
}

void CompetitionBar::AnimateValue(const CompetitionTeam& team, float time) {
    // The model takes the new state before the counter has run up to it, so order checks made
    // during the animation already see the new team data.
    model = team;
    AnimateCount(team.score, time);
    if (auto* fill = slider.Get()) fill->AnimateValue(team.progress, time);
    UpdateSpiralVelocity(team.scoreVelocity);
    if (auto* glow = winingFx.Get()) glow->SetActive(team.isWining);
    if (auto* animation = counterAnimator.Get()) animation->SetTrigger("ScoreChanged");
}

void CompetitionBar::UpdateSpiralVelocity(float velocity) {
    // The added 1 keeps the spiral turning when the team does not score. With the default maximum
    // of 10, a velocity of 0.5 gives a speed of 6 and a velocity of 0 gives 1.
    if (auto* spiral = spiralAnimator.Get()) spiral->SetFloat("Speed", maxSpiralSpeed * velocity + 1);
}

void CompetitionBar::OnScoreChanged() {
    for (auto* animation : {spiralAnimator.Get(), iconAnimator.Get(), scoreChangedFx.Get()}) {
        if (animation != nullptr) animation->SetTrigger("ScoreChanged");
    }
}

void CompetitionBar::SetAttention(bool value) {
    if (auto* animation = counterAnimator.Get()) animation->SetBool("Attention", value);
}

void CompetitionBar::SetCompact(bool compact) {
    if (auto* animation = animator.Get()) animation->SetBool("Compact", compact);
}

void CompetitionBar::Reset() {
    model = {};
    // Drops the sprites so that a bar resting in the pool does not hold on to its last team's
    // images.
    for (auto* image : {badge.Get(), barImage.Get(), barMask.Get(), barBack.Get()}) Show(image, nullptr);
}

void CompetitionBar::Render() {
    if (auto* label = counter.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromNumber("num", std::llround(currentCount), kMaxDigits));
    }
}

// Widget -----------------------------------------------------------------------------------------

CompetitionWidget::CompetitionWidget() = default;

// The alive flag is left out of the copy on purpose: each widget makes its own, so destroying one
// does not silence the steps of another.
CompetitionWidget::CompetitionWidget(const CompetitionWidget& other)
    : GameBehaviour(other),
      barTemplate(other.barTemplate),
      barsContainer(other.barsContainer),
      animator(other.animator),
      competitionCup(other.competitionCup),
      showHistory(other.showHistory),
      changeValueDuration(other.changeValueDuration),
      changePlaceDuration(other.changePlaceDuration),
      changePlaceShowDelay(other.changePlaceShowDelay) {}

// Repeats what OnDestroy does to the flag, for a widget that is destroyed without that call.
CompetitionWidget::~CompetitionWidget() { *alive = false; }

std::function<void()> CompetitionWidget::WhileAlive(std::function<void()> step) const {
    // The step holds only a weak reference, so a waiting step does not keep the flag alive. Two
    // states stop it: the flag is false once OnDestroy has begun, and it is gone once the widget's
    // members are freed.
    return [self = std::weak_ptr<bool>(alive), step = std::move(step)] {
        if (const auto flag = self.lock(); flag && *flag) step();
    };
}

void CompetitionWidget::OnCloned(const Engine::CloneMap& map) {
    barTemplate = map.Map(barTemplate);
    barsContainer = map.Map(barsContainer);
    animator = map.Map(animator);
}

void CompetitionWidget::Awake() {
    if (auto* bar = barTemplate.Get()) bars = std::make_unique<BarList>(*bar, barsContainer.Get(), kPoolSize);
}

void CompetitionWidget::OnEnable() {
    // The manager has to be known before InitState, which reads the teams and the visibility
    // through it. The compact state is read from the animator first as well, because Set passes it
    // on to the bars.
    manager = Challenges::InstalledCompetitionOrNull();
    if (auto* animation = animator.Get()) compact = animation->GetBool("Compact");
    if (!compact) ResumeUpdates();
    InitState();
    // A cup widget shows a finished race, so it takes no events and keeps what InitState has
    // drawn.
    if (!competitionCup && manager != nullptr) {
        subscriptions.Add(manager->EvUpdated, [this] { UpdateState(); });
        subscriptions.Add(manager->EvScoreChanged, [this] { ScoreChanged(); });
    }
}

void CompetitionWidget::OnDisable() { subscriptions.Clear(); }

void CompetitionWidget::Update() {
    // Compact, it waits for nothing: it takes its updates again when it opens.
    if (compact) {
        PauseUpdates();
        return;
    }
    // Any key press closes an open widget. The next Update then finds it compact and pauses the
    // updates.
    if (Engine::Input::AnyKeyDown()) SetCompact(true);
}

void CompetitionWidget::OnDestroy() {
    // From here no step of a sequence or queued update may reach the widget: the sequence is
    // stopped without its end step (which would start the next place change), and whatever the
    // tween manager or the action queue still holds finds the widget gone.
    *alive = false;
    // The member is emptied before the kill, so nothing called from inside the kill finds a
    // sequence that is already being stopped.
    if (tweenSequence) {
        auto sequence = std::move(tweenSequence);
        sequence->Kill(false);
    }
    myBar = nullptr;
    if (bars) bars->Dispose();
}

CompetitionScore* CompetitionWidget::GetScore() const {
    if (manager == nullptr) return nullptr;
    return competitionCup ? manager->CupScoreOrNull() : manager->ScoreOrNull();
}

std::vector<CompetitionTeam> CompetitionWidget::GetTeams() const {
    CompetitionScore* score = GetScore();
    if (score == nullptr) return {};
    // Until the replay is over the bars stand at the oldest snapshot, which is the state
    // ShowHistory starts from. An empty history gives no teams, and InitState then sets no bars.
    if (historyAnimationInProgress) {
        const auto& history = score->GetHistory();
        return history.empty() ? std::vector<CompetitionTeam>{} : history.front();
    }
    return score->GetTeams();
}

// The pointers are borrowed from the list, in its present order. Take them again after the list is
// reset, set or reordered, as the place change does after UpdateOrder.
std::vector<CompetitionBar*> CompetitionWidget::Bars() const {
    std::vector<CompetitionBar*> result;
    if (bars) bars->ForEach([&result](CompetitionBar& bar) { result.push_back(&bar); });
    return result;
}

void CompetitionWidget::InitState() {
    UpdateVisibility();
    // Must come before GetTeams, which uses this flag to choose between the oldest snapshot and
    // the present scores.
    historyAnimationInProgress = showHistory;
    const auto teams = GetTeams();
    if (!teams.empty()) Set(teams);
}

void CompetitionWidget::UpdateVisibility() {
    if (competitionCup) return;
    if (auto* animation = animator.Get()) animation->SetBool("Show", manager != nullptr && manager->IsActive());
}

void CompetitionWidget::Set(const std::vector<CompetitionTeam>& teams) {
    if (!bars) return;
    Engine::Log::InfoF("[CompetitionWidget] [Set] {0} {1}", GetGameObject().Name(), ScoresText(teams));
    bars->Set(teams);
    bars->ForEach([this](CompetitionBar& bar) { bar.SetCompact(compact); });
    if (!competitionCup && manager != nullptr) {
        // The own bar is looked up again after each Set, since the list may have given the
        // player's team another bar. For a cup it stays empty, and ScoreChanged does nothing.
        const std::int32_t mine = manager->MyTeamId();
        myBar = bars->Find([mine](CompetitionBar& bar) { return bar.Model().teamId == mine; });
    }
}

// Tells whether each bar already stands at its team's index. Bars for teams 7 and 9 against the
// order 9, 7 fail at the first bar, because team 7 is now at index 1. A bar whose team has gone
// gives -1 and fails too. Teams without a bar go unnoticed, so UpdateState compares the counts
// first.
bool CompetitionWidget::CheckOrder(const std::vector<CompetitionTeam>& teams) const {
    const auto current = Bars();
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (IndexOfTeam(teams, current[i]->Model().teamId) != static_cast<int>(i)) return false;
    }
    return true;
}

// Compares two snapshots by team id alone. Different scores in the same order still count as
// equal, while a different number of teams does not.
bool CompetitionWidget::CheckOrder(const std::vector<CompetitionTeam>& teams, const std::vector<CompetitionTeam>& prevTeams) {
    if (teams.size() != prevTeams.size()) return false;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (teams[i].teamId != prevTeams[i].teamId) return false;
    }
    return true;
}

void CompetitionWidget::AnimateValues(const std::vector<CompetitionTeam>& teams, float time) {
    Engine::Log::InfoF("[CompetitionWidget] [AnimateValues] {0} {1}", GetGameObject().Name(), ScoresText(teams));
    const auto current = Bars();
    // Pairs bars and teams by index, so it is right only when both are in the same order. The
    // callers check that before they choose this way.
    for (std::size_t i = 0; i < current.size() && i < teams.size(); ++i) current[i]->AnimateValue(teams[i], time);
}

// Brings the bars to the present scores. The cases run from the simplest on: no teams clears the
// bars, a different number of teams rebuilds them, and the same order only runs the values. A
// changed order is played now when `immediately` is set, and otherwise goes to the action queue,
// which calls this method again.
void CompetitionWidget::UpdateState(bool immediately) {
    // While history is on show, events must not pull the bars to the present. The replay's end
    // step clears the flag and calls this method itself.
    if (historyAnimationInProgress) return;
    UpdateVisibility();
    const auto teams = GetTeams();
    if (teams.empty()) {
        myBar = nullptr;
        if (bars) bars->Reset();
        return;
    }
    if (!bars || bars->Count() != static_cast<int>(teams.size())) {
        Set(teams);
        return;
    }
    if (CheckOrder(teams)) {
        AnimateValues(teams, changeValueDuration);
        return;
    }
    if (immediately) {
        SetCompact(false);
        // If a sequence is already running, the place change is added to its end and that sequence
        // keeps its own end step.
        if (!tweenSequence) MakeSequence([this] {
            CompleteTweenSequence();
            SetCompact(true);
        });
        ChangePlaceChoreography(teams);
        // Keeps the new order in view before the end step closes the widget: with the defaults,
        // one second of gliding and two of rest.
        tweenSequence->AppendInterval(changePlaceShowDelay);
        return;
    }
    // One queued request is enough for several score changes, because the queued step reads the
    // teams anew when it runs.
    if (updateScheduled || manager == nullptr) return;
    updateScheduled = true;
    // A place change is shown only when no animation, pop-up or notice is on screen.
    manager->Actions().Enqueue(Core::ActionPriority::LOWEST, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_NOTIFICATIONS,
                               WhileAlive([this] {
                                   // Cleared before the update, so that a later place change can
                                   // be queued again whichever way UpdateState returns.
                                   updateScheduled = false;
                                   UpdateState(true);
                               }));
}

// Replaces the member, so callers first make sure that no sequence is running. `onEnd` has to call
// CompleteTweenSequence, or Animating would stay true and the next replay would not start.
void CompetitionWidget::MakeSequence(std::function<void()> onEnd) {
    tweenSequence = Engine::Tween::CreateSequence();
    // Ending or being stopped both settle the bars, unless the widget is going; a sequence whose
    // widget went dies at its next step.
    tweenSequence->SetTargetAlive([self = std::weak_ptr<bool>(alive)] {
        const auto flag = self.lock();
        return flag && *flag;
    });
    tweenSequence->OnKill(WhileAlive(std::move(onEnd)));
}

// Adds one place change at the end of the sequence: a callback that reorders the bars, and glides
// that bring their contents to rest in the new slots. After a value step of 0.25 seconds it starts
// at 0.25 and, with the default duration, ends at 1.25.
void CompetitionWidget::ChangePlaceChoreography(const std::vector<CompetitionTeam>& teams) {
    if (!tweenSequence || !bars) return;
    const float start = tweenSequence->Duration();
    // The reordering waits in a callback because earlier steps of the sequence still need the old
    // order. It has to come before the glides, which read their starting position from the place
    // it gives the content.
    tweenSequence->InsertCallback(start, WhileAlive([this, teams] {
        std::vector<std::pair<int, Engine::Vector3>> moved;
        const auto current = Bars();
        for (std::size_t i = 0; i < current.size(); ++i) {
            CompetitionBar* bar = current[i];
            const int j = IndexOfTeam(teams, bar->Model().teamId);
            if (j < 0) continue;
            bar->AnimateValue(teams[static_cast<std::size_t>(j)], changePlaceDuration);
            if (j == static_cast<int>(i)) continue;
            // The position is taken in world space before the bar changes its slot, since the
            // parent moves with the new layout and a local position would lose its meaning.
            if (auto* part = bar->content.Get()) moved.emplace_back(j, Framework::Inventory::TransformSpace::WorldPosition(*part));
            bar->GetGameObject().SetSiblingIndex(j);
            if (auto* own = bar->canvas.Get()) {
                own->SetOverrideSorting(true);
                // The old index becomes the sorting order: a bar rising from place 1 to 0 gets
                // order 1, and the one it passes gets order 0.
                own->SetSortingOrder(static_cast<int>(i));
            }
            // Only the live race tells the player about the own team's move, not a replay. The
            // argument is true for a rise: from index 1 to 0, `0 < 1` holds.
            if (!showHistory && bar == myBar.Get() && manager != nullptr) manager->ShowNotification(j < static_cast<int>(i));
        }
        if (auto* container = barsContainer.Get()) {
            // The slots must have their new positions now. With a later layout pass, the local
            // positions worked out below would be measured from the old slots.
            if (auto* rect = Engine::RectTransform::Of(*container)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
        // Brings the list in line with the new sibling order, so that `sorted[j]` below is the bar
        // that was just moved to index j.
        bars->UpdateOrder();
        const auto sorted = Bars();
        // Each moved bar starts where it was and glides to its new slot.
        for (const auto& [j, position] : moved) {
            if (j >= static_cast<int>(sorted.size())) continue;
            Engine::GameObject* part = sorted[static_cast<std::size_t>(j)]->content.Get();
            if (part == nullptr || part->Parent() == nullptr) continue;
            part->GetTransform().localPosition = Framework::Inventory::TransformSpace::InverseTransformPoint(*part->Parent(), position);
        }
    }));
    // Every bar's content glides to the zero offset, its resting place within the bar. The glides
    // hold references and look them up on each step, so a content object that has gone is skipped.
    for (CompetitionBar* bar : Bars()) {
        Engine::GameObject* part = bar->content.Get();
        if (part == nullptr) continue;
        Engine::Ref<Engine::GameObject> ref(part);
        tweenSequence->Insert(start, Engine::Tween::To([ref] { return ref.Get() != nullptr ? ref.Get()->GetTransform().localPosition : Engine::Vector3{}; },
                                                       [ref](Engine::Vector3 value) {
                                                           if (auto* object = ref.Get()) object->GetTransform().localPosition = value;
                                                       },
                                                       Engine::Vector3{}, changePlaceDuration));
    }
    tweenSequence->SetEase(Engine::Ease::InOutSine);
}

void CompetitionWidget::CompleteTweenSequence() {
    // Releasing the sequence first makes Animating false and lets the end step's later calls start
    // a new one. The offsets and sorting are then put back by hand, because a sequence stopped
    // halfway leaves bars between two slots.
    tweenSequence.reset();
    for (CompetitionBar* bar : Bars()) {
        if (auto* part = bar->content.Get()) part->GetTransform().localPosition = Engine::Vector3{};
        if (auto* own = bar->canvas.Get()) own->SetOverrideSorting(false);
    }
}

void CompetitionWidget::DisposeTweenSequence() {
    if (!tweenSequence) return;
    // The end step runs on a kill too and may start a new sequence through UpdateState. Moving the
    // old one out first keeps that new sequence from being lost.
    auto sequence = std::move(tweenSequence);
    sequence->Kill(false);
}

// Replays the stored snapshots in one sequence and then moves on to the present scores. InitState
// has already drawn the first snapshot, so a history of three plays the second and third. With one
// snapshot or none there is nothing to replay, and the present is shown at once.
void CompetitionWidget::ShowHistory() {
    if (!showHistory || tweenSequence) return;
    CompetitionScore* score = GetScore();
    const std::vector<std::vector<CompetitionTeam>> history = score != nullptr ? score->GetHistory() : std::vector<std::vector<CompetitionTeam>>{};
    if (history.size() <= 1) {
        historyAnimationInProgress = false;
        UpdateState(true);
        return;
    }
    MakeSequence([this] {
        SetAttention(false);
        // The order matters: the old sequence must be released and the history flag cleared before
        // UpdateState, which would otherwise add to the finished sequence or return without doing
        // anything.
        CompleteTweenSequence();
        historyAnimationInProgress = false;
        UpdateState(true);
    });
    Engine::Log::InfoF("[CompetitionWidget] [ShowHistory] {0} replays {1} snapshots", GetGameObject().Name(), history.size());
    SetAttention(true);
    for (std::size_t k = 1; k < history.size(); ++k) {
        const auto& previous = history[k - 1];
        const auto& next = history[k];
        if (CheckOrder(next, previous)) {
            // The snapshot is captured by value, since the local history is gone by the time the
            // callback runs.
            tweenSequence->AppendCallback(WhileAlive([this, next] { AnimateValues(next, changeValueDuration); }));
            tweenSequence->AppendInterval(changeValueDuration);
        } else {
            ChangePlaceChoreography(next);
        }
    }
}

void CompetitionWidget::FinishHistoryAnimation() {
    // UpdateState returns early while this flag is set, so it has to be cleared first.
    historyAnimationInProgress = false;
    UpdateState(true);
}

void CompetitionWidget::ScoreChanged() {
    if (auto* bar = myBar.Get()) bar->OnScoreChanged();
}

void CompetitionWidget::SetAttention(bool value) {
    for (CompetitionBar* bar : Bars()) bar->SetAttention(value);
}

void CompetitionWidget::SetCompact(bool value) {
    // Returning on an unchanged value lets Update and the end step call this freely without
    // setting the animators again.
    if (value == compact) return;
    compact = value;
    // Update pauses itself while the widget is compact, so opening must resume it, or a key press
    // could no longer close the widget.
    if (!compact) ResumeUpdates();
    if (auto* animation = animator.Get()) animation->SetBool("Compact", value);
    for (CompetitionBar* bar : Bars()) bar->SetCompact(value);
}

}  // namespace Varko::Competition::View
