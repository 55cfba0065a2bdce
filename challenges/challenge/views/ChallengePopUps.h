#pragma once
// The pop-up factory's challenge windows: the reward track, the claim of one reward and the
// battle-pass offer, each from the challenge style's bundle.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/features/ChallengeId.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Features {
class IChallenges;
}

namespace Varko::Challenge::View {

class ChallengeBattlePassPurchasePopup;
class ChallengeClaimRewardScreen;
class ChallengeRewardScreen;

/// Each shows nothing (and answers null) for a challenge the module does not know; a missing
/// template throws `AssetNotFoundException`, which reaches the caller and the log.
class ChallengePopUps final {
public:
    ChallengePopUps() = delete;

    /// The template of a style's asset among the loaded bundles; throws `AssetNotFoundException`
    /// when it is missing (a style outside the name rule has no assets at all).
    static Engine::GameObject& StyleTemplate(Core::PopUpFactory& factory, Features::IChallenges& challenges, const std::string& style,
                                             std::string_view assetName);

    /// "Reward/ChallengeRewardScreen" of the style; the screen reads its challenge from
    /// `LastNavigatedTo` when it starts.
    static ChallengeRewardScreen* ShowChallengeRewardPopup(Core::PopUpFactory& factory, Features::IChallenges& challenges,
                                                           Features::ChallengeId id);
    /// "Reward/ChallengeBattlePassPurchasePopUp" of the style, initialised.
    static ChallengeBattlePassPurchasePopup* ShowChallengeBattlePassPurchasePopUp(Core::PopUpFactory& factory,
                                                                                  Features::IChallenges& challenges,
                                                                                  Features::ChallengeId id, std::int32_t factor,
                                                                                  std::function<void(bool)> onClosedOrNull);
    /// "Reward/ChallengeClaimRewardPopUp" of the style, initialised.
    static ChallengeClaimRewardScreen* ShowChallengeClaimRewardPopUp(Core::PopUpFactory& factory, Features::IChallenges& challenges,
                                                                     Features::ChallengeId id,
                                                                     const BrisenKovald::Server::ItemOrBonus& reward, bool isPremium);
};

}  // namespace Varko::Challenge::View
