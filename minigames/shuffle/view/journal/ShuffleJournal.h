#pragma once
// The rounds against the current opponent, newest on top.

#include <memory>
#include <vector>

#include "core/lists/ObjectPool.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "minigames/shuffle/JournalEntry.h"
#include "minigames/shuffle/view/journal/ShuffleJournalEntryWidget.h"

namespace Varko::Shuffle::View::Journal {

class ShuffleJournal final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleJournal)
    static constexpr int POOL_SIZE = 5;

    ShuffleJournal() = default;
    /// A copy makes its own pool.
    ShuffleJournal(const ShuffleJournal& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// Adds the entries past those shown (each on top, appearing); an empty list clears it.
    void UpdateJournal(const std::vector<JournalEntry>& entries);
    [[nodiscard]] const std::vector<Engine::Ref<ShuffleJournalEntryWidget>>& Widgets() const { return journalWidgets; }

    Engine::Ref<ShuffleJournalEntryWidget> journalEntrySample;
    Engine::Ref<Engine::GameObject> journalContainer;

protected:
    void Awake() override;

private:
    std::unique_ptr<Framework::ObjectPool<ShuffleJournalEntryWidget>> journalPool;
    std::vector<Engine::Ref<ShuffleJournalEntryWidget>> journalWidgets;
};

}  // namespace Varko::Shuffle::View::Journal
