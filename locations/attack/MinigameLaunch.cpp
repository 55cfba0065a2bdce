/*
 * Starts a minigame screen through the action queue and handles the tagged win effects around that
 * move. LaunchMinigame holds NumPendingMinigames from the call until the navigation has finished
 * or been dropped. TargetField turns the server's description of the target into field pawns.
 * DestroyMinigameEffects removes tagged effects later, once no important animation is counted.
 */
#include "locations/attack/MinigameLaunch.h"

#include <string>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/IMinigameNavigation.h"
#include "core/features/ISortedEffect.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "game/action_shared.pb.h"
#include "server/protocol/ActionTargetReader.h"

namespace Varko::Locations {

using Core::CounterID;

void LaunchMinigame(Core::ActionQueue& queue, Core::Counters& counters, Features::IMinigameNavigation& navigation,
                    const Core::CounterQuery& conditions, std::shared_ptr<bool> alive,
                    std::initializer_list<const char*> effectTags,
                    std::function<Engine::RoutineHandle(Features::IMinigameNavigation&)> navigate) {
    // Counted before queueing, so the time spent waiting for `conditions` is covered too. Both
    // exits of the queued work must give this one count back, or the minigame stays pending.
    counters.Increment(CounterID::NumPendingMinigames, 1);
    std::vector<std::string> tags(effectTags.begin(), effectTags.end());
    Features::IMinigameNavigation* nav = &navigation;
    Core::Counters* count = &counters;
    // The shared flag is held by value, so it can still be read after the owner is destroyed;
    // MinigameAction's destructor sets it to false.
    queue.Enqueue(0, conditions, [nav, count, living = std::move(alive), tags = std::move(tags), go = std::move(navigate)] {
        Engine::RoutineHost* host = nav->PersistentHostOrNull();
        if (!*living || host == nullptr) {
            count->Decrement(CounterID::NumPendingMinigames, 1);
            return;
        }
        // The data goes in as coroutine parameters, which are copied into the coroutine's frame.
        // Captures would live in the lambda object, which is gone once this statement ends while
        // the routine may still be suspended.
        host->StartRoutine([](Features::IMinigameNavigation* navigation, Core::Counters* counters, std::vector<std::string> effects,
                              std::function<Engine::RoutineHandle(Features::IMinigameNavigation&)> step) -> Engine::Routine {
            for (const std::string& tag : effects) {
                if (Engine::GameObject* effect = Engine::GameObject::FindWithTag(tag)) {
                    navigation->ChangeSortingLayerRecursive(*effect, "FX1", "FX3");
                    navigation->ChangeSortingLayerRecursive(*effect, "FX2", "FX3");
                    // An effect sorted by its own canvas goes up by name.
                    for (Engine::Component* part : effect->AllComponents()) {
                        if (auto* sorted = dynamic_cast<Features::ISortedEffect*>(part)) sorted->ChangeSorting("FX3");
                    }
                }
            }
            const Engine::RoutineHandle handle = step(*navigation);
            // A navigation that is not running any more is not waited for, and the count is
            // released at once.
            if (handle.IsRunning()) co_await Engine::WaitForRoutine(handle);
            counters->Decrement(CounterID::NumPendingMinigames, 1);
        }(nav, count, tags, go));
    });
}

std::vector<FieldItemPawnDesc> TargetField(const com::brisenkovald::game::protocol::MsgActionShared::Location& location,
                                           bool forRaid) {
    std::vector<FieldItemPawnDesc> field;
    for (const auto& building : BrisenKovald::Protocol::ActionTargetReader::ReadBuildings(location, forRaid)) {
        FieldItemPawnDesc desc;
        desc.Position = FieldItemPosition{building.position};
        desc.Level = building.level;
        desc.DecorMask = FieldItemDecorMask{static_cast<std::int32_t>(building.decorMask)};
        desc.Damaged = building.damaged;
        desc.FadeOut = building.fadeOut;
        field.push_back(std::move(desc));
    }
    return field;
}

void DestroyMinigameEffects(Core::ActionQueue& queue, std::initializer_list<const char*> effectTags) {
    // An initializer_list does not own its elements, so the tags are copied into strings before
    // the queue keeps them.
    std::vector<std::string> tags(effectTags.begin(), effectTags.end());
    queue.Enqueue(0, Core::CounterQuery{{CounterID::NumImportantAnimations, Core::CounterCompareOp::Less, 1}}, [tags] {
        for (const std::string& tag : tags) {
            if (Engine::GameObject* effect = Engine::GameObject::FindWithTag(tag)) Engine::Object::Destroy(effect);
        }
    });
}

}  // namespace Varko::Locations
