#pragma once
// The configuration asset of the jackpots' visual styles.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::Jackpot {

/// One visual style of a jackpot; the texts are string-table ids and an animator trigger name.
struct JackpotStyleDesc {
    std::string id;
    std::string nameId;
    std::string ctaId;
    std::string animatorId;
};

/// Data of the asset bundles at "Assets/Varko/Jackpot/JackpotTypes.asset": a JSON object with
/// `styles`, an array of objects whose keys are the `JackpotStyleDesc` field names.
class JackpotTypes final : public Framework::Bundles::Asset {
public:
    std::vector<JackpotStyleDesc> styles;

    /// The first style whose id equals the jackpot's visual style; null when none does.
    [[nodiscard]] const JackpotStyleDesc* FindStyleOrNull(const std::string& visualStyle) const;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the stored value is not an object; entries that are not
    /// objects are skipped, fields of the wrong type stay empty.
    [[nodiscard]] static std::shared_ptr<JackpotTypes> FromJson(const nlohmann::json& json,
                                                                Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Jackpot
