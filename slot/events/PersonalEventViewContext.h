#pragma once
// What the personal-event bar and its prize windows reach of the game context.

namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Features {
class IPersonalEvents;
}

namespace Varko::Bandit {

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the event views find it there with `Contexts::Find`. The getters answer
/// null while the manager does not exist.
class IPersonalEventViewContext {
public:
    virtual ~IPersonalEventViewContext() = default;

    [[nodiscard]] virtual Features::IPersonalEvents* PersonalEventsOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* PopUpFactoryOrNull() = 0;
};

/// The installed context as `IPersonalEventViewContext`, or null.
[[nodiscard]] IPersonalEventViewContext* PersonalEventContextOrNull();
/// Its personal event, or null.
[[nodiscard]] Features::IPersonalEvents* PersonalEventsOrNull();

}  // namespace Varko::Bandit
