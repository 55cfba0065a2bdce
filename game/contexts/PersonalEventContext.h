#pragma once
// What the scene components behind `Bandit::IPersonalEventViewContext` reach of the game context.

#include <memory>

#include "slot/events/PersonalEventViewContext.h"

namespace Varko::Features {
class IPersonalEvents;
}
namespace Varko::Core {

class PopUpFactory;

/// `Bandit::IPersonalEventViewContext` over the managers `GameContext` owns. It reaches `PopUpFactory`,
/// `IPersonalEvents`. Each getter answers null while its manager does not exist. Made and registered once by the game
/// context; main thread only.
class PersonalEventContext final : public Bandit::IPersonalEventViewContext {
public:
    PersonalEventContext(const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                         const std::unique_ptr<Features::IPersonalEvents>& personalEvents)
        : popUpFactory(popUpFactory), personalEvents(personalEvents) {}

    [[nodiscard]] Features::IPersonalEvents* PersonalEventsOrNull() override { return personalEvents.get(); }
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }

private:
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Features::IPersonalEvents>& personalEvents;
};

}  // namespace Varko::Core
