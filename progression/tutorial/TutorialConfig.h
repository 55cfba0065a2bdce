#pragma once
// The tutorial's configuration asset: its steps in order and the steps a purchase completes.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "progression/tutorial/TutorialStepAsset.h"

namespace Varko::Tutorial {

/// Data of the asset bundles at "Assets/Varko/Tutorial/Tutorial.asset": a JSON object whose
/// `stepList` and `purchaseStepList` are arrays of references ({"$ref": project path}) to step
/// assets of the same bundle. A step's number is its 1-based place in `stepList`.
class TutorialConfig final : public Framework::Bundles::Asset {
public:
    static constexpr const char* PATH = "Assets/Varko/Tutorial/Tutorial.asset";

    std::vector<std::shared_ptr<const TutorialStepAsset>> stepList;
    std::vector<std::shared_ptr<const TutorialStepAsset>> purchaseStepList;

    /// The step's number; 0 for a step not in the list.
    [[nodiscard]] std::int32_t NumberOf(const TutorialStepAsset& step) const;
    /// The step of a number; null outside 1 … the step count.
    [[nodiscard]] const TutorialStepAsset* StepOrNull(std::int32_t number) const;
    [[nodiscard]] std::int32_t StepCount() const { return static_cast<std::int32_t>(stepList.size()); }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the value is not an object or a reference does not
    /// resolve to a step asset.
    [[nodiscard]] static std::shared_ptr<TutorialConfig> FromJson(const nlohmann::json& json,
                                                                  Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Tutorial
