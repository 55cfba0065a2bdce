#pragma once
// The data asset of the pop-up and screen templates that are not looked up by their own path.

#include <memory>
#include <string>

#include "assets/bundles/Asset.h"
#include "assets/bundles/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Varko::Core {

/// A reference to an object template (the root of a pop-up or a screen), registered with the
/// engine under `templatePath`.
struct GameConfigTemplate {
    std::string templatePath;
    /// The registered template, or null when the field was left empty or names no template.
    [[nodiscard]] Engine::GameObject* Template() const;
};

// The template fields in declaration order; `DefaultAvatar` (a sprite) sits between
// `LevelUpPopup` and `ComingSoonCup`.
#define VARKO_GAME_CONFIG_TEMPLATES_BEFORE_AVATAR(X) \
    X(attackResultPopup)                             \
    X(raidResultPopup)                               \
    X(NoEnergyPopup)                                 \
    X(NoCoinsPopup)                                  \
    X(NoDiamondsPopup)                               \
    X(ProfileSelectionPopup)                         \
    X(ConfirmProfileLostPopup)                       \
    X(ProfilePopup)                                  \
    X(LevelUpPopup)
#define VARKO_GAME_CONFIG_TEMPLATES_AFTER_AVATAR(X) \
    X(ComingSoonCup)                                \
    X(SettingsPopup)                                \
    X(WaitingAdsPopup)                              \
    X(NoAdsPopup)                                   \
    X(LoginOfferPopup)                              \
    X(LoginRewardPopup)                             \
    X(TournamentScreen)                             \
    X(TournamentResultPopup)                        \
    X(TournamentLockedPopup)                        \
    X(NextTournamentPopup)                          \
    X(TournamentRulesPopup)                         \
    X(TournamentNotification)                       \
    X(YesNoPopup)                                   \
    X(WaitingPopup)                                 \
    X(LockedLocationPopup)                          \
    X(JournalPopup)                                 \
    X(RevengePopup)                                 \
    X(FriendsAttackPopup)                           \
    X(JournalNotification)                          \
    X(JackpotRouletteTemplate)                      \
    X(RewardBoxPopup)                               \
    X(OfferwallRewardsPopup)                        \
    X(RateAppPopup)                                 \
    X(AchievementsScreen)                           \
    X(AchievementRewardPopup)                       \
    X(AchievementNotification)                      \
    X(PyramidScreen)                                \
    X(LeaderboardScreen)                            \
    X(PyramidInviteOffer)                           \
    X(PyramidInvite)                                \
    X(DefendedLocationInfo)                         \
    X(VipOffer)                                     \
    X(BonusInfoPopup)                               \
    X(BonusInfoPopupEx)                             \
    X(CardsWheel)                                   \
    X(ShuffleScreen)                                \
    X(ShuffleRulesPopup)                            \
    X(ShuffleNotification)                          \
    X(NoChipsPopup)                                 \
    X(DeliveryPopup)                                \
    X(DailyBonusScreen)                             \
    X(ParrotMinigame)                               \
    X(VarkoBoxInfoPopup)                            \
    X(LocationCompletePopup)

/// Plain data made outside the program and shipped at "Assets/Configs/GameConfig.asset": no
/// behaviour and no code-side defaults. Stored as a JSON object whose keys are the field names:
/// each template field holds the path of a registered template, `DefaultAvatar` the bundle path
/// of a sprite (either may be absent or empty). A field left empty cannot be instantiated; the
/// factory that needs it fails and the failure reaches the log.
class GameConfig final : public Framework::Bundles::Asset {
public:
#define VARKO_GAME_CONFIG_FIELD(name) GameConfigTemplate name;
    VARKO_GAME_CONFIG_TEMPLATES_BEFORE_AVATAR(VARKO_GAME_CONFIG_FIELD)
    /// May be empty: the external-images manager then builds its own plain picture.
    std::shared_ptr<Framework::Bundles::Sprite> DefaultAvatar;
    VARKO_GAME_CONFIG_TEMPLATES_AFTER_AVATAR(VARKO_GAME_CONFIG_FIELD)
#undef VARKO_GAME_CONFIG_FIELD

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// Throws std::invalid_argument when the stored value is not an object; fields of the wrong
    /// type stay empty.
    [[nodiscard]] static std::shared_ptr<GameConfig> FromJson(const nlohmann::json& json,
                                                              Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Core
