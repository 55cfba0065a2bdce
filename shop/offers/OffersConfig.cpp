/*
 * Reads the offer configuration from JSON and answers look-ups on it. Names are stored as text and
 * parsed at the first look-up, and the result is kept in `mutable` members. Fill an object
 * completely before that look-up, since later changes to its text are not picked up. The const
 * look-ups write these caches without a lock, so the first one must not run on two threads at
 * once.
 */
#include "shop/offers/OffersConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Offers {

OfferWidget OfferWindowConfig::Widget() const {
    if (!parsed) parsed = TryParseOfferWidget(offerWidget).value_or(OfferWidget::Nothing);
    return *parsed;
}

Features::OfferTrigger TriggerConfig::Trigger() const {
    if (!parsed) parsed = Features::TryParseOfferTrigger(trigger).value_or(Features::OfferTrigger::None);
    return *parsed;
}

std::int32_t WindowsSessionLimitConfig::Get(OfferWidget widget) const {
    if (!table) {
        table.emplace();
        for (const OfferWindowLimitConfig& value : values) {
            // `emplace` leaves an existing key alone: with News at 2 and then News at 5, the limit
            // stays 2.
            if (const auto parsedWidget = TryParseOfferWidget(value.offerWidget)) table->emplace(*parsedWidget, value.limit);
        }
    }
    const auto found = table->find(widget);
    return found != table->end() ? found->second : 2147483647;
}

// The pointer leads into `triggers` and is valid only while that list is unchanged. Entries with
// unknown names count as `None`, so asking for `None` can return one.
const TriggerConfig* OffersConfig::FindOrNull(Features::OfferTrigger trigger) const {
    if (!triggers) return nullptr;
    for (const TriggerConfig& config : *triggers) {
        if (config.Trigger() == trigger) return &config;
    }
    return nullptr;
}

void ReadJson(const Engine::Json::Value& object, OfferWindowConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, offerWidget, weight);
}

void ReadJson(const Engine::Json::Value& object, LayerConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, type, probab, widgets, maxWindows, prevWindowsMaxCount);
}

void ReadJson(const Engine::Json::Value& object, TriggerConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, trigger, probab, layers);
}

void ReadJson(const Engine::Json::Value& object, OfferWindowLimitConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, offerWidget, limit);
}

void ReadJson(const Engine::Json::Value& object, WindowsSessionLimitConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, values);
}

void ReadJson(const Engine::Json::Value& object, OffersConfig& config) {
    // Read into a local first, so `config.triggers` is set only after a successful read. An empty
    // optional therefore stays distinct from a list that is present but empty.
    std::vector<TriggerConfig> triggers;
    if (object.contains("triggers") && Engine::Json::ReadValue(object["triggers"], triggers)) config.triggers = std::move(triggers);
    WindowsSessionLimitConfig limits;
    if (object.contains("windowsSessionLimit") && Engine::Json::ReadValue(object["windowsSessionLimit"], limits)) {
        config.windowsSessionLimit = std::move(limits);
    }
    Engine::Json::Read(object, "triggerCooldownTimeSec", config.triggerCooldownTimeSec);
}

}  // namespace Varko::Offers
