/*
 * Turns slot results, screen events and outside requests into one engine time scale. Each source
 * changes its own factor or flag and then calls Validate, which multiplies the three factors and
 * sets the result. Configuration arrives through a handler and only stores limits and switches, so
 * until an enabled configuration comes, slot results leave the scale alone.
 */
#include "core/speedup/GameSpeedupController.h"

#include <algorithm>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/speedup/GameSpeedupConfig.h"
#include "core/features/ISlotResults.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Varko::Core {

GameSpeedupController::GameSpeedupController(Client::ServerClient& client, Features::ISlotResults& results)
    : slotResults(results) {
    slotResultSubscription = slotResults.SlotResultEvent().Subscribe([this] { OnBanditResult(); });
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(config); });
}

// The subscribed callback holds `this`, so it must be removed before the controller goes away.
GameSpeedupController::~GameSpeedupController() { slotResults.SlotResultEvent().Unsubscribe(slotResultSubscription); }

void GameSpeedupController::OnBanditEnable() {
    banditActive = true;
    Validate();
}

void GameSpeedupController::OnBanditDisable() {
    banditActive = false;
    Validate();
}

void GameSpeedupController::OnBanditDestroy() {
    // Without this switch the steps already earned carry over to the next slot session.
    if (!resetOnBanditExit) return;
    counter = 0;
    localSpeedup = 1;
    Validate();
}

void GameSpeedupController::OnBanditResult() {
    if (!enabled) return;
    Engine::Log::Info("[GameSpeedupController][OnBanditResult]");
    ++counter;
    // stepsCount is at least 1 once configured; enabled is only ever set by a configuration.
    const float steps = static_cast<float>(std::max(stepsCount, 1));
    // With maxSpeedup 3 and stepsCount 4, the first result gives 2 * 1 / 4 + 1 = 1.5 and the
    // fourth gives 3; later results still count but stay at 3.
    localSpeedup = (maxSpeedup - 1.0F) * static_cast<float>(std::min(stepsCount, counter)) / steps + 1.0F;
    Validate();
}

void GameSpeedupController::ExternalSpeedup(float speedup) {
    externalSpeedup = speedup;
    Engine::Log::Info("[GameSpeedupController][ExternalSpeedup]");
    Validate();
}

void GameSpeedupController::SetCheatSpeedup(float value) {
    cheatSpeedup = std::max(0.3F, value);
    Validate();
}

void GameSpeedupController::Reset() {
    counter = 0;
    localSpeedup = 1;
    Validate();
}

// The time scale is not recomputed here, so new settings show at the next call that reaches
// Validate. A missing section keeps the earlier settings.
void GameSpeedupController::HandleClientConfig(const std::shared_ptr<const Client::ClientConfig>& config) {
    if (!config || !config->HasSection(Client::ClientConfig::kSpeedupConfig)) return;
    const auto section = Client::Section<GameSpeedupConfig>(*config, Client::ClientConfig::kSpeedupConfig);
    enabled = section.enabled;
    maxSpeedup = std::max(1.0F, section.maxSpeedup);
    stepsCount = std::max(1, section.stepsCount);
    inBanditOnly = section.inBanditOnly;
    resetOnBanditExit = section.resetOnBanditExit;
}

void GameSpeedupController::Validate() {
    // Outside a slot screen the earned factor is only masked, not lost: localSpeedup applies again
    // once banditActive is true.
    const float local = inBanditOnly && !banditActive ? 1.0F : localSpeedup;
    Engine::Time::SetTimeScale(local * externalSpeedup * cheatSpeedup);
    Engine::Log::InfoF("[GameSpeedupController][Validate] externalSpeedup:{0}  localSpeedup:{1}  cheatSpeedup:{2}",
                       externalSpeedup, local, cheatSpeedup);
}

}  // namespace Varko::Core
