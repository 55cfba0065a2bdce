/*
 * Turns a widget's Changed tag into a mailbox subscription and an Invalid tag. Each update first
 * compares the own id with the last one seen and tags the Me widgets if it moved, then handles the
 * tagged widgets, so both steps fit in one update.
 */
#include "widgets/users/UserWidgetFormatChangedHandlingSystem.h"

#include <span>
#include <utility>
#include <vector>

#include "core/timers/ChannelId.h"
#include "core/views/framework/MailboxId.h"
#include "core/views/framework/Tags.h"
#include "engine/ecs/World.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Framework::Users {

namespace {
using WidgetRef = Engine::Ref<UserWidget>;
}  // namespace

UserWidgetFormatChangedHandlingSystem::UserWidgetFormatChangedHandlingSystem(MyIdSource myId)
    : SystemBase(Engine::SystemGroup::Simulation), myId(std::move(myId)) {
    // The own id is watched, changed widgets or not; its source wakes the system when it moves.
    SetAlwaysUpdate(true);
    SetSleepsBetweenChanges(true);
}

void UserWidgetFormatChangedHandlingSystem::OnCreate() {
    changedUserWidgetQuery = &GetEntityQuery(Engine::All<WidgetRef, Changed>{});
    nonInvalidChangedUserWidgetQuery = &GetEntityQuery(Engine::All<WidgetRef, Changed>{}, Engine::None<Invalid>{});
    userWidgetQuery = &GetWorld().CreateEntityQuery(Engine::All<WidgetRef>{});
}

void UserWidgetFormatChangedHandlingSystem::OnUpdate(const Engine::WorldTime& /*time*/) {
    Engine::World& world = GetWorld();
    const std::int64_t me = myId ? myId() : 0;
    // lastMyId starts at 0. When the source first answers 42, the Me widgets are tagged here and
    // subscribed to key 42 below; later updates find 42 equal to 42 and skip the scan.
    if (me != lastMyId) {
        lastMyId = me;
        std::vector<Engine::Entity> own;
        for (const Engine::Entity entity : userWidgetQuery->ToEntityArray()) {
            const WidgetRef* ref = world.GetComponentObjectOrNull<WidgetRef>(entity);
            const UserWidget* widget = ref != nullptr ? ref->Get() : nullptr;
            if (widget != nullptr && widget->Format() && widget->Format()->kind == UserFormatKind::Me) own.push_back(entity);
        }
        world.AddComponent<Changed>(std::span<const Engine::Entity>(own));
    }
    if (changedUserWidgetQuery->IsEmpty()) return;

    std::vector<Engine::Entity> subscribed;
    for (const Engine::Entity entity : changedUserWidgetQuery->ToEntityArray()) {
        const WidgetRef* ref = world.GetComponentObjectOrNull<WidgetRef>(entity);
        const UserWidget* widget = ref != nullptr ? ref->Get() : nullptr;
        // An entity whose widget is gone gets an empty format and is treated like a widget without
        // one.
        const auto& format = widget != nullptr ? widget->Format() : std::optional<UserFormat>();
        if (!format || format->kind == UserFormatKind::None) {
            world.RemoveBuffer<MailboxId>(entity);
            continue;
        }
        auto& buffer = world.AddBuffer<MailboxId>(entity);
        // Cleared before adding, so the widget listens to one user only: going from user 7 to user
        // 9 leaves just key 9.
        buffer.Clear();
        const std::int64_t key = format->kind == UserFormatKind::Me ? me : format->UserId;
        buffer.Add(MailboxId{ChannelId::UserInfoManager, key});
        subscribed.push_back(entity);
    }
    world.AddComponent<SubscriptionChanged>(std::span<const Engine::Entity>(subscribed));
    // Changed must be removed last. Both queries select on it, so removing it first would leave
    // nothing to tag Invalid, and no repaint would follow.
    world.AddComponent<Invalid>(*nonInvalidChangedUserWidgetQuery);
    world.RemoveComponent<Changed>(*changedUserWidgetQuery);
}

}  // namespace Varko::Framework::Users
