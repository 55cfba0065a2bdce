#include "shop/offers/OffersConfig.h"

#include "engine/json/Json.h"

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
            if (const auto parsedWidget = TryParseOfferWidget(value.offerWidget)) table->emplace(*parsedWidget, value.limit);
        }
    }
    const auto found = table->find(widget);
    return found != table->end() ? found->second : 2147483647;
}

const TriggerConfig* OffersConfig::FindOrNull(Features::OfferTrigger trigger) const {
    if (!triggers) return nullptr;
    for (const TriggerConfig& config : *triggers) {
        if (config.Trigger() == trigger) return &config;
    }
    return nullptr;
}

void ReadJson(const Engine::Json::Value& object, OfferWindowConfig& config) {
    Engine::Json::Read(object, "offerWidget", config.offerWidget);
    Engine::Json::Read(object, "weight", config.weight);
}

void ReadJson(const Engine::Json::Value& object, LayerConfig& config) {
    Engine::Json::Read(object, "type", config.type);
    Engine::Json::Read(object, "probab", config.probab);
    Engine::Json::Read(object, "widgets", config.widgets);
    Engine::Json::Read(object, "maxWindows", config.maxWindows);
    Engine::Json::Read(object, "prevWindowsMaxCount", config.prevWindowsMaxCount);
}

void ReadJson(const Engine::Json::Value& object, TriggerConfig& config) {
    Engine::Json::Read(object, "trigger", config.trigger);
    Engine::Json::Read(object, "probab", config.probab);
    Engine::Json::Read(object, "layers", config.layers);
}

void ReadJson(const Engine::Json::Value& object, OfferWindowLimitConfig& config) {
    Engine::Json::Read(object, "offerWidget", config.offerWidget);
    Engine::Json::Read(object, "limit", config.limit);
}

void ReadJson(const Engine::Json::Value& object, WindowsSessionLimitConfig& config) {
    Engine::Json::Read(object, "values", config.values);
}

void ReadJson(const Engine::Json::Value& object, OffersConfig& config) {
    std::vector<TriggerConfig> triggers;
    if (object.contains("triggers") && Engine::Json::ReadValue(object["triggers"], triggers)) config.triggers = std::move(triggers);
    WindowsSessionLimitConfig limits;
    if (object.contains("windowsSessionLimit") && Engine::Json::ReadValue(object["windowsSessionLimit"], limits)) {
        config.windowsSessionLimit = std::move(limits);
    }
    Engine::Json::Read(object, "triggerCooldownTimeSec", config.triggerCooldownTimeSec);
}

}  // namespace Varko::Offers
