#pragma once
// One step of the tutorial, as a data asset that stands for the step by identity.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::Tutorial {

/// Has no fields: two step assets are the same step when they are one object or were loaded from
/// one project path. Its name (the path's file name without extension) is what the log prints.
class TutorialStepAsset final : public Framework::Bundles::Asset {
public:
    /// A step asset of that project path (tests, code-built scenes).
    [[nodiscard]] static std::shared_ptr<TutorialStepAsset> Named(std::string assetPath);

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] bool Same(const TutorialStepAsset& other) const;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    [[nodiscard]] static std::shared_ptr<TutorialStepAsset> FromJson(const nlohmann::json& json,
                                                                     Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Tutorial
