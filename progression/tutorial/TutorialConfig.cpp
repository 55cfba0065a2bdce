/*
 * Builds the ordered step list from bundle JSON and translates between steps and their 1-based
 * numbers. Parsing resolves each reference through the load context, so a parsed list holds no
 * null steps. Number 0 is left free to mean that a step is not listed.
 */
#include "progression/tutorial/TutorialConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Tutorial {

namespace Bundles = Framework::Bundles;

namespace {

// An absent key or a value that is not an array gives an empty list, while one bad entry throws
// and fails the whole load.
std::vector<std::shared_ptr<const TutorialStepAsset>> Steps(const nlohmann::json& json, const char* key,
                                                            Bundles::AssetLoadContext& context) {
    std::vector<std::shared_ptr<const TutorialStepAsset>> steps;
    const auto list = json.find(key);
    if (list == json.end() || !list->is_array()) return steps;
    for (const auto& entry : *list) {
        // The find runs only on objects; other entries take the end iterator and are rejected
        // below before ref is read.
        const auto ref = entry.is_object() ? entry.find("$ref") : entry.end();
        if (!entry.is_object() || ref == entry.end() || !ref->is_string()) {
            throw std::invalid_argument(std::string("TutorialConfig: ") + key + " holds an entry that is no reference");
        }
        auto step = std::dynamic_pointer_cast<TutorialStepAsset>(context.Resolve(ref->get<std::string>(), TutorialStepAsset::Type()));
        if (!step) throw std::invalid_argument("TutorialConfig: unresolved step " + ref->get<std::string>());
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace

std::int32_t TutorialConfig::NumberOf(const TutorialStepAsset& step) const {
    for (std::size_t i = 0; i < stepList.size(); ++i) {
        // Matches with Same, not by pointer, so another object with the same asset path still gets
        // its number. The first match wins: the step at index 2 has number 3.
        if (stepList[i] && stepList[i]->Same(step)) return static_cast<std::int32_t>(i + 1);
    }
    return 0;
}

const TutorialStepAsset* TutorialConfig::StepOrNull(std::int32_t number) const {
    // The check comes before the cast, since 0 would wrap to a huge index. With 5 steps, 1 to 5
    // pass while 0 and 6 give null.
    if (number < 1 || number > StepCount()) return nullptr;
    return stepList[static_cast<std::size_t>(number - 1)].get();
}

const Bundles::AssetType& TutorialConfig::Type() {
    static const Bundles::AssetType type{"TutorialConfig", &Bundles::LoadJsonAsset<TutorialConfig>};
    return type;
}

std::shared_ptr<TutorialConfig> TutorialConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("TutorialConfig is not an object");
    auto config = std::make_shared<TutorialConfig>();
    config->stepList = Steps(json, "stepList", context);
    config->purchaseStepList = Steps(json, "purchaseStepList", context);
    return config;
}

}  // namespace Varko::Tutorial
