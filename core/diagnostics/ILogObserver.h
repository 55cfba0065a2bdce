#pragma once
// Observers of the engine log.

#include <string_view>

#include "engine/Event.h"
#include "engine/Log.h"

namespace Varko::Framework {

/// Sees every entry of the engine log, on the main thread, in registration order. An absent
/// message or stack trace arrives as empty text.
class ILogObserver {
public:
    virtual ~ILogObserver() = default;
    virtual void OnLogMessage(std::string_view message, std::string_view stackTrace, Engine::LogType logType) = 0;

    /// Subscribes the observer to `Engine::Log::MessageReceived`; the observer must outlive the
    /// subscription (remove it with `Engine::Log::MessageReceived().Unsubscribe`).
    static Engine::SubscriptionId Register(ILogObserver& observer) {
        ILogObserver* target = &observer;
        return Engine::Log::MessageReceived().Subscribe(
            [target](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
                target->OnLogMessage(message, stackTrace, type);
            });
    }
};

}  // namespace Varko::Framework
