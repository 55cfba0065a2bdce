/*
 * Runs the sequence of parrots in the window. CreateParrot takes a pooled view and gives it a
 * callback; when the parrot starts to leave, the callback records a pause, and Update later
 * creates the next one. Update also polls the active views, returns ended ones to their pool and
 * closes the window when nothing is active or scheduled. `parrotsShown` is both the progress count
 * and the index given to the view.
 */
#include "minigames/parrot/view/ParrotMinigame.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/parrot/ParrotController.h"
#include "minigames/parrot/view/ParrotView.h"

namespace Varko::Parrot {

namespace {

// A parrot reports leaving before its last animation or reward is over, so the next can appear
// while it is still on screen. Take clones more when the pool runs out.
constexpr int kMadeAhead = 2;

ParrotController* ControllerOrNull() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->ParrotOrNull() : nullptr;
}

double NowMs() { return Engine::Time::RealtimeSinceStartupAsDouble() * 1000.0; }

}  // namespace

void ParrotMinigame::OnCloned(const Engine::CloneMap& map) {
    // The copied references still point at the source's parrots until they are mapped to those of
    // the clone.
    for (auto& parrot : parrots) parrot = map.Map(parrot);
    content = map.Map(content);
}

void ParrotMinigame::OnEnable() {
    if (ParrotController* controller = ControllerOrNull()) {
        updatedId = controller->EvUpdated.Subscribe([self = Engine::Ref<ParrotMinigame>(this)] {
            if (auto* window = self.Get()) window->OnUpdated();
        });
    }
}

void ParrotMinigame::OnDisable() {
    if (ParrotController* controller = ControllerOrNull()) controller->EvUpdated.Unsubscribe(updatedId);
}

void ParrotMinigame::Start() {
    ParrotController* controller = ControllerOrNull();
    if (controller != nullptr) {
        config = controller->Config();
        // Resumes after the parrots already used: with 2 of 5 used, the first one created here
        // gets index 3.
        parrotsShown = controller->UsedSteps();
    }
    // Pools are indexed by template position, so a null template keeps its empty slot and the
    // later indices still match.
    pools.assign(parrots.size(), {});
    Engine::GameObject* area = content.Get();
    for (std::size_t kind = 0; kind < parrots.size(); ++kind) {
        ParrotView* original = parrots[kind].Get();
        if (original == nullptr) continue;
        original->GetGameObject().SetActive(false);
        for (int i = 0; i < kMadeAhead && area != nullptr; ++i) {
            ParrotView* made = Engine::Object::Instantiate(*original, area);
            made->GetGameObject().SetActive(false);
            pools[kind].emplace_back(made);
        }
    }
    // Update does nothing before this point; otherwise it would find no active parrot and no
    // pause, and close the window at once.
    started = true;
    CreateParrot();
}

ParrotView* ParrotMinigame::Take(std::size_t kind) {
    auto& pool = pools[kind];
    // References whose view has been destroyed are dropped on the way; a new clone is made only
    // when no live one is left.
    while (!pool.empty()) {
        ParrotView* view = pool.back().Get();
        pool.pop_back();
        if (view != nullptr) return view;
    }
    ParrotView* original = parrots[kind].Get();
    Engine::GameObject* area = content.Get();
    return original != nullptr && area != nullptr ? Engine::Object::Instantiate(*original, area) : nullptr;
}

void ParrotMinigame::CreateParrot() {
    ParrotController* controller = ControllerOrNull();
    const std::int32_t steps = controller != nullptr ? controller->NumberOfSteps() : 0;
    // Returning here leaves `delay` at -1, which lets Update close the window once the active list
    // is empty.
    if (parrotsShown >= steps || parrots.empty()) return;
    ++parrotsShown;
    const auto kind = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(parrots.size())));
    ParrotView* view = Take(kind);
    if (view == nullptr) return;
    view->GetGameObject().SetActive(true);
    view->Init([self = Engine::Ref<ParrotMinigame>(this)] {
        if (auto* window = self.Get()) window->ScheduleNext();
    }, parrotsShown);
    // The two lists run in parallel: the kind tells Update which pool the view goes back to.
    activeParrots.emplace_back(view);
    activeKinds.push_back(kind);
}

// May run inside Update's loop, when a view hides itself. It therefore only records the pause and
// leaves `activeParrots` alone; Update creates the parrot after the loop.
void ParrotMinigame::ScheduleNext() {
    ParrotController* controller = ControllerOrNull();
    if (controller == nullptr || parrotsShown >= controller->NumberOfSteps()) return;
    timestamp = NowMs();
    // With the default bounds of 200 and 2000, a random value of 0.5 gives a pause of 1100 ms.
    delay = ParrotClientConfig::Draw(config.minInterval, config.maxInterval, Engine::Random::Value());
}

void ParrotMinigame::OnUpdated() {
    ParrotController* controller = ControllerOrNull();
    if (controller != nullptr && controller->IsActive()) {
        // The count is only ever raised, so a server count behind the window's own does not repeat
        // an index.
        if (controller->UsedSteps() > parrotsShown) parrotsShown = controller->UsedSteps();
        return;
    }
    // The game is gone: the parrots on screen play out, then the window finishes.
    delay = -1;
    // Hide runs the callback into ScheduleNext, but without an item NumberOfSteps is 0, so no new
    // pause is set. Views already tapped or hiding ignore the call and end on their own timers.
    for (const auto& parrot : activeParrots) {
        if (auto* view = parrot.Get()) view->Hide();
    }
}

void ParrotMinigame::Update() {
    if (!started) return;
    for (std::size_t i = 0; i < activeParrots.size();) {
        ParrotView* view = activeParrots[i].Get();
        if (view != nullptr && !view->UpdateState()) {
            ++i;
            continue;
        }
        if (view != nullptr) {
            view->GetGameObject().SetActive(false);
            pools[activeKinds[i]].emplace_back(view);
        }
        // The last entry fills the gap and `i` stays put, so the moved entry is checked next. With
        // three active and the first one ended, the third moves to slot 0 and is polled there.
        // Both lists must change together.
        activeParrots[i] = activeParrots.back();
        activeKinds[i] = activeKinds.back();
        activeParrots.pop_back();
        activeKinds.pop_back();
    }
    // -1 alone means "none scheduled": a pause of 0 (a zero minimum interval) is still a parrot to come.
    if (delay < 0 && activeParrots.empty()) {
        ParrotController* controller = ControllerOrNull();
        if (controller != nullptr && controller->IsActive()) controller->Finish();
        // Keeps a further Update, should one come before the object is gone, from finishing the
        // game twice.
        started = false;
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    if (delay >= 0 && NowMs() - timestamp >= delay) {
        // Reset before the call, so that the parrot is created once per pause.
        delay = -1;
        CreateParrot();
    }
}

}  // namespace Varko::Parrot
