/*
 * Paints the widgets tagged Invalid from the current directory, VIP state and localization. The
 * sources are functions asked during each update, so the system holds no pointer to a directory
 * that may be replaced.
 */
#include "widgets/users/UserWidgetUpdateSystem.h"

#include <utility>
#include <vector>

#include "core/views/framework/Mailbox.h"
#include "core/views/framework/Tags.h"
#include "engine/ecs/World.h"
#include "widgets/users/UserWidget.h"
#include "widgets/users/UserWidgetFormatChangedHandlingSystem.h"

namespace Varko::Framework::Users {

namespace {
using WidgetRef = Engine::Ref<UserWidget>;
}  // namespace

UserWidgetUpdateSystem::UserWidgetUpdateSystem(Sources sources)
    : SystemBase(Engine::SystemGroup::Simulation), sources(std::move(sources)) {
    // Both can tag widgets Invalid; running after them lets a format or record change be painted
    // in the same frame.
    UpdateAfter<UserWidgetFormatChangedHandlingSystem>();
    UpdateAfter<Mailbox>();
}

void UserWidgetUpdateSystem::OnCreate() {
    invalidUserWidgetQuery = &GetEntityQuery(Engine::All<WidgetRef, Enabled, Invalid>{});
}

void UserWidgetUpdateSystem::OnUpdate(const Engine::WorldTime& /*time*/) {
    Engine::World& world = GetWorld();
    const std::vector<Engine::Entity> entities = invalidUserWidgetQuery->ToEntityArray();
    UserInfoManager* directory = sources.directory ? sources.directory() : nullptr;
    if (directory != nullptr) {
        // Read once before the loop, so all widgets in this update are painted with the same VIP
        // state.
        const bool ownVip = sources.ownVip && sources.ownVip();
        const Localization::LocalizationManager* localization = sources.localization ? sources.localization() : nullptr;
        for (const Engine::Entity entity : entities) {
            const WidgetRef* ref = world.GetComponentObjectOrNull<WidgetRef>(entity);
            if (UserWidget* widget = ref != nullptr ? ref->Get() : nullptr) widget->Repaint(*directory, ownVip, localization);
        }
    }
    // Uses the list taken before painting, so a widget outside it that becomes Invalid meanwhile
    // keeps its tag for a later update.
    world.RemoveComponent<Invalid>(std::span<const Engine::Entity>(entities));
}

}  // namespace Varko::Framework::Users
