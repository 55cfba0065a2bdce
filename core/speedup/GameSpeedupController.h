#pragma once
// Speeds the whole game up during long slot-machine sessions.

#include <cstdint>
#include <memory>

#include "engine/Event.h"

namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}  // namespace Varko::Client

namespace Varko::Features {
class ISlotResults;
}

namespace Varko::Core {

/// Owns the engine's time scale: the product of the slot-session factor (raised step by step by
/// every slot result up to the configured maximum), a factor requested by other screens and a
/// developer factor.
///
/// Made once by the game context; `Reset` on restart. Main thread only.
class GameSpeedupController final {
public:
    /// Hears every slot result (`OnBanditResult`) and registers the client-configuration handler.
    /// `slotResults` outlives the controller.
    GameSpeedupController(Client::ServerClient& client, Features::ISlotResults& slotResults);
    ~GameSpeedupController();
    GameSpeedupController(const GameSpeedupController&) = delete;
    GameSpeedupController& operator=(const GameSpeedupController&) = delete;

    // Slot-machine screens
    void OnBanditEnable();
    void OnBanditDisable();
    void OnBanditDestroy();
    /// One slot result: raises the slot-session factor one step.
    void OnBanditResult();

    // Other factors
    void ExternalSpeedup(float speedup);
    [[nodiscard]] float CheatSpeedup() const { return cheatSpeedup; }
    /// Stores at least 0.3.
    void SetCheatSpeedup(float value);

    // Life cycle
    /// Restart: the slot-session factor returns to 1; the other factors stay.
    void Reset();
    void HandleClientConfig(const std::shared_ptr<const Client::ClientConfig>& config);

    // Queries
    [[nodiscard]] float LocalSpeedup() const { return localSpeedup; }
    [[nodiscard]] float ExternalSpeedupFactor() const { return externalSpeedup; }
    [[nodiscard]] std::int32_t Counter() const { return counter; }
    [[nodiscard]] bool Enabled() const { return enabled; }
    [[nodiscard]] float MaxSpeedup() const { return maxSpeedup; }
    [[nodiscard]] std::int32_t StepsCount() const { return stepsCount; }

private:
    void Validate();

    Features::ISlotResults& slotResults;
    Engine::SubscriptionId slotResultSubscription = 0;

    std::int32_t counter = 0;
    float externalSpeedup = 1;
    float localSpeedup = 1;
    float cheatSpeedup = 1;
    bool enabled = false;
    float maxSpeedup = 0;
    std::int32_t stepsCount = 0;
    bool inBanditOnly = false;
    bool resetOnBanditExit = false;
    bool banditActive = false;
};

}  // namespace Varko::Core
