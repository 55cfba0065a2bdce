#include "core/views/framework/Mailbox.h"

#include <algorithm>
#include <utility>

#include "core/timers/IChannel.h"
#include "core/views/framework/MailboxId.h"
#include "core/views/framework/Tags.h"
#include "engine/ecs/World.h"

namespace Varko::Framework {

// One channel in use: which entities listen to which keys, and the callback subscribed to the
// channel's `changed`.
class Mailbox::ChannelConnection {
public:
    ChannelConnection(IChannel& channel, Mailbox& mailbox) : channel(channel) {
        channelCallback = channel.changed().Subscribe([this, &mailbox](std::int64_t key) {
            const auto it = subscriptions.find(key);
            if (it == subscriptions.end()) return;
            mailbox.actives.insert(mailbox.actives.end(), it->second.begin(), it->second.end());
            mailbox.RequestUpdate();
        });
    }
    ~ChannelConnection() { Close(); }
    ChannelConnection(const ChannelConnection&) = delete;
    ChannelConnection& operator=(const ChannelConnection&) = delete;

    void Add(Engine::Entity entity, std::int64_t key) {
        subscriptions[key].push_back(entity);
        entities[entity].push_back(key);
    }

    void Remove(Engine::Entity entity) {
        const auto keys = entities.find(entity);
        if (keys == entities.end()) return;
        for (const std::int64_t key : keys->second) {
            const auto it = subscriptions.find(key);
            if (it == subscriptions.end()) continue;
            std::vector<Engine::Entity>& list = it->second;
            const auto at = std::find(list.begin(), list.end(), entity);
            if (at != list.end()) {
                *at = list.back();  // the last entity takes its place
                list.pop_back();
            }
            if (list.empty()) subscriptions.erase(it);
        }
        entities.erase(keys);
    }

    void Close() {
        if (channelCallback != 0) channel.changed().Unsubscribe(channelCallback);
        channelCallback = 0;
        subscriptions.clear();
        entities.clear();
    }

private:
    std::unordered_map<std::int64_t, std::vector<Engine::Entity>> subscriptions;
    std::unordered_map<Engine::Entity, std::vector<std::int64_t>, Engine::EntityHash> entities;
    IChannel& channel;
    Engine::SubscriptionId channelCallback = 0;
};

Mailbox::Mailbox(ChannelResolver resolver) : SystemBase(Engine::SystemGroup::Simulation), resolver(std::move(resolver)) {
    SetAlwaysUpdate(true);
    // Its inputs are its queries' entities and the channels' signals, which wake it: a frame in
    // which neither changed has nothing for it.
    SetSleepsBetweenChanges(true);
}

Mailbox::~Mailbox() = default;

void Mailbox::OnCreate() {
    using Buffer = Engine::DynamicBuffer<MailboxId>;
    newSubscribers = &GetEntityQuery(Engine::All<Buffer, SubscriptionChanged>{}, Engine::None<MailboxSubscription>{});
    changedSubscribers = &GetEntityQuery(Engine::All<Buffer, SubscriptionChanged, MailboxSubscription>{});
    destroyedSubscribers = &GetEntityQuery(Engine::All<MailboxSubscription>{}, Engine::None<Buffer>{});
}

void Mailbox::OnUpdate(const Engine::WorldTime& /*time*/) {
    Engine::World& world = GetWorld();

    // The three queries are asked first: their emptiness is kept between changes, so a frame
    // without subscribers coming, changing or going walks none of them.
    // 1. new subscribers
    if (!newSubscribers->IsEmpty()) {
        const std::vector<Engine::Entity> added = newSubscribers->ToEntityArray();
        for (const Engine::Entity entity : added) Subscribe(entity);
        world.AddComponent<MailboxSubscription>(std::span<const Engine::Entity>(added));
    }

    // 2. changed subscribers (the new ones included) re-read their buffers, so a new subscriber
    //    ends the frame subscribed exactly once
    if (!changedSubscribers->IsEmpty()) {
        const std::vector<Engine::Entity> changed = changedSubscribers->ToEntityArray();
        for (const Engine::Entity entity : changed) {
            Unsubscribe(entity);
            Subscribe(entity);
        }
        world.RemoveComponent<SubscriptionChanged>(std::span<const Engine::Entity>(changed));
    }

    // 3. subscribers whose buffer went away (also destroyed entities, through the system-state tag)
    if (!destroyedSubscribers->IsEmpty()) {
        const std::vector<Engine::Entity> gone = destroyedSubscribers->ToEntityArray();
        for (const Engine::Entity entity : gone) Unsubscribe(entity);
        world.RemoveComponent<MailboxSubscription>(std::span<const Engine::Entity>(gone));
    }

    // 4. one batch of tags for everything signalled since the last update
    if (!actives.empty()) {
        std::sort(actives.begin(), actives.end(), [](Engine::Entity a, Engine::Entity b) {
            return a.index != b.index ? a.index < b.index : a.version < b.version;
        });
        actives.erase(std::unique(actives.begin(), actives.end()), actives.end());
        std::vector<Engine::Entity> tagged;
        tagged.reserve(actives.size());
        for (const Engine::Entity entity : actives) {
            if (world.Exists(entity) && !world.IsDestroyPending(entity)) tagged.push_back(entity);
        }
        actives.clear();
        world.AddComponent<Invalid>(std::span<const Engine::Entity>(tagged));
    }
}

void Mailbox::OnDestroy() {
    for (auto& [id, connection] : channelConnections) connection->Close();
    channelConnections.clear();
    entities.clear();
    actives.clear();
    actives.shrink_to_fit();
}

Mailbox::ChannelConnection* Mailbox::ConnectionOrNull(ChannelId channelId) {
    const auto it = channelConnections.find(channelId);
    if (it != channelConnections.end()) return it->second.get();
    IChannel* channel = resolver ? resolver(channelId) : nullptr;
    if (channel == nullptr) return nullptr;  // not one of the known channels: skipped silently
    auto connection = std::make_unique<ChannelConnection>(*channel, *this);
    ChannelConnection* result = connection.get();
    channelConnections.emplace(channelId, std::move(connection));
    return result;
}

void Mailbox::Subscribe(Engine::Entity entity) {
    Engine::DynamicBuffer<MailboxId>* buffer = GetWorld().GetBufferOrNull<MailboxId>(entity);
    if (buffer == nullptr) return;
    for (const MailboxId& id : *buffer) {
        ChannelConnection* connection = ConnectionOrNull(id.channelId);
        if (connection == nullptr) continue;
        connection->Add(entity, id.key);
        entities[entity].insert(connection);
    }
}

void Mailbox::Unsubscribe(Engine::Entity entity) {
    const auto it = entities.find(entity);
    if (it != entities.end()) {
        for (ChannelConnection* connection : it->second) connection->Remove(entity);
        entities.erase(it);
    }
    std::erase(actives, entity);
}

}  // namespace Varko::Framework
