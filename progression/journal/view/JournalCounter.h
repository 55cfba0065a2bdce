/*
 * Declares the badge behaviour: two references set by whoever builds it, and a subscription that
 * lives from enable to disable.
 */
#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Journal {
class JournalList;
}

namespace Varko::Journal::View {

/// The badge with the number of unread journal entries; hidden at 0.
class JournalCounter final : public Framework::GameBehaviour {
public:
    JournalCounter() = default;
    // The subscription is left out of the copy, so a clone starts unsubscribed and cannot cancel
    // the one its source holds.
    JournalCounter(const JournalCounter& other) : GameBehaviour(other), counter(other.counter), counterText(other.counterText) {}
    ENGINE_CLONEABLE(JournalCounter)

    void OnCloned(const Engine::CloneMap& map) override;
    void Repaint();

    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Framework::TextFormatEntity> counterText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Null while disabled or when no journal was there on enabling; `subscription` means something
    // only while this is set.
    JournalList* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Journal::View
