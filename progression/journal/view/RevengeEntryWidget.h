/*
 * A reusable list row that shows one aggressor and lets the player strike back. The list gives it
 * an enemy through Set and takes it away through Reset, while the button's listener lives from
 * Start to OnDestroy.
 */
#pragma once

#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
}
namespace Varko::Framework::Users {
class UserWidget;
}
namespace Varko::Journal {
class JournalEnemyAspect;
}

namespace Varko::Journal::View {

/// One aggressor to attack back; the button sends the revenge.
class RevengeEntryWidget final : public Framework::GameBehaviour, public Framework::IListWidget<JournalEnemyAspect*> {
public:
    RevengeEntryWidget() = default;
    // The enemy and the listener id are not copied: a clone starts unbound and subscribes in its
    // own Start.
    RevengeEntryWidget(const RevengeEntryWidget& other) : GameBehaviour(other), user(other.user), attackButton(other.attackButton) {}
    ENGINE_CLONEABLE(RevengeEntryWidget)

    bool Set(JournalEnemyAspect* const& enemy) override;
    [[nodiscard]] JournalEnemyAspect* Model() const override { return aspect; }
    void Reset() override { aspect = nullptr; }
    /// `Revenge` on the enemy shown; nothing without one.
    void AttackClick();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Users::UserWidget> user;
    Engine::Ref<Engine::Button> attackButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A plain pointer that the row does not own.
    JournalEnemyAspect* aspect = nullptr;
    Engine::SubscriptionId click = 0;
};

}  // namespace Varko::Journal::View
