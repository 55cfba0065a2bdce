#pragma once
// The base of the aspects of timed-bonus items.

#include <cstdint>
#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "server/protocol/Enums.h"

namespace Varko::Client {
class AspectTime;
}

namespace Varko::Bonuses {

/// One running timed bonus as the server describes it; every value is read from the item at each
/// call. The client decides nothing about a bonus: the server creates, changes and removes it.
class BonusAspectBase : public Client::AspectBase {
public:
    /// "TimerBonus_" + the item id, set when the aspect is created.
    [[nodiscard]] const std::string& TimerId() const { return timerId; }
    /// True from creation until removal.
    [[nodiscard]] bool Active() const { return active; }

    [[nodiscard]] BrisenKovald::Enums::BonusType BonusType() const;
    /// The server's "new" flag.
    [[nodiscard]] bool IsNew() const;
    /// The descriptor's "disabled": a finished bonus may still be listed.
    [[nodiscard]] bool Finished() const;
    [[nodiscard]] std::string CustomStyle() const;
    /// "duration" in whole seconds, truncated.
    [[nodiscard]] std::int32_t DurationSec() const;
    /// A new game-clock time from "timeTo" and "duration" at every call.
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> Timer() const;
    void MarkRead();

    void OnCreate() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    std::string timerId;
    bool active = false;
};

}  // namespace Varko::Bonuses
