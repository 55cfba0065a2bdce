/*
 * Builds challenge windows whose look depends on the challenge's style. Each Show method goes
 * through Open, which looks up the challenge, takes its style and instantiates the matching
 * template found by StyleTemplate. The caller then gets the window's component, after Init where
 * the window needs data handed to it. An unknown challenge ends in null before any template is
 * looked up, while a style without an asset path ends in an exception.
 */
#include "challenges/challenge/views/ChallengePopUps.h"

#include <string>
#include <string_view>

#include "assets/bundles/AssetNotFoundException.h"
#include "challenges/challenge/views/ChallengeBattlePassPurchasePopup.h"
#include "challenges/challenge/views/ChallengeClaimRewardScreen.h"
#include "challenges/challenge/views/ChallengeRewardScreen.h"
#include "core/features/IChallenges.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::Challenge::View {

namespace {

/// A new object of the style's asset, or null for a challenge the module does not know.
Engine::GameObject* Open(std::string_view tag, Core::PopUpFactory& factory, Features::IChallenges& challenges,
                         Features::ChallengeId id, std::string_view assetName) {
    // The request is logged before the lookup, so the log also shows requests that end in null
    // because the challenge is unknown.
    Core::PopUpFactory::LogShow(tag);
    Features::ChallengeInfo info;
    if (!challenges.ChallengeInfo(id, info)) return nullptr;
    return &Core::PopUpFactory::Instantiate(ChallengePopUps::StyleTemplate(factory, challenges, info.Style, assetName));
}

}  // namespace

// Resolves the style and asset name to a path first, and only then asks the factory for the
// template. The returned object is the shared template, so callers instantiate it and do not
// change it.
Engine::GameObject& ChallengePopUps::StyleTemplate(Core::PopUpFactory& factory, Features::IChallenges& challenges,
                                                   const std::string& style, std::string_view assetName) {
    const std::string full = challenges.ChallengeAssetPath(style, std::string(assetName));
    if (full.empty()) throw Framework::Bundles::AssetNotFoundException(std::string(assetName));
    // The factory roots its bundle paths under "Assets/Varko/".
    constexpr std::string_view root = Core::PopUpFactory::TEMPLATE_ROOT;
    // Cutting the root avoids having it twice in the final path: "Assets/Varko/A/B" is passed on
    // as "A/B", and a path without the root goes through as it is.
    return factory.GetBundleTemplate(full.starts_with(root) ? std::string_view(full).substr(root.size()) : std::string_view(full));
}

// The id only selects the style here and is not handed to the screen. Null can also mean that the
// new object holds no ChallengeRewardScreen.
ChallengeRewardScreen* ChallengePopUps::ShowChallengeRewardPopup(Core::PopUpFactory& factory, Features::IChallenges& challenges,
                                                                 Features::ChallengeId id) {
    Engine::GameObject* object = Open("ShowChallengeRewardPopup", factory, challenges, id, "Reward/ChallengeRewardScreen");
    return object != nullptr ? object->GetComponentInChildren<ChallengeRewardScreen>(true) : nullptr;
}

ChallengeBattlePassPurchasePopup* ChallengePopUps::ShowChallengeBattlePassPurchasePopUp(Core::PopUpFactory& factory,
                                                                                        Features::IChallenges& challenges,
                                                                                        Features::ChallengeId id, std::int32_t factor,
                                                                                        std::function<void(bool)> onClosedOrNull) {
    Engine::GameObject* object =
        Open("ShowChallengeBattlePassPurchasePopUp", factory, challenges, id, "Reward/ChallengeBattlePassPurchasePopUp");
    if (object == nullptr) return nullptr;
    auto& popup = Core::PopUpFactory::Require<ChallengeBattlePassPurchasePopup>(*object);
    // The callback is moved into the pop-up, so it must not be used here afterwards.
    popup.Init(challenges, id, factor, std::move(onClosedOrNull));
    return &popup;
}

ChallengeClaimRewardScreen* ChallengePopUps::ShowChallengeClaimRewardPopUp(Core::PopUpFactory& factory, Features::IChallenges& challenges,
                                                                           Features::ChallengeId id,
                                                                           const BrisenKovald::Server::ItemOrBonus& reward, bool isPremium) {
    Engine::GameObject* object = Open("ShowChallengeClaimRewardPopUp", factory, challenges, id, "Reward/ChallengeClaimRewardPopUp");
    if (object == nullptr) return nullptr;
    auto& screen = Core::PopUpFactory::Require<ChallengeClaimRewardScreen>(*object);
    screen.Init(challenges, id, reward, isPremium);
    return &screen;
}

}  // namespace Varko::Challenge::View
