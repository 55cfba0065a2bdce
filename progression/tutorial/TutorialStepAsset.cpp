/*
 * Gives a step its identity through its asset path, which Named takes from the caller and FromJson
 * from the load context.
 */
#include "progression/tutorial/TutorialStepAsset.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Tutorial {

namespace Bundles = Framework::Bundles;

std::shared_ptr<TutorialStepAsset> TutorialStepAsset::Named(std::string assetPath) {
    auto step = std::make_shared<TutorialStepAsset>();
    step->SetAssetPath(std::move(assetPath));
    return step;
}

// A path ending in "Tutorial/Build.asset" gives "Build".
std::string TutorialStepAsset::Name() const { return std::filesystem::path(AssetPath()).stem().string(); }

bool TutorialStepAsset::Same(const TutorialStepAsset& other) const {
    // Steps without a path equal only themselves; otherwise all unnamed steps would count as one.
    return this == &other || (!AssetPath().empty() && AssetPath() == other.AssetPath());
}

const Bundles::AssetType& TutorialStepAsset::Type() {
    static const Bundles::AssetType type{"TutorialStepAsset", &Bundles::LoadJsonAsset<TutorialStepAsset>};
    return type;
}

std::shared_ptr<TutorialStepAsset> TutorialStepAsset::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("TutorialStepAsset is not an object");
    auto step = std::make_shared<TutorialStepAsset>();
    // The JSON contents are not read beyond the object check; the path alone tells steps apart.
    step->SetAssetPath(std::string(context.Path()));
    return step;
}

}  // namespace Varko::Tutorial
