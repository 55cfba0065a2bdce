#pragma once

#include <functional>

#include "engine/ecs/Fwd.h"

namespace Varko::Framework::Localization {
class LocalizationManager;
}

namespace Varko::Framework::Users {

class UserInfoManager;

/// Repaints every enabled user widget tagged `Invalid`, then removes the tag; a disabled widget
/// keeps it and repaints in the first frame after it is enabled again. Runs only in frames with
/// such a widget.
///
/// Simulation group, after `UserWidgetFormatChangedHandlingSystem` and the mailbox. Main thread
/// only.
class UserWidgetUpdateSystem final : public Engine::SystemBase {
public:
    struct Sources {
        /// The directory; null while there is none (nothing is painted).
        std::function<UserInfoManager*()> directory;
        /// Whether the player's VIP runs.
        std::function<bool()> ownVip;
        std::function<const Localization::LocalizationManager*()> localization;
    };

    explicit UserWidgetUpdateSystem(Sources sources);

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    Sources sources;
    Engine::EntityQuery* invalidUserWidgetQuery = nullptr;
};

}  // namespace Varko::Framework::Users
