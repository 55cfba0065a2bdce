#pragma once
// The countdown of a timed badge and the one-way bubbling it starts when little time is left.

#include <cstdint>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Core {
class Timers;
}
namespace Varko::Client {
class GameTimer;
}

namespace Varko::Shop {

/// Each frame while it follows a countdown: the whole seconds left (`Timers.GetTimeRestMs` / 1000,
/// 0 once the timer is gone); the first frame they change to `timeRestForBubble` or less,
/// `StartBubble` runs, once for good. The badge keeps the countdown's name, so a badge whose item
/// went never reads the gone item. It has nothing to do per frame (and leaves the update list)
/// while it follows no countdown and once it bubbles, and between the countdown's whole seconds
/// (a change of the followed timer wakes it in the frame it comes).
class BadgeCountdown : public Framework::GameBehaviour {
public:
    [[nodiscard]] bool IsBubbling() const { return isBubblingOn; }
    /// The badge's object goes (the end of its hide animation calls it).
    void DestroySelf();

    /// Seconds left at which the badge starts bubbling.
    std::int64_t timeRestForBubble = 0;
    /// Placeholder "timer".
    Engine::Ref<Framework::TextFormatEntity> timer;

protected:
    BadgeCountdown() = default;
    BadgeCountdown(const BadgeCountdown& other);
    void CloneCountdown(const Engine::CloneMap& map);

    /// Follows the named countdown (empty: none) and shows it in `timer`.
    void Follow(const std::string& timerName);
    virtual void StartBubble() = 0;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string timerId;
    // The followed timer as last found, kept while its registry's revision stays.
    const Core::Timers* foundIn = nullptr;
    std::uint64_t foundAt = 0;
    const ::Varko::Client::GameTimer* found = nullptr;
    std::int64_t prevRestTime = 0;
    bool isBubblingOn = false;
    // The registry whose changes wake the resting badge while it is enabled, and the followed
    // name's key there.
    Core::Timers* subscribedTo = nullptr;
    Engine::SubscriptionId subscription = 0;
    std::int64_t followedKey = -1;
};

}  // namespace Varko::Shop
