/*
 * Declares the journal row that ShuffleJournal pools and refills; its references are wired to
 * scene objects, and Set decides which of them show.
 */
#pragma once
// One finished round in the journal: the rewards on the winner's side.

#include <optional>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "minigames/shuffle/JournalEntry.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::Shuffle::View::Journal {

class ShuffleJournalEntryWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleJournalEntryWidget)
    void OnCloned(const Engine::CloneMap& map) override;

    // May be called again on a reused widget: each call sets both sides and both markers anew.
    void Set(const JournalEntry& shown);
    void PlayAppear();
    // Empty until the first Set.
    [[nodiscard]] const std::optional<JournalEntry>& Model() const { return entry; }

    Engine::Ref<Engine::Animator> animator;
    // State played on the animator by PlayAppear.
    std::string appearAnimation = "Appear";
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> ownReward;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> enemyReward;
    // The counterpart of ownReward: after Set one of the two is switched on and the other off,
    // where both are present.
    Engine::Ref<Engine::GameObject> ownEmptyReward;
    Engine::Ref<Engine::GameObject> enemyEmptyReward;

private:
    std::optional<JournalEntry> entry;
};

}  // namespace Varko::Shuffle::View::Journal
