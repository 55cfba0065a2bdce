/*
 * Turns game triggers into a queue of offer windows and shows them one at a time. An accepted
 * trigger fills `widgetsToShow` from its configured layers; each `ShowNext` step then takes one
 * entry from the front and enqueues the next step. The step that finds the list empty clears
 * `currentTrigger`, which lets the next trigger in. Show counts, the cooldown time and the session
 * number are shared by all these steps. Delayed work compares its saved session number with the
 * current one, so `Reset` disables whatever was still waiting.
 */
#include "shop/offers/OfferController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/items.pb.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"
#include "shop/offers/IOfferWindows.h"

namespace Varko::Offers {

namespace {

using Features::OfferTrigger;
namespace Enums = BrisenKovald::Enums;

std::string Join(const std::vector<OfferWidget>& widgets) {
    std::string text = "[";
    for (std::size_t i = 0; i < widgets.size(); ++i) text += (i == 0 ? "" : ", ") + ToString(widgets[i]);
    return text + "]";
}

}  // namespace

// An empty `random` or `gameTime` falls back to the engine's source. Inside the initialisers these
// names mean the parameters, not the members.
OfferController::OfferController(Client::ServerClient& client, Core::ActionQueue& actionQueue, IOfferWindows& windows,
                                 RandomSource random, GameTimeSource gameTime)
    : actionQueue(actionQueue),
      windows(windows),
      random(random ? std::move(random) : RandomSource([] { return Engine::Random::Value(); })),
      gameTime(gameTime ? std::move(gameTime) : GameTimeSource([] { return Engine::Time::TimeSinceStart(); })) {
    // Both handlers hold a plain `this`, so the controller must be alive whenever the client calls
    // them.
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
            HandleNotification(type, notify);
        });
    client.RegisterClientConfigHandler([this](const std::shared_ptr<const Client::ClientConfig>& clientConfig) {
        // A null configuration is ignored and the one already held stays in use.
        if (clientConfig) HandleClientConfig(*clientConfig);
    });
}

OfferController::~OfferController() = default;

float OfferController::Now() const { return gameTime(); }

bool OfferController::SkipCooldownTriggers(OfferTrigger trigger) {
    return trigger == OfferTrigger::NoEnergy || trigger == OfferTrigger::NoCoins || trigger == OfferTrigger::NoDiamonds;
}

// `NoCards` shares the out-of-resource conditions but, unlike the other three, still obeys the
// cooldown in `Accept`.
const Core::CounterQuery& OfferController::QueueConditions(OfferTrigger trigger) {
    const bool outOfResource = SkipCooldownTriggers(trigger) || trigger == OfferTrigger::NoCards;
    return outOfResource ? Core::PopUpFactory::OFFER_CONDITIONS_OUT_OF_RES : Core::PopUpFactory::OFFER_CONDITIONS_NO_POPUPS;
}

std::int32_t OfferController::ShowedCount(OfferWidget widget) const {
    const auto found = showedCount.find(widget);
    return found != showedCount.end() ? found->second : 0;
}

void OfferController::HandleClientConfig(const Client::ClientConfig& clientConfig) {
    // Without the section the old offers are dropped, and triggers are refused until a
    // configuration with triggers arrives.
    if (!clientConfig.HasSection(Client::ClientConfig::kOffersConfig)) {
        config = nullptr;
        return;
    }
    config = std::make_shared<const OffersConfig>(Client::Section<OffersConfig>(clientConfig, Client::ClientConfig::kOffersConfig));
}

// Claims the scheduler for one trigger. After it returns true, `currentTrigger` refuses further
// triggers until `CollectWidgets` fails, `ShowNext` finds the list empty or `Reset` runs.
bool OfferController::Accept(OfferTrigger trigger, const char* operation) {
    if (!ConfigValid() || currentTrigger != OfferTrigger::None || windows.TutorialActive()) return false;
    // With a cooldown of 60 and the last time at 100, a trigger at 130 is refused (30 < 60) and
    // one at 160 passes. The initial time is the lowest float, so the first trigger always passes.
    if (!SkipCooldownTriggers(trigger) && Now() - prevTriggerTime < static_cast<float>(config->triggerCooldownTimeSec)) {
        TryShowDebugInfo(trigger);
        return false;
    }
    Engine::Log::InfoF("[OfferController] [{0}] {1}", operation, Features::ToString(trigger));
    currentTrigger = trigger;
    debugInfo.clear();
    return true;
}

void OfferController::Trigger(OfferTrigger trigger) {
    if (!Accept(trigger, "Trigger")) return;
    // The coroutine takes its values as parameters because those are copied into its frame;
    // captures would die with the temporary lambda at the first suspension.
    routines.StartRoutine([](OfferController* self, std::shared_ptr<int> session, int token, OfferTrigger trigger)
                              -> Engine::Routine {
        co_await Engine::NextFrame();
        // A `Reset` during the awaited frame raises `*session`, and the collection is dropped.
        if (*session == token) self->CollectWidgets(trigger);
    }(this, session, *session, trigger));
}

bool OfferController::TriggerSync(OfferTrigger trigger) {
    if (!Accept(trigger, "TriggerSync")) return false;
    return CollectWidgets(trigger);
}

bool OfferController::CollectWidgets(OfferTrigger trigger) {
    // Checked again because the configuration can change in the frame between `Accept` and this
    // call. Both early exits must clear `currentTrigger`, or no later trigger would be accepted.
    if (!ConfigValid()) {
        currentTrigger = OfferTrigger::None;
        return false;
    }
    const TriggerConfig* triggerConfig = config->FindOrNull(trigger);
    if (triggerConfig == nullptr) {
        Engine::Log::ErrorF("[OfferController] [Trigger] no config for {0}", Features::ToString(trigger));
        currentTrigger = OfferTrigger::None;
        return false;
    }
    // The configuration is held while its layers are read: a new one may arrive meanwhile.
    const std::shared_ptr<const OffersConfig> held = config;
    for (const LayerConfig& layer : triggerConfig->layers) CollectLayer(layer);
    Engine::Log::InfoF("[OfferController] [CollectWidgets] {0}", Join(widgetsToShow));
    TryShowDebugInfo(trigger);
    // Runs after all layers, when it is settled whether the conversion offer made it into the
    // queue.
    TryIgnoreConversionOffer();
    const bool queued = !widgetsToShow.empty();
    // Enqueued even with an empty list, since that step is what releases `currentTrigger`.
    EnqueueShowNext();
    // A trigger that leaves nothing queued does not start the cooldown.
    if (queued) prevTriggerTime = Now();
    return queued;
}

void OfferController::CollectLayer(const LayerConfig& layer) {
    static const std::pair<const char*, OfferWidget> kSingles[] = {{"selectCoins", OfferWidget::LayerSelectCoins},
                                                                   {"selectEnergy", OfferWidget::LayerSelectEnergy},
                                                                   {"selectDiamonds", OfferWidget::LayerSelectDiamonds},
                                                                   {"interstitials", OfferWidget::TryInterstitial}};
    for (const auto& [type, widget] : kSingles) {
        if (layer.type != type) continue;
        AddToDebugInfo(widget);
        // With `probab` 30, a draw of 0.25 gives 25 and passes, while 0.31 gives 31 and fails.
        // `CanShow` is not asked here; `ShowNext` asks it before showing.
        if (random() * 100.0F <= static_cast<float>(layer.probab) && !TooMuch(widget) && !Queued(widget)) {
            widgetsToShow.push_back(widget);
        }
        return;
    }
    if (layer.type != "windows") return;
    const auto queuedCount = std::count_if(widgetsToShow.begin(), widgetsToShow.end(),
                                           [](OfferWidget widget) { return widget != OfferWidget::Nothing; });
    // Zero means no bound. With a bound of 2, the layer is skipped once earlier entries, single
    // widgets included, number two.
    if (layer.prevWindowsMaxCount != 0 && queuedCount >= layer.prevWindowsMaxCount) return;
    // Recorded before filtering, so the debug text also lists the candidates that are turned down.
    for (const OfferWindowConfig& candidate : layer.widgets) AddToDebugInfo(candidate.Widget());
    std::vector<const OfferWindowConfig*> candidates;
    for (const OfferWindowConfig& candidate : layer.widgets) {
        const OfferWidget widget = candidate.Widget();
        if (windows.CanShow(widget) && !TooMuch(widget) && !Queued(widget)) candidates.push_back(&candidate);
    }
    for (const OfferWidget widget : GetRandomWidgets(std::move(candidates), layer.maxWindows)) widgetsToShow.push_back(widget);
}

// Draws without replacement, in proportion to weight. It returns fewer than `count` when the
// candidates run out, and none for a count of zero or less.
std::vector<OfferWidget> OfferController::GetRandomWidgets(std::vector<const OfferWindowConfig*> candidates, std::int32_t count) {
    std::vector<OfferWidget> drawn;
    while (!candidates.empty() && static_cast<std::int32_t>(drawn.size()) < count) {
        std::int64_t total = 0;
        for (const OfferWindowConfig* candidate : candidates) total += candidate->weight;
        // For weights 1 and 3, a draw of 0.5 gives `r` = 2; the running sums are 1 and 4, so the
        // second candidate is picked.
        const float r = random() * static_cast<float>(total);
        std::int64_t sum = 0;
        // The last candidate is the fallback should no running sum reach `r`.
        std::size_t pick = candidates.size() - 1;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            sum += candidates[i]->weight;
            if (static_cast<float>(sum) >= r) {
                pick = i;
                break;
            }
        }
        drawn.push_back(candidates[pick]->Widget());
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return drawn;
}

bool OfferController::TooMuch(OfferWidget widget) const {
    if (!ConfigValid()) return false;
    const auto shown = showedCount.find(widget);
    if (shown == showedCount.end()) return false;
    // Without configured limits the largest 32-bit value stands in, which is no limit in practice.
    // With a limit of 2, a window shown once passes and one shown twice does not.
    const std::int32_t limit = config->windowsSessionLimit ? config->windowsSessionLimit->Get(widget) : 2147483647;
    return shown->second >= limit;
}

bool OfferController::Queued(OfferWidget widget) const {
    return std::find(widgetsToShow.begin(), widgetsToShow.end(), widget) != widgetsToShow.end();
}

// `canShow` and `tooMuch` are snapshots from collection time and are not refreshed later.
void OfferController::AddToDebugInfo(OfferWidget widget) { debugInfo.push_back({widget, windows.CanShow(widget), TooMuch(widget)}); }

void OfferController::EnqueueShowNext() {
    // The lambda shares the session counter and keeps its present value, so a step left in the
    // action queue after a `Reset` does nothing. Outside any trigger `currentTrigger` is `None`,
    // which selects the no-popups conditions.
    actionQueue.Enqueue(Core::ActionPriority::DEFAULT, QueueConditions(currentTrigger),
                        [this, session = session, token = *session] {
                            if (*session == token) ShowNext();
                        });
}

// One step of the chain. With A, B and C queued, A is shown first; if it closes with OK, the next
// step drops B and C and ends the chain, otherwise it goes on to B.
void OfferController::ShowNext() {
    if (LastOfferTaken()) widgetsToShow.clear();
    if (widgetsToShow.empty()) {
        currentTrigger = OfferTrigger::None;
        // Forgetting the last window keeps an old OK from clearing the next queue.
        currentActiveOfferOrNull = nullptr;
        currentActiveOfferStatus = nullptr;
        return;
    }
    const OfferWidget widget = widgetsToShow.front();
    // Removed before showing, so `Queued` no longer counts this entry when its window hides;
    // `TryIgnoreConversionOffer` relies on that.
    widgetsToShow.erase(widgetsToShow.begin());
    // Asked again because the answers may have changed while the step waited. A window that fails
    // is skipped, and the chain goes on.
    if (windows.CanShow(widget) && !TooMuch(widget)) {
        currentActiveOfferOrNull = ShowAutoWindow(widget);
        currentActiveOfferStatus = nullptr;
        if (Core::WindowBaseView* window = currentActiveOfferOrNull.Get()) {
            // The status lives in a shared object that the handler owns too, so it can be written
            // on hiding and read after the window is gone.
            auto status = std::make_shared<Core::DialogCompleteState>(window->CloseStatus());
            window->onHidedEv.Subscribe([status](Core::WindowBaseView& hidden) { *status = hidden.CloseStatus(); });
            currentActiveOfferStatus = std::move(status);
        }
    }
    EnqueueShowNext();
}

bool OfferController::LastOfferTaken() const {
    // A window that still exists answers for itself; the saved status serves once it is gone. With
    // neither, nothing counts as taken.
    if (const Core::WindowBaseView* last = currentActiveOfferOrNull.Get()) return last->CloseStatus() == Core::DialogCompleteState::OK;
    return currentActiveOfferStatus != nullptr && *currentActiveOfferStatus == Core::DialogCompleteState::OK;
}

Engine::Ref<Core::WindowBaseView> OfferController::ShowAutoWindow(OfferWidget widget) {
    // Counted before `Show`, whatever that call returns.
    ++showedCount[widget];
    Engine::Ref<Core::WindowBaseView> handle = windows.Show(widget);
    if (widget == OfferWidget::ConversionOffer) {
        if (Core::WindowBaseView* window = handle.Get()) {
            // Once the conversion offer's window hides, offers still active are ignored on the
            // server, unless that window has been queued again. The session check stops this after
            // a `Reset`.
            window->onHidedEv.Subscribe([this, session = session, token = *session](Core::WindowBaseView&) {
                if (*session == token) TryIgnoreConversionOffer();
            });
        }
    }
    return handle;
}

// Bypasses the configuration, tutorial and cooldown checks of `Accept`; the session limit still
// holds, and `ShowNext` still asks `CanShow`.
void OfferController::ShowOffer(OfferWidget widget) {
    if (Queued(widget) || TooMuch(widget)) return;
    widgetsToShow.push_back(widget);
    // If other entries were already waiting, a pending step will reach this one, so only a list
    // that was empty needs a new step.
    if (widgetsToShow.size() == 1) EnqueueShowNext();
}

void OfferController::TryIgnoreConversionOffer() {
    if (!Queued(OfferWidget::ConversionOffer) && windows.HasActiveConversionOffer()) windows.IgnoreAllConversionOffers();
}

void OfferController::Reset() {
    // The number is changed in place because waiting lambdas share this very object; replacing the
    // pointer would leave their checks passing. The configuration and the debug switch survive a
    // reset.
    ++*session;
    showedCount.clear();
    widgetsToShow.clear();
    prevTriggerTime = -3.4028235e38F;
    currentActiveOfferOrNull = nullptr;
    currentActiveOfferStatus = nullptr;
    currentTrigger = OfferTrigger::None;
}

std::string OfferController::DebugTriggerText(OfferTrigger trigger) const {
    const float since = Now() - prevTriggerTime;
    // Before the first queued trigger the difference is about 3.4e38, which does not fit a 64-bit
    // integer, and such a conversion is undefined; 0 is printed instead. A difference of 12.7
    // prints 12.
    const auto seconds = std::isfinite(since) && std::fabs(since) < 9.2e18F ? static_cast<std::int64_t>(since) : 0;
    return Engine::Format("{0} (dt:{1}) ", Features::ToString(trigger), seconds);
}

std::string OfferController::DebugWidgetsText() const {
    std::string text;
    for (const DebugEntry& entry : debugInfo) {
        // SHOW or HIDE is read from the queue as it is now, unlike the two stored answers beside
        // it.
        text += Engine::Format("{0} {1} {2} {3} \n", ToString(entry.widget), entry.canShow ? "CAN" : "NOT",
                               entry.tooMuch ? "much" : "less", Queued(entry.widget) ? "SHOW" : "HIDE");
    }
    return text;
}

void OfferController::TryShowDebugInfo(OfferTrigger trigger) {
    if (!showDebugInfo) return;
    // The texts also go to the log, for a terminal without the window.
    const std::string triggerText = DebugTriggerText(trigger);
    const std::string widgetsText = DebugWidgetsText();
    Engine::Log::Info("[OfferController] [Debug] " + triggerText + "\n" + widgetsText);
    windows.ShowDebugWindow(triggerText, widgetsText);
}

void OfferController::OnRewardBoxReady() {
    for (IOfferWindows::RewardBox& box : windows.RewardBoxes()) {
        // The list is this call's own, so each claim can be moved out of its box.
        if (!box.knownStyle) windows.ShowUnknownOfferRewardWindow(box.style, std::move(box.claim));
    }
}

void OfferController::OnPlayerLinkRewardChanged() {
    if (!windows.CanGetLinkReward() || windows.WaitingSocialLogin()) return;
    actionQueue.Enqueue(Core::ActionPriority::DEFAULT, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS,
                        [this, session = session, token = *session] {
                            // The action may wait a long time; by then the reward may have been
                            // claimed, a log-in begun or the session reset.
                            if (*session != token || !windows.CanGetLinkReward() || windows.WaitingSocialLogin()) return;
                            windows.ShowLoginReward();
                        });
}

// The meaning of `arg1` depends on the type: a count for `CantSpend`, the location id for
// `LocationInitial`.
void OfferController::HandleNotification(Enums::NotificationType type,
                                         const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
    if (type == Enums::NotificationType::CantSpend) {
        const auto itemType = static_cast<Enums::ItemType>(notify.item());
        Engine::Log::InfoF("[OfferController] [HandleNotifications] no enough {0}. Count={1}", Enums::ToString(itemType),
                           notify.arg1());
        switch (itemType) {
            case Enums::ItemType::coins: Trigger(OfferTrigger::NoCoins); break;
            case Enums::ItemType::energy:
                // While the "noEnergy" hint is on screen, the lack of energy raises no offer
                // trigger.
                if (!windows.IsHintActive("noEnergy")) Trigger(OfferTrigger::NoEnergy);
                break;
            case Enums::ItemType::diamonds: Trigger(OfferTrigger::NoDiamonds); break;
            case Enums::ItemType::toolCollectRestart: windows.ShowCollectRestartShop(); break;
            case Enums::ItemType::toolLocationShield: windows.ShowNoLocationShieldsPopUp(); break;
            default: break;
        }
        return;
    }
    if (type == Enums::NotificationType::LocationInitial) {
        std::vector<BrisenKovald::Server::ItemOrBonus> gifts;
        // The arguments come in pairs of packed type and second value: four make two gifts, and an
        // unpaired fifth is ignored. With none, the window is still shown with an empty list.
        for (int i = 0; i + 1 < notify.args_size(); i += 2) {
            gifts.emplace_back(BrisenKovald::Server::ItemUnit::FromPackedType(notify.args(i), notify.args(i + 1)), std::nullopt);
        }
        windows.ShowGiftForLocationUnlock(gifts, notify.arg1());
    }
}

}  // namespace Varko::Offers
