/*
 * Maps a building's level to the pawn level and decorations that the field draws, and finds the
 * variant of a challenge from the location configuration of its style. The level mappings depend
 * on their arguments alone, so the field can compare old and new looks without drawing them.
 */
#include "challenges/challenge/location/ChallengeFieldLook.h"

#include <memory>

#include "assets/bundles/IAssetProvider.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/LocationConfig.h"
#include "challenges/challenge/views/ChallengeModules.h"
#include "engine/animation/AnimationEvents.h"
#include "assets/text/TextFormatEntity.h"
#include "locations/build/BuildWidget.h"
#include "locations/build/IBuildWidgetObservers.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::Challenge {

// Common groups levels by three from 1: levels 1 to 3 give 1, level 4 gives 2, level 15 gives 5.
// The other variants divide directly, so 2 gives 0 and 3 gives 1.
std::int32_t ChallengeFieldLook::PawnLevel(EChallengeType type, std::int32_t level) {
    if (type == EChallengeType::Common) {
        if (level <= 0) return 0;
        return level <= kLastStageLevel ? (level - 1) / 3 + 1 : 5;
    }
    return level <= kLastStageLevel ? level / 3 : 5;
}

// Common counts up within a pawn level: 4, 5, 6 give 0, 1, 2. The others count down: 12, 13, 14
// give 2, 1, 0, so losing a level within the group adds one.
std::int32_t ChallengeFieldLook::Decorations(EChallengeType type, std::int32_t level) {
    if (type == EChallengeType::Common) {
        if (level <= 0) return 0;
        return level <= kLastStageLevel ? (level - 1) % 3 : 2;
    }
    return level <= kLastStageLevel ? 2 - level % 3 : 0;
}

Locations::FieldItemPawnDesc ChallengeFieldLook::Pawn(EChallengeType type, const Features::ChallengeFieldItemDesc& item) {
    Locations::FieldItemPawnDesc pawn;
    pawn.Position = item.Position;
    pawn.Level = PawnLevel(type, item.Level);
    pawn.DecorMask = Locations::FieldItemDecorMask::Generate(Decorations(type, item.Level));
    pawn.ClickAction = [](Locations::FieldItemPosition) {};
    return pawn;
}

// Levels 1 to 15 all differ in look, so 14 to 15 gives false, while 15 to 16 gives true.
bool ChallengeFieldLook::UpgradeWithoutNewLook(std::int32_t previous, std::int32_t level) {
    return previous != level && PawnLevel(EChallengeType::Common, previous) == PawnLevel(EChallengeType::Common, level) &&
           Decorations(EChallengeType::Common, previous) == Decorations(EChallengeType::Common, level);
}

EChallengeType ChallengeFieldLook::TypeOf(const std::string& style) {
    Core::PopUpFactory* popUps = View::ChallengeModules::Installed().popUps;
    if (popUps == nullptr || style.empty()) return EChallengeType::Common;
    // The location configuration of the style's own bundle, read where the field reads it.
    const auto asset = popUps->BundleManager().GetAssetOrNull(Core::ConfigManager::LocationConfigPath(style),
                                                              Locations::LocationConfig::StoredType());
    // An absent asset and one of another type both become null here and end as Common.
    const auto config = std::dynamic_pointer_cast<Locations::LocationConfig>(asset);
    return config != nullptr ? static_cast<EChallengeType>(config->Type) : EChallengeType::Common;
}

void ChallengeFieldLook::RegisterTriggerMessage() {
    Engine::AnimationEvents::Register<Locations::IBuildWidgetTriggerObserver>(Locations::BuildWidget::TRIGGER_MESSAGE,
                                                                              &Locations::IBuildWidgetTriggerObserver::OnBuildWidgetTrigger);
}

}  // namespace Varko::Challenge
