#pragma once
// How a challenge location shows its buildings: the variant of the style, and a building's pawn
// level and decorations from its level.

#include <cstdint>
#include <string>

#include "core/features/ChallengeRecords.h"
#include "locations/field/FieldItemPawnDesc.h"

namespace Varko::Challenge {

/// The location configuration's `Type` of the challenge's style.
enum class EChallengeType : std::int32_t { Common = 0, Reverse = 1, ReverseTeam = 2 };

class ChallengeFieldLook final {
public:
    ChallengeFieldLook() = delete;

    /// Levels past this one look like it (the last visible stage).
    static constexpr std::int32_t kLastStageLevel = 15;

    [[nodiscard]] static std::int32_t PawnLevel(EChallengeType type, std::int32_t level);
    [[nodiscard]] static std::int32_t Decorations(EChallengeType type, std::int32_t level);
    /// The building of a record, not damaged, whose tap does nothing.
    [[nodiscard]] static Locations::FieldItemPawnDesc Pawn(EChallengeType type, const Features::ChallengeFieldItemDesc& item);
    /// A Common level change that shows nothing new (both beyond the last stage) plays the upgrade.
    [[nodiscard]] static bool UpgradeWithoutNewLook(std::int32_t previous, std::int32_t level);
    /// The variant of the style's location configuration among the loaded bundles; Common
    /// without a style or a configuration.
    [[nodiscard]] static EChallengeType TypeOf(const std::string& style);
    /// Lets "OnBuildWidgetTrigger" sent up from a widget reach every `IBuildWidgetTriggerObserver`.
    static void RegisterTriggerMessage();
};

}  // namespace Varko::Challenge
