#pragma once
// Tags view entities `Invalid` when a key of a change channel they subscribed to changed.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/timers/ChannelId.h"
#include "engine/Event.h"
#include "engine/ecs/Fwd.h"

namespace Varko::Framework {

class IChannel;

/// A per-frame system of the simulation group that subscribes entities to keys of change
/// channels and tags an entity `Invalid` when one of its keys changed.
///
/// An entity subscribes by carrying a `MailboxId` buffer and the `SubscriptionChanged` tag; the
/// mailbox re-reads the buffer whenever `SubscriptionChanged` is set again, and forgets an entity
/// whose buffer went away (removed, or the entity destroyed). Channel signals are only collected;
/// the entities are tagged in one batch at the next update, so a view redraws at most once per
/// frame however many of its keys changed. Structural changes are made after each query's
/// entities were copied out, never while a query is walked.
///
/// Channels are asked for by id through the resolver given at construction (the game context's
/// user directory, timers and timestamps); an id it does not know is skipped. The mailbox stays
/// subscribed to every channel it used until the world ends. It updates only in frames in which
/// the world's entities changed or a channel signalled one of its keys. Main thread only.
class Mailbox final : public Engine::SystemBase {
public:
    using ChannelResolver = std::function<IChannel*(ChannelId)>;

    explicit Mailbox(ChannelResolver resolver);
    ~Mailbox() override;

    /// Runs after the systems of type `Other` (those that fill the entities' `MailboxId`
    /// buffers). Call before the world's next update.
    template <typename Other>
    void RunAfter() {
        UpdateAfter<Other>();
    }

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;
    void OnDestroy() override;

private:
    class ChannelConnection;
    using ConnectionSet = std::unordered_set<ChannelConnection*>;

    void Subscribe(Engine::Entity entity);
    void Unsubscribe(Engine::Entity entity);
    ChannelConnection* ConnectionOrNull(ChannelId channelId);

    ChannelResolver resolver;
    Engine::EntityQuery* newSubscribers = nullptr;
    Engine::EntityQuery* changedSubscribers = nullptr;
    Engine::EntityQuery* destroyedSubscribers = nullptr;
    std::unordered_map<ChannelId, std::unique_ptr<ChannelConnection>> channelConnections;
    std::unordered_map<Engine::Entity, ConnectionSet, Engine::EntityHash> entities;
    std::vector<Engine::Entity> actives;
};

}  // namespace Varko::Framework
