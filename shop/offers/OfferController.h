#pragma once
// The offer-window scheduler: which offer windows a moment of the game shows, in which order and
// how often.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/counters/CounterQuery.h"
#include "core/features/IOfferTrigger.h"
#include "popups/windows/DialogCompleteState.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"
#include "shop/offers/OfferWidget.h"
#include "shop/offers/OffersConfig.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class ActionQueue;
class WindowBaseView;
}

namespace Varko::Offers {

class IOfferWindows;

/// A trigger is accepted only with a configuration, while no other trigger is being shown, out of
/// the tutorial and (except for the three out-of-resource triggers) after the cooldown since the
/// last trigger that queued windows. Its windows are collected the next frame, layer by layer (a
/// percentage roll for a single resource or advert window, a weighted draw among the showable
/// windows under their session limits), and shown one at a time through the action queue, each
/// step waiting for no pop-up, offer, animation, navigation, minigame or advert. A window the
/// player takes (close status OK) drops the rest of the queue.
///
/// Kept as they were built, and noted: a limit of 0 still lets a window show once; a window whose
/// action finds nothing to show is still counted.
///
/// Made once by the game context (row 51; `Reset` on restart). Main thread only.
class OfferController final : public Features::IOfferTrigger {
public:
    /// Uniform draws in [0, 1].
    using RandomSource = std::function<float()>;
    /// Scaled game time since start, seconds.
    using GameTimeSource = std::function<float()>;
    /// Debug lines of the last collection, for the developer window and the clipboard.
    struct DebugEntry {
        OfferWidget widget = OfferWidget::Nothing;
        bool canShow = false;
        bool tooMuch = false;
    };

    /// Registers the notification and client-configuration handlers.
    OfferController(Client::ServerClient& client, Core::ActionQueue& actionQueue, IOfferWindows& windows,
                    RandomSource random = {}, GameTimeSource gameTime = {});
    ~OfferController() override;
    OfferController(const OfferController&) = delete;
    OfferController& operator=(const OfferController&) = delete;

    void Trigger(Features::OfferTrigger trigger) override;
    /// The same checks, then collects at once; whether any window was queued.
    bool TriggerSync(Features::OfferTrigger trigger) override;
    /// Queues one window outside any trigger.
    void ShowOffer(OfferWidget widget);
    void Reset();
    /// Flips whether each trigger opens the developer window (its texts also go to the log).
    void SetShowDebugInfo() { showDebugInfo = !showDebugInfo; }
    [[nodiscard]] bool ShowDebugInfo() const { return showDebugInfo; }

    [[nodiscard]] bool ConfigValid() const { return config && config->triggers.has_value(); }
    [[nodiscard]] static bool SkipCooldownTriggers(Features::OfferTrigger trigger);
    [[nodiscard]] static const Core::CounterQuery& QueueConditions(Features::OfferTrigger trigger);

    [[nodiscard]] Features::OfferTrigger CurrentTrigger() const { return currentTrigger; }
    [[nodiscard]] const std::vector<OfferWidget>& WidgetsToShow() const { return widgetsToShow; }
    [[nodiscard]] std::int32_t ShowedCount(OfferWidget widget) const;
    [[nodiscard]] const std::vector<DebugEntry>& DebugInfo() const { return debugInfo; }
    /// The developer window's two texts for the last collection: the trigger line, and one line
    /// per candidate ("{0} {1} {2} {3} \n").
    [[nodiscard]] std::string DebugTriggerText(Features::OfferTrigger trigger) const;
    [[nodiscard]] std::string DebugWidgetsText() const;

    // Handlers (registered by the constructor; the two of the player's data by the composition
    // root right after it).
    /// Every reward box of a style the client does not know goes at once to its own window,
    /// which claims it when it closes; the known styles wait for their scheduled windows.
    void OnRewardBoxReady();
    /// Queues the link reward's window (no animation or pop-up in the way) while the reward can
    /// be claimed and no social log-in is under way, both asked again when it opens.
    void OnPlayerLinkRewardChanged();
    void HandleClientConfig(const Client::ClientConfig& clientConfig);
    void HandleNotification(BrisenKovald::Enums::NotificationType type,
                            const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);

private:
    bool Accept(Features::OfferTrigger trigger, const char* operation);
    bool CollectWidgets(Features::OfferTrigger trigger);
    void CollectLayer(const LayerConfig& layer);
    [[nodiscard]] bool TooMuch(OfferWidget widget) const;
    [[nodiscard]] bool Queued(OfferWidget widget) const;
    void AddToDebugInfo(OfferWidget widget);
    std::vector<OfferWidget> GetRandomWidgets(std::vector<const OfferWindowConfig*> candidates, std::int32_t count);
    void EnqueueShowNext();
    void ShowNext();
    Engine::Ref<Core::WindowBaseView> ShowAutoWindow(OfferWidget widget);
    /// Whether the window shown last was closed as taken (status OK).
    [[nodiscard]] bool LastOfferTaken() const;
    void TryIgnoreConversionOffer();
    void TryShowDebugInfo(Features::OfferTrigger trigger);
    [[nodiscard]] float Now() const;

    Core::ActionQueue& actionQueue;
    IOfferWindows& windows;
    /// Runs the deferred collections; dies with the controller.
    Engine::RoutineHost routines;
    RandomSource random;
    GameTimeSource gameTime;
    std::shared_ptr<const OffersConfig> config;
    std::vector<OfferWidget> widgetsToShow;
    std::map<OfferWidget, std::int32_t> showedCount;
    Features::OfferTrigger currentTrigger = Features::OfferTrigger::None;
    float prevTriggerTime = -3.4028235e38F;
    /// The window shown last, and its close status as of its hiding: the window itself is
    /// usually gone when the next step asks whether the player took the offer.
    Engine::Ref<Core::WindowBaseView> currentActiveOfferOrNull;
    std::shared_ptr<Core::DialogCompleteState> currentActiveOfferStatus;
    std::vector<DebugEntry> debugInfo;
    bool showDebugInfo = false;
    /// Raised by a restart: queued steps of the previous session do nothing.
    std::shared_ptr<int> session = std::make_shared<int>(0);
};

}  // namespace Varko::Offers
