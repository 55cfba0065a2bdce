#pragma once
// The journal's model: the attacks and raids the player suffered and the aggressors to revenge.

#include <cstdint>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "progression/journal/JournalAspect.h"

namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Timestamps;
}

namespace Varko::Journal {

class JournalEnemyAspect;
class JournalEntryAspect;

/// Mirrors the journal item (the count of unread entries), the entry items and the enemy items.
/// Both lists keep creation order until read after a change, when they are sorted newest first
/// (not stably). Each entry's time is published in `Timestamps` under its `TimestampId` from its
/// first update on, so its row's elapsed time composes itself.
///
/// Made once by the game context; registers itself as the journal item's actor, then one actor
/// for entries and one for enemies. A disconnect's removals empty it. Main thread only.
class JournalList final : public Client::ActorBase<JournalAspect> {
public:
    JournalList(Client::ServerClient& client, Core::Timestamps& timestamps);
    JournalList(const JournalList&) = delete;
    JournalList& operator=(const JournalList&) = delete;

    /// Newest first.
    [[nodiscard]] const std::vector<JournalEntryAspect*>& Entries();
    [[nodiscard]] const std::vector<JournalEnemyAspect*>& Enemies();
    /// 0 while there is no journal item.
    [[nodiscard]] std::int32_t NewEntries() const;
    void MarkNewEntriesRead();

    using ActorBase<JournalAspect>::OnCreate;
    using ActorBase<JournalAspect>::OnUpdate;
    using ActorBase<JournalAspect>::OnRemove;
    void OnCreate(JournalAspect* created) override;
    void OnUpdate(JournalAspect* updated) override;
    void OnRemove(JournalAspect* removed) override;

    /// After each update of the journal item.
    Engine::Event<> EvUpdated;
    Engine::Event<> EvEntriesUpdated;
    Engine::Event<> EvEnemiesUpdated;

private:
    void OnEntryUpdate(JournalEntryAspect* entry);
    void OnEntryRemove(JournalEntryAspect* entry);

    std::vector<JournalEntryAspect*> entries;
    std::vector<JournalEnemyAspect*> enemies;
    Core::Timestamps& timestamps;
    JournalAspect* journal = nullptr;
    bool entriesSorted = true;
    bool enemiesSorted = true;
};

}  // namespace Varko::Journal
