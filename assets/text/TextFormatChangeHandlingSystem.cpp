/*
 * Works in one pass over the labels tagged `Changed`: it drops the old per-second tag, walks each
 * label's items to refill its `MailboxId` buffer and to collect the entity for the new tags, and
 * then writes those tags in bulk. The three queries made in `OnCreate` all select on `Changed`, so
 * that tag must stay until the last of them has been used. The timers and timestamps serve here
 * only to supply channel keys; no text is composed.
 */
#include "assets/text/TextFormatChangeHandlingSystem.h"

#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "core/timers/Timers.h"
#include "core/timers/Timestamps.h"
#include "core/views/framework/MailboxId.h"
#include "core/views/framework/Tags.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ecs/World.h"

namespace Varko::Framework {

namespace {
using EntityRef = Engine::Ref<TextFormatEntity>;

// `ElapsedTime` and `ElapsedTimeId` do not count here: a label showing only those gets no buffer
// and relies on its redraw tags. Beside a `Timer` item they do get a key, since the buffer then
// exists.
bool WatchesChannels(const TextFormatItemList& items) {
    for (const TextFormatItem& item : items) {
        switch (item.kind) {
            case TextFormatItemKind::Timer:
            case TextFormatItemKind::TimerId:
            case TextFormatItemKind::Timestamp: return true;
            default: break;
        }
    }
    return false;
}
}  // namespace

TextFormatChangeHandlingSystem::TextFormatChangeHandlingSystem(Core::Timers& timers, Core::Timestamps& timestamps)
    : SystemBase(Engine::SystemGroup::Simulation), timers(timers), timestamps(timestamps) {}

void TextFormatChangeHandlingSystem::OnCreate() {
    changedEachSecond = &GetEntityQuery(Engine::All<EntityRef, Changed, InvalidateEachSecond>{});
    changed = &GetEntityQuery(Engine::All<EntityRef, Changed>{});
    changedValid = &GetEntityQuery(Engine::All<EntityRef, Changed>{}, Engine::None<Invalid>{});
}

void TextFormatChangeHandlingSystem::OnUpdate(const Engine::WorldTime& /*time*/) {
    Engine::World& world = GetWorld();
    // Comes before the loop because the tag is added afresh below; a label whose new items show no
    // time would otherwise go on being redrawn each second.
    world.RemoveComponent<InvalidateEachSecond>(*changedEachSecond);

    // An entity enters once per matching item, so a list may hold it twice, and it may be in
    // several lists: a `Timer` with `updateEachFrame` plus a `Timestamp` puts it in both
    // `eachFrame` and `eachSecond`.
    std::vector<Engine::Entity> eachSecond;
    std::vector<Engine::Entity> eachFrame;
    std::vector<Engine::Entity> resubscribed;
    for (const Engine::Entity entity : changed->ToEntityArray()) {
        const EntityRef* ref = world.GetComponentObjectOrNull<EntityRef>(entity);
        const TextFormatEntity* label = ref != nullptr ? ref->Get() : nullptr;
        if (label == nullptr) continue;
        const TextFormatItemList& items = label->GetFormatItems();

        Engine::DynamicBuffer<MailboxId>* buffer = nullptr;
        if (WatchesChannels(items)) {
            buffer = &world.AddBuffer<MailboxId>(entity);
            // Keys are added item by item below, so those of the previous items must go first.
            buffer->Clear();
            resubscribed.push_back(entity);
        } else {
            world.RemoveBuffer<MailboxId>(entity);
        }
        for (const TextFormatItem& item : items) {
            switch (item.kind) {
                case TextFormatItemKind::None:
                case TextFormatItemKind::RawText:
                case TextFormatItemKind::TextId:
                case TextFormatItemKind::Number: break;
                case TextFormatItemKind::Timer:
                case TextFormatItemKind::ElapsedTime:
                case TextFormatItemKind::TimerId:
                case TextFormatItemKind::ElapsedTimeId: {
                    const bool byName =
                        item.kind == TextFormatItemKind::Timer || item.kind == TextFormatItemKind::ElapsedTime;
                    if (buffer != nullptr) {
                        const std::int64_t key = byName ? timers.GetTimerKey(item.strval) : timers.GetTimerKey(item.timerId);
                        buffer->Add(MailboxId{ChannelId::Timers, key});
                    }
                    (item.updateEachFrame ? eachFrame : eachSecond).push_back(entity);
                    break;
                }
                case TextFormatItemKind::Timestamp:
                    if (buffer != nullptr) buffer->Add(MailboxId{ChannelId::Timestamps, timestamps.GetKey(item.strval)});
                    eachSecond.push_back(entity);
                    break;
                default:
                    Engine::Log::Error(Engine::Format(
                        "[TextFormatChangeHandlingSystem] [HandleItemChange] Unexpected text format item kind \"${0}\"",
                        ToString(item.kind)));
                    break;
            }
        }
    }
    world.AddComponent<AlwaysInvalid>(std::span<const Engine::Entity>(eachFrame));
    world.AddComponent<InvalidateEachSecond>(std::span<const Engine::Entity>(eachSecond));
    // the mailbox subscribes only entities tagged so; without it a rebuilt buffer would go unread
    world.AddComponent<SubscriptionChanged>(std::span<const Engine::Entity>(resubscribed));

    // Must precede the removal of `Changed`, on which this query selects; afterwards it would
    // match nothing. Labels skipped in the loop for a null reference are covered too.
    world.AddComponent<Invalid>(*changedValid);
    world.RemoveComponent<Changed>(*changed);
}

}  // namespace Varko::Framework
