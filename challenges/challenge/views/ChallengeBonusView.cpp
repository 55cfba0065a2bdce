/*
 * Puts the current challenge style's sprite for one bonus type on an icon. Awake caches the
 * challenge module and the asset provider, and each enabling resolves style, path, table and
 * sprite in turn, stopping at the first one missing.
 */
#include "challenges/challenge/views/ChallengeBonusView.h"

#include <string>

#include "assets/bundles/IAssetProvider.h"
#include "challenges/challenge/views/ChallengeModules.h"
#include "core/features/IChallenges.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/items/ItemSpriteContainer.h"

namespace Varko::Challenge::View {

void ChallengeBonusView::OnCloned(const Engine::CloneMap& map) {
    iconImage = map.Map(iconImage);
    iconSpriteRenderer = map.Map(iconSpriteRenderer);
}

void ChallengeBonusView::Awake() {
    const ChallengeModules modules = ChallengeModules::Installed();
    challenges = modules.challenges;
    // The provider is reached through the pop-up factory, so without a factory there are no
    // bundles and OnEnable does nothing.
    bundles = modules.popUps != nullptr ? &modules.popUps->BundleManager() : nullptr;
}

void ChallengeBonusView::OnDestroy() {
    challenges = nullptr;
    bundles = nullptr;
}

void ChallengeBonusView::OnEnable() {
    if (challenges == nullptr || bundles == nullptr) return;
    Features::ChallengeInfo info;
    // The challenge is read on every enabling, not cached in Awake, so a view enabled again after
    // the player moves to another challenge takes the new style.
    const std::string style = challenges->ChallengeInfo(challenges->LastNavigatedTo(), info) ? info.Style : std::string();
    // A style outside the asset-name rule has no path, and so no table.
    const std::string path = challenges->ChallengeAssetPath(style, BONUSES_ASSET);
    if (path.empty()) return;
    const auto table = bundles->GetAssetOrNull<Framework::Inventory::BonusSpriteContainer>(path);
    const Engine::SpritePtr sprite = table != nullptr ? table->GetSpriteOrNull(bonusType) : nullptr;
    // Checked before either target is touched, so a missing sprite does not blank the existing
    // icon. The image and the renderer are each optional.
    if (!sprite) return;
    if (Engine::Image* image = iconImage.Get()) image->SetSprite(sprite);
    if (Engine::SpriteRenderer* renderer = iconSpriteRenderer.Get()) renderer->SetSprite(sprite);
}

}  // namespace Varko::Challenge::View
