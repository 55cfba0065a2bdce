#pragma once
// The "offersConfig" section of the client configuration: which windows each trigger may show.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/features/IOfferTrigger.h"
#include "engine/json/JsonFwd.h"
#include "shop/offers/OfferWidget.h"

namespace Varko::Offers {

/// One candidate window of a "windows" layer; its name is parsed once (an unknown one is `Nothing`).
struct OfferWindowConfig {
    std::string offerWidget;
    std::int32_t weight = 0;
    [[nodiscard]] OfferWidget Widget() const;

private:
    mutable std::optional<OfferWidget> parsed;
};

struct LayerConfig {
    /// "selectCoins", "selectEnergy", "selectDiamonds", "interstitials" or "windows".
    std::string type;
    /// Percent chance of a single-window layer.
    std::int32_t probab = 0;
    std::vector<OfferWindowConfig> widgets;
    std::int32_t maxWindows = 0;
    /// When not 0: a "windows" layer is skipped once the queue holds this many windows.
    std::int32_t prevWindowsMaxCount = 0;
};

/// The layers of one trigger; its name is parsed once (an unknown one is `None`).
struct TriggerConfig {
    std::string trigger;
    std::int32_t probab = 0;
    std::vector<LayerConfig> layers;
    [[nodiscard]] Features::OfferTrigger Trigger() const;

private:
    mutable std::optional<Features::OfferTrigger> parsed;
};

struct OfferWindowLimitConfig {
    std::string offerWidget;
    std::int32_t limit = 0;
};

struct WindowsSessionLimitConfig {
    std::vector<OfferWindowLimitConfig> values;
    /// The window's limit per session; 2147483647 without an entry (the first entry of a window
    /// wins; unknown names are skipped).
    [[nodiscard]] std::int32_t Get(OfferWidget widget) const;

private:
    mutable std::optional<std::map<OfferWidget, std::int32_t>> table;
};

/// A missing `triggers` list leaves the scheduler without configuration; a missing
/// `windowsSessionLimit` limits no window.
struct OffersConfig {
    std::optional<std::vector<TriggerConfig>> triggers;
    std::optional<WindowsSessionLimitConfig> windowsSessionLimit;
    /// Seconds of game time between two triggers that queued windows.
    std::int32_t triggerCooldownTimeSec = 0;

    /// The first configuration of the trigger, or none.
    [[nodiscard]] const TriggerConfig* FindOrNull(Features::OfferTrigger trigger) const;
};

void ReadJson(const Engine::Json::Value& object, OfferWindowConfig& config);
void ReadJson(const Engine::Json::Value& object, LayerConfig& config);
void ReadJson(const Engine::Json::Value& object, TriggerConfig& config);
void ReadJson(const Engine::Json::Value& object, OfferWindowLimitConfig& config);
void ReadJson(const Engine::Json::Value& object, WindowsSessionLimitConfig& config);
void ReadJson(const Engine::Json::Value& object, OffersConfig& config);

}  // namespace Varko::Offers
