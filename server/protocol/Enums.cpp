/*
 * Gives the protocol enumerations their names: value to name, name to value, and a test for
 * whether a value is named. Each enumeration has a table of numbers and names in an anonymous
 * namespace, followed by a VARKO_ENUM_LOOKUPS line that expands to its functions, which hand the
 * table to the templates in EnumNames.h. The tables are constant and hold the only data, so
 * lookups share no changing state. A table must stand above its expansion, because the macro
 * builds the table's name from the enumeration's.
 */
#include "server/protocol/Enums.h"

#include "server/protocol/EnumNames.h"

// The four name lookups of one enumeration, over its table k<Enum>Entries.
#define VARKO_ENUM_LOOKUPS(Enum)                                                                  \
    const char* NameOrNull(Enum value) {                                                          \
        return Detail::NameOrNull(k##Enum##Entries, static_cast<int32_t>(value));                  \
    }                                                                                             \
    std::string ToString(Enum value) { return Detail::ToString(k##Enum##Entries, static_cast<int32_t>(value)); } \
    bool TryParse(std::string_view name, Enum& value, bool ignoreCase) {                          \
        int32_t number = 0;                                                                       \
        if (!Detail::TryParse(k##Enum##Entries, name, ignoreCase, number)) return false;          \
        value = static_cast<Enum>(number);                                                        \
        return true;                                                                              \
    }                                                                                             \
    bool IsDefined(Enum value) { return NameOrNull(value) != nullptr; }

namespace BrisenKovald::Enums {

namespace {
// The names are in live use as text: ParseSpawn and ParseCheat accept them in any letter case, and
// LogLine prints them, so renaming an entry changes what the console takes and what the log shows.
// TryParse casts the number found here, which CheatCommand then puts into the message as the type
// id. Numbering has holes, at 15, 43 to 45, 77 to 99, 128, 129, 137 and 188 to 198. A value from a
// hole has no name: 15 prints as "15" and is not defined.
constexpr Detail::EnumEntry kItemTypeEntries[] = {
    {0, "none"},
    {1, "bootstrap"},
    {2, "coins"},
    {3, "energy"},
    {4, "stars"},
    {5, "bandit"},
    {6, "shield"},
    {7, "fieldController"},
    {8, "fieldLocation"},
    {9, "fieldItem"},
    {10, "actionCollect"},
    {11, "level"},
    {12, "cards"},
    {13, "actionRaid"},
    {14, "raidHost"},
    {16, "shop"},
    {17, "actionAttack"},
    {18, "attackHost"},
    {19, "locationShield"},
    {20, "tournamentController"},
    {21, "tournamentCup"},
    {22, "tournamentTop"},
    {23, "hintTapToSpin"},
    {24, "hintEnergy"},
    {25, "hintShields"},
    {26, "hintAttack"},
    {27, "hintRaid"},
    {28, "hintLocalEvent"},
    {29, "hintNoEnergy"},
    {30, "hintVarkoWheel"},
    {31, "hintBandit"},
    {32, "linkReward"},
    {33, "offersDispatcher"},
    {34, "hintActivateOfferConversionEnergy"},
    {35, "offerConversionEnergy"},
    {36, "advEnergy"},
    {37, "hintDeactivateOfferConversionEnergy"},
    {38, "hintCollect"},
    {39, "journalEntry"},
    {40, "journalEnemy"},
    {41, "journalDispatcher"},
    {42, "diamonds"},
    {46, "miniTournament"},
    {47, "returnReward"},
    {48, "returnRewardSpecial"},
    {49, "rewardBox"},
    {50, "bonusBanditGoldFactor"},
    {51, "bonusBanditCoinsFactor"},
    {52, "bonusScoresFactor"},
    {53, "bonusShopFactor"},
    {54, "bonusShopCost"},
    {55, "bonusBanditAddDiamonds"},
    {56, "bonusBanditAddCards"},
    {57, "bonusBanditAddToolCollectRestart"},
    {58, "bonusPremium"},
    {59, "toKill"},
    {60, "toolRepair"},
    {61, "toolAttackFactorBonus"},
    {62, "toolRaidFactorBonus"},
    {63, "toolCollectRestart"},
    {64, "credits"},
    {65, "points"},
    {66, "varkoWheel"},
    {67, "toolLocationShield"},
    {68, "jackpotB1"},
    {69, "jackpotB2"},
    {70, "goldbar"},
    {71, "jackpotS"},
    {72, "jackpotL"},
    {73, "rank"},
    {74, "bonusChallengeTokenFactor"},
    {75, "bonusBanditAddVarkoBox"},
    {76, "bonusBanditMultiAttack"},
    {100, "hintAutoSpin"},
    {101, "hintNoAds"},
    {102, "hintStartOfferConversionEnergy"},
    {103, "hintJackpot"},
    {104, "hintActivateOfferConversionCoins"},
    {105, "hintDeactivateOfferConversionCoins"},
    {106, "offerConversionCoins"},
    {107, "personalEventChain"},
    {108, "personalEventChainTimeBonus"},
    {109, "interstitials"},
    {110, "piggyBank"},
    {111, "cardsWheel"},
    {112, "shuffle"},
    {113, "achievementReward"},
    {114, "achievementSpendEnergy"},
    {115, "achievementDailyEntry"},
    {116, "achievementDailyEntryController"},
    {117, "achievementCollectStars"},
    {118, "achievementPerformAttack"},
    {119, "achievementPerformRaid"},
    {120, "achievementCollectWinner"},
    {121, "achievementEarnTournamentPoints"},
    {122, "achievementGetTournamentCups"},
    {123, "achievementUnlockLocation"},
    {124, "achievementWatchAdv"},
    {125, "achievementVarkoWheelRoulette"},
    {126, "achievementInviteFriend"},
    {127, "achievementWinShuffle"},
    {130, "pyramidController"},
    {131, "pyramidFriend"},
    {132, "pyramidSubFriend"},
    {133, "advCoins"},
    {134, "hintHideCollectAll"},
    {135, "scheduledReward"},
    {136, "hintHidePremium"},
    {138, "hintHideShuffle"},
    {139, "dailyBonus"},
    {140, "hintHideBet"},
    {141, "shopTimer"},
    {142, "promoController"},
    {143, "promoTournamentBoost"},
    {144, "promoMaxBet"},
    {145, "promoBuildPrice"},
    {146, "promoVarkoWheel"},
    {147, "offerContract"},
    {148, "promoStartOfferContract"},
    {149, "challengeController"},
    {150, "challenge"},
    {151, "challengeLocation"},
    {152, "challengeBandit"},
    {153, "challengeReward"},
    {154, "hintDailyBonus"},
    {155, "parrot"},
    {156, "session"},
    {157, "promoExtraEnergy"},
    {158, "promoExtraDiamonds"},
    {159, "promoExtraCoins"},
    {160, "promoGoldBarsBoost"},
    {161, "varkoBoxRegular"},
    {162, "varkoBoxSuper"},
    {163, "promoVarkoBoxRegular50"},
    {164, "promoVarkoBoxSuper50"},
    {165, "promoVarkoBoxAll25"},
    {166, "promoLocationBoost"},
    {167, "promoBanditGoldenBar"},
    {168, "bonusShopFactorFirst"},
    {169, "offerContextLogin"},
    {170, "offerContextCoins"},
    {171, "offerContextEnergy"},
    {172, "offerContextCards"},
    {173, "worldShield"},
    {174, "hintUnlockDailyQuest"},
    {175, "dailyQuest"},
    {176, "dailyQuestTaskRollBandit"},
    {177, "dailyQuestTaskAttackEnemy"},
    {178, "dailyQuestTaskRaidEnemy"},
    {179, "dailyQuestTaskPerfectRaidEnemy"},
    {180, "dailyQuestTaskUpgradeBuildings"},
    {181, "dailyQuestTaskEarnItemsOnBandit"},
    {182, "dailyQuestTaskWinCollect"},
    {183, "dailyQuestTaskEarnTournamentPoints"},
    {184, "dailyQuestTaskCollectDefenceBonuses"},
    {185, "dailyQuestTaskCompleteChainEventTask"},
    {186, "dailyQuestTaskWinShuffle"},
    {187, "dailyQuestTaskWatchAdv"},
    {199, "hintQuestionnaire"},
    {200, "competition"},
    {201, "competitionCup"},
    {202, "competitionCupScores"},
    {203, "hintUnlockCompetition"},
    {204, "miniTournamentStarter"},
    {205, "miniTournamentCup"},
};
}

// The expansion sits outside the anonymous namespace so that the functions can be called from
// other source files, while the table stays private to this one. Token pasting turns ItemType into
// kItemTypeEntries, so a misspelt table name fails to compile. TryParse reads into a local number
// first and assigns the enum only on success; a caller's variable keeps its value when it returns
// false. The line takes no semicolon, as it expands to whole function definitions.
VARKO_ENUM_LOOKUPS(ItemType)

namespace {
// Classes are numbered apart from types. The two agree on the names for 0 and for 2 to 11, then
// part: 12 is actionRaid here but cards among the types, and shop is 14 here but 16 there. Casting
// an ItemType to an ItemClass can therefore give a wrong name without any error. Names do not
// carry over either: "cards" is a type and no class, and 1 is "tutorial" here against "bootstrap"
// there. The one hole is 47.
constexpr Detail::EnumEntry kItemClassEntries[] = {
    {0, "none"},
    {1, "tutorial"},
    {2, "coins"},
    {3, "energy"},
    {4, "stars"},
    {5, "bandit"},
    {6, "shield"},
    {7, "fieldController"},
    {8, "fieldLocation"},
    {9, "fieldItem"},
    {10, "actionCollect"},
    {11, "level"},
    {12, "actionRaid"},
    {13, "personalEvent"},
    {14, "shop"},
    {15, "actionAttack"},
    {16, "locationShield"},
    {17, "hint"},
    {18, "tournamentController"},
    {19, "tournamentCup"},
    {20, "tournamentTop"},
    {21, "linkReward"},
    {22, "offerConversion"},
    {23, "advEnergy"},
    {24, "journal"},
    {25, "journalEntry"},
    {26, "journalEnemy"},
    {27, "personalEventTimeBonus"},
    {28, "diamonds"},
    {29, "interstitials"},
    {30, "rewardBox"},
    {31, "offerContext"},
    {32, "bonus"},
    {33, "bonusLots"},
    {34, "achievement"},
    {35, "achievementReward"},
    {36, "offerContextOld"},
    {37, "toolRepair"},
    {38, "worldShield"},
    {39, "piggyBank"},
    {40, "toolCollectRestart"},
    {41, "pyramidFriend"},
    {42, "shuffle"},
    {43, "advCoins"},
    {44, "credits"},
    {45, "premium"},
    {46, "varkoWheel"},
    {48, "toolLocationShield"},
    {49, "shopTimer"},
    {50, "jackpot"},
    {51, "promoAction"},
    {52, "offerContract"},
    {53, "challenge"},
    {54, "challengeLocation"},
    {55, "challengeBandit"},
    {56, "challengeReward"},
    {57, "dailyBonus"},
    {58, "parrot"},
    {59, "varkoBox"},
    {60, "promoActionChangePrice"},
    {61, "pyramid"},
    {62, "dailyQuest"},
    {63, "dailyQuestTask"},
    {64, "competition"},
    {65, "competitionCup"},
    {66, "cardsWheel"},
    {67, "miniTournament"},
    {68, "miniTournamentCup"},
};
}

// These overload the ItemType functions, and the argument's enum type selects the table. For
// TryParse that is the variable passed in: "shop" gives 14 into an ItemClass and 16 into an
// ItemType.
VARKO_ENUM_LOOKUPS(ItemClass)

namespace {
// Most numbers are a multiple of 100 for the name's prefix plus an index for the state: 2602 is
// 2600 for OfferConversionFSM plus 2 for manualActivate. Dividing by 100 does not always identify
// the prefix, though. BootstrapFSM at 100 and SessionFSM at 150 share a hundred, as do
// SharedFSM_dead at 1 and KillFSM_initial at 66. An index need not start at 0 either: the
// PromoAction prefixes are listed at 03 only, such as 6403, and DailyQuestTaskUpgradeBuildingsFSM
// at 8402.
constexpr Detail::EnumEntry kItemStatesEntries[] = {
    {1, "SharedFSM_dead"},
    {66, "KillFSM_initial"},
    {100, "BootstrapFSM_completed"},
    {101, "BootstrapFSM_tutorial"},
    {150, "SessionFSM_offline"},
    {151, "SessionFSM_active"},
    {200, "CoinsFSM_initial"},
    {300, "EnergyFSM_regeneration"},
    {301, "EnergyFSM_full"},
    {400, "StarsFSM_initial"},
    {500, "BanditFSM_initial"},
    {600, "ShieldFSM_initial"},
    {700, "FieldControllerFSM_initial"},
    {800, "FieldLocationFSM_waitInit"},
    {801, "FieldLocationFSM_locked"},
    {802, "FieldLocationFSM_start"},
    {803, "FieldLocationFSM_canBuild"},
    {804, "FieldLocationFSM_completed"},
    {805, "FieldLocationFSM_defenceBonus"},
    {806, "FieldLocationFSM_broken"},
    {900, "FieldItemFSM_waitInit"},
    {901, "FieldItemFSM_locked"},
    {902, "FieldItemFSM_canBuild"},
    {903, "FieldItemFSM_completed"},
    {904, "FieldItemFSM_gift"},
    {905, "FieldItemFSM_broken"},
    {1000, "HintEventBasedFSM_hidden"},
    {1001, "HintEventBasedFSM_visible"},
    {1002, "HintEventBasedFSM_active"},
    {1100, "ActionCollectFSM_game"},
    {1101, "ActionCollectFSM_fail"},
    {1102, "ActionCollectFSM_adv"},
    {1200, "LevelFSM_initial"},
    {1300, "CardsFSM_initial"},
    {1400, "ActionRaidFSM_offline"},
    {1401, "ActionRaidFSM_waitTarget"},
    {1402, "ActionRaidFSM_ready"},
    {1403, "ActionRaidFSM_readyReCheck"},
    {1404, "ActionRaidFSM_waitStart"},
    {1405, "ActionRaidFSM_game"},
    {1406, "ActionRaidFSM_adv"},
    {1500, "RaidHostFSM_initial"},
    {1600, "PiggyBankFSM_accumulation"},
    {1601, "PiggyBankFSM_full"},
    {1700, "ShopFSM_initial"},
    {1800, "ActionAttackFSM_waitInit"},
    {1801, "ActionAttackFSM_offline"},
    {1802, "ActionAttackFSM_waitMatching"},
    {1803, "ActionAttackFSM_waitContext"},
    {1804, "ActionAttackFSM_game"},
    {1805, "ActionAttackFSM_adv"},
    {1900, "AttackHostFSM_initial"},
    {2000, "LocationShieldFSM_waitInitialize"},
    {2001, "LocationShieldFSM_active"},
    {2100, "TournamentControllerFSM_locked"},
    {2101, "TournamentControllerFSM_offline"},
    {2102, "TournamentControllerFSM_disabled"},
    {2103, "TournamentControllerFSM_waitStart"},
    {2104, "TournamentControllerFSM_ready"},
    {2200, "TournamentCupFSM_initial"},
    {2201, "TournamentCupFSM_waitInfo"},
    {2202, "TournamentCupFSM_waitForClaim"},
    {2203, "TournamentCupFSM_waitAutoClaim"},
    {2300, "TournamentTopFSM_initial"},
    {2400, "SocialLinkRewardFSM_available"},
    {2401, "SocialLinkRewardFSM_readyToClaim"},
    {2500, "OffersDispatcherFSM_initial"},
    {2600, "OfferConversionFSM_passive"},
    {2601, "OfferConversionFSM_waitOffline"},
    {2602, "OfferConversionFSM_manualActivate"},
    {2603, "OfferConversionFSM_active"},
    {2604, "OfferConversionFSM_waitStart"},
    {2700, "AdvRewardFSM_inactive"},
    {2701, "AdvRewardFSM_active"},
    {2702, "AdvRewardFSM_cooldown"},
    {2800, "JournalEntryFSM_waitInit"},
    {2801, "JournalEntryFSM_work"},
    {2900, "JournalEnemyFSM_waitInit"},
    {2901, "JournalEnemyFSM_work"},
    {3000, "JournalDispatcherFSM_initial"},
    {3100, "DiamondsFSM_initial"},
    {3400, "ReturnRewardFSM_waitOffline"},
    {3401, "ReturnRewardFSM_offlineGeneration"},
    {3402, "ReturnRewardFSM_sleep"},
    {3500, "ReturnRewardSpecialFSM_initialization"},
    {3501, "ReturnRewardSpecialFSM_waitActivation"},
    {3502, "ReturnRewardSpecialFSM_activeTimer"},
    {3503, "ReturnRewardSpecialFSM_activeReward"},
    {3600, "CustomRewardFSM_initial"},
    {3601, "CustomRewardFSM_ready"},
    {3700, "PredefinedFactorBonusFSM_initial"},
    {3800, "SimpleFactorBonusFSM_initial"},
    {3900, "ScoresFactorBonusFSM_initial"},
    {4000, "SimpleBonusFSM_initial"},
    {4100, "InterstitialsFSM_offline"},
    {4101, "InterstitialsFSM_active"},
    {4102, "InterstitialsFSM_cooldown"},
    {4103, "InterstitialsFSM_waitOffline"},
    {4200, "AchievementFSM_initial"},
    {4300, "AchievementRewardFSM_initial"},
    {4400, "AchievementDailyEntryControllerFSM_offline"},
    {4401, "AchievementDailyEntryControllerFSM_online"},
    {4500, "ChainEventFSM_active"},
    {4501, "ChainEventFSM_offline"},
    {4600, "ChainEventTimeBonusFSM_waiting"},
    {4601, "ChainEventTimeBonusFSM_active"},
    {4700, "ToolFSM_initial"},
    {4800, "PyramidControllerFSM_initial"},
    {4900, "PyramidFriendFSM_initial"},
    {4901, "PyramidFriendFSM_active"},
    {4902, "PyramidFriendFSM_passive"},
    {4903, "PyramidFriendFSM_sleep"},
    {5000, "PyramidSubFriendFSM_initial"},
    {5001, "PyramidSubFriendFSM_active"},
    {5002, "PyramidSubFriendFSM_passive"},
    {5100, "ShuffleFSM_disabled"},
    {5101, "ShuffleFSM_matching"},
    {5102, "ShuffleFSM_waitGameStart"},
    {5103, "ShuffleFSM_waitRoundStart"},
    {5104, "ShuffleFSM_gameRound"},
    {5105, "ShuffleFSM_gameFinished"},
    {5200, "CreditsFSM_initial"},
    {5300, "PremiumBonusFSM_active"},
    {5301, "PremiumBonusFSM_finished"},
    {5400, "OfferContractFSM_inactive"},
    {5401, "OfferContractFSM_readyForBuy"},
    {5402, "OfferContractFSM_waitReward"},
    {5403, "OfferContractFSM_canTake"},
    {5500, "ScheduledRewardFSM_waiting"},
    {5501, "ScheduledRewardFSM_available"},
    {5600, "VarkoWheelFSM_sleep"},
    {5601, "VarkoWheelFSM_waitingForPayment"},
    {5602, "VarkoWheelFSM_readyForRoll"},
    {5800, "PointsFSM_initial"},
    {5900, "DailyBonusFSM_start"},
    {5901, "DailyBonusFSM_armed"},
    {5902, "DailyBonusFSM_expired"},
    {5903, "DailyBonusFSM_sleep"},
    {6000, "ShopTimerFSM_waitInitialization"},
    {6001, "ShopTimerFSM_cooldown"},
    {6100, "JackPotFSM_accumulation"},
    {6101, "JackPotFSM_roll"},
    {6200, "GoldBarFSM_initial"},
    {6300, "PromoControllerFSM_offline"},
    {6301, "PromoControllerFSM_online"},
    {6302, "PromoControllerFSM_request"},
    {6403, "PromoActionTournamentBoostFSM_active"},
    {6503, "PromoActionClientBasedFSM_active"},
    {6603, "PromoActionChangePriceFSM_active"},
    {6703, "PromoActionInternalFSM_active"},
    {6803, "PromoActionChangeAmountFSM_active"},
    {6900, "ChallengeControllerFSM_offline"},
    {6901, "ChallengeControllerFSM_online"},
    {6902, "ChallengeControllerFSM_request"},
    {7000, "ChallengeFSM_initial"},
    {7001, "ChallengeFSM_scheduledOffline"},
    {7002, "ChallengeFSM_scheduled"},
    {7003, "ChallengeFSM_ready"},
    {7004, "ChallengeFSM_activeOffline"},
    {7005, "ChallengeFSM_active"},
    {7006, "ChallengeFSM_finished"},
    {7007, "ChallengeFSM_history"},
    {7100, "ChallengeLocationFSM_initial"},
    {7101, "ChallengeLocationFSM_active"},
    {7102, "ChallengeLocationFSM_finished"},
    {7200, "ChallengeBanditFSM_initial"},
    {7201, "ChallengeBanditFSM_ready"},
    {7300, "ChallengeRewardFSM_initial"},
    {7301, "ChallengeRewardFSM_active"},
    {7302, "ChallengeRewardFSM_finished"},
    {7400, "ParrotFSM_sleep"},
    {7401, "ParrotFSM_active"},
    {7402, "ParrotFSM_ready"},
    {7500, "VarkoBoxFSM_ready"},
    {7501, "VarkoBoxFSM_spawning"},
    {7600, "RankFSM_initial"},
    {7700, "OfferContextFSM_initial"},
    {7701, "OfferContextFSM_active"},
    {7800, "WorldShieldFSM_ready"},
    {7801, "WorldShieldFSM_active"},
    {7900, "DailyQuestFSM_locked"},
    {7901, "DailyQuestFSM_waitingForPlayer"},
    {7902, "DailyQuestFSM_cooldown"},
    {7903, "DailyQuestFSM_active"},
    {7904, "DailyQuestFSM_completed"},
    {8402, "DailyQuestTaskUpgradeBuildingsFSM_active"},
    {9200, "CompetitionFSM_locked"},
    {9201, "CompetitionFSM_offline"},
    {9202, "CompetitionFSM_disabled"},
    {9203, "CompetitionFSM_waitStart"},
    {9204, "CompetitionFSM_active"},
    {9300, "CompetitionCupFSM_initial"},
    {9301, "CompetitionCupFSM_waitInfo"},
    {9302, "CompetitionCupFSM_waitForClaim"},
    {9400, "CardsWheelFSM_initial"},
    {9500, "ChallengeFactorBonusFSM_initial"},
    {9600, "CompetitionCupScoresFSM_initial"},
    {9700, "BanditModifyBonusFSM_initial"},
    {9800, "MiniTournamentFSM_waitActivation"},
    {9801, "MiniTournamentFSM_waitConfig"},
    {9802, "MiniTournamentFSM_active"},
    {9900, "MiniTournamentStarterFSM_initial"},
    {10000, "MiniTournamentCupFSM_initial"},
    {10001, "MiniTournamentCupFSM_waitForClaim"},
};
}

// A lookup needs the whole name, prefix included: "initial" alone finds nothing, and
// CoinsFSM_initial and StarsFSM_initial are different values, 200 and 400. No entry has the number
// 0, so a zero state reads "0" and is not defined.
VARKO_ENUM_LOOKUPS(ItemStates)

namespace {
// Two entries, 50 and 51, end in __obsolete. They stay resolvable, so those numbers still print a
// name, and the suffix is part of that name: "DailyBonusRewardClaimed" alone does not parse.
// Number 59, DailyBonusReward, is a separate entry. Numbers 24 and 41 have no entry, and a value
// with either prints as its digits.
constexpr Detail::EnumEntry kNotificationTypeEntries[] = {
    {1, "CantSpend"},
    {2, "PurchaseStatus"},
    {3, "FacebookLink"},
    {4, "BanditResult"},
    {5, "ActionCollectResult"},
    {6, "Level"},
    {7, "LocationInitial"},
    {8, "LocationProgressReward"},
    {9, "ActionRaidResult"},
    {10, "ActionRaidFinish"},
    {11, "ActionRaidDamage"},
    {12, "PersonalEventBandit"},
    {13, "ActionAttackResult"},
    {14, "ActionAttackDamage"},
    {15, "CardsWheel"},
    {16, "BuiltFieldItem"},
    {17, "RepairedFieldItem"},
    {18, "AdvReward"},
    {19, "FieldItemGift"},
    {20, "PersonalJackPot"},
    {21, "PersonalJackPotStage"},
    {22, "CustomReward"},
    {23, "AchievementClaimed"},
    {25, "FieldRepair"},
    {26, "EnergyRegenerated"},
    {27, "Pyramid"},
    {28, "ShuffleNoMoney"},
    {29, "ShuffleTargetActivity"},
    {30, "ShuffleRoundResult"},
    {31, "LeaderboardUpdated"},
    {32, "VarkoWheel"},
    {33, "CascadeWheel"},
    {34, "LocationDefenceBonus"},
    {35, "LocationDefenceBonusAll"},
    {36, "ShuffleConvertCoinsToChips"},
    {37, "ShuffleSuperPrizeReceived"},
    {38, "ShuffleGameComplete"},
    {39, "ShuffleChatMessage"},
    {40, "ParrotResult"},
    {42, "AchievementComplete"},
    {43, "ShuffleConvertDiamondsToChips"},
    {44, "ShuffleNoDiamonds"},
    {45, "ShuffleNoChips"},
    {46, "FieldLocationCompleted"},
    {47, "ChallengeBanditResult"},
    {48, "ChallengeReward"},
    {49, "ChallengeNoTokens"},
    {50, "DailyBonusRewardClaimed__obsolete"},
    {51, "DailyBonusExtraRewardClaimed__obsolete"},
    {52, "VarkoBoxOpened"},
    {53, "PiggyBankAdd"},
    {54, "PiggyBankCollect"},
    {55, "DailyQuestCompleted"},
    {56, "DailyQuestTaskCompleted"},
    {57, "MiniTournamentCupCollect"},
    {58, "MiniTournamentProgress"},
    {59, "DailyBonusReward"},
};
}

VARKO_ENUM_LOOKUPS(NotificationType)

namespace {
// Zero is a real entry here, so a zero-initialised ActionChoice is defined and reads "Default". In
// the tables that start at 1, the same zero has no name.
constexpr Detail::EnumEntry kActionChoiceEntries[] = {
    {0, "Default"},
    {1, "Cheat"},
    {2, "Activate"},
    {3, "BuyAndActivate"},
    {4, "Collect"},
    {5, "MarkRead"},
    {6, "Select"},
    {7, "Watched"},
};
}

VARKO_ENUM_LOOKUPS(ActionChoice)

namespace {
// Attack, AttackX2 and AttackX3 are separate values, 1, 14 and 15, so code that looks for any of
// them has to test all three. These numbers are not item types: Coin is 3 here, while among the
// types coins is 2 and 3 is energy.
constexpr Detail::EnumEntry kBanditSlotEntries[] = {
    {1, "Attack"},
    {2, "Bag"},
    {3, "Coin"},
    {4, "Raid"},
    {5, "Energy"},
    {6, "Shield"},
    {7, "Collect"},
    {8, "Jackpot"},
    {9, "Diamond"},
    {10, "CustomX"},
    {11, "CustomY"},
    {12, "CustomZ"},
    {13, "Cards"},
    {14, "AttackX2"},
    {15, "AttackX3"},
    {16, "ToolCollectRestart"},
    {17, "ToolRepair"},
    {18, "VarkoBoxStd"},
    {19, "VarkoBoxPrm"},
};
}

VARKO_ENUM_LOOKUPS(BanditSlot)

namespace {
// The numbers jump from 6 to 9, so 7 and 8 are not defined. The names resemble the bonus item
// types without their prefix, but not exactly: BanditMultiAttacks is 14 here and
// bonusBanditMultiAttack, in the singular, is 76 there. Adding "bonus" to a name is thus no
// dependable way to reach the item type.
constexpr Detail::EnumEntry kBonusTypeEntries[] = {
    {1, "BanditGoldFactor"},
    {2, "BanditCoinsFactor"},
    {3, "ScoresFactor"},
    {4, "ShopFactor"},
    {5, "ShopCost"},
    {6, "ChallengeTokenFactor"},
    {9, "Premium"},
    {10, "BanditAddDiamonds"},
    {11, "BanditAddCards"},
    {12, "BanditAddToolCollectRestart"},
    {13, "BanditAddVarkoBox"},
    {14, "BanditMultiAttacks"},
};
}

VARKO_ENUM_LOOKUPS(BonusType)

namespace {
// Each number is a single bit, so values can be combined, yet the table names single bits only. A
// combination such as 3, EnergyNum with ShieldsNum, has no entry: ToString gives "3" and IsDefined
// is false. To name a set, test and look up one bit at a time. A further entry needs an unused
// power of two to stay distinct.
constexpr Detail::EnumEntry kPremiumFeatureEntries[] = {
    {1, "EnergyNum"},
    {2, "ShieldsNum"},
    {4, "ActionAd"},
    {8, "CollectAll"},
    {16, "EnergyTime"},
};
}

VARKO_ENUM_LOOKUPS(PremiumFeature)

namespace {
// Reject and InGameReject, like Success and InGameSuccess, are different numbers, so a test for 3
// alone misses 4.
constexpr Detail::EnumEntry kPurchaseStatusEntries[] = {
    {1, "Reject"},
    {2, "Pending"},
    {3, "Success"},
    {4, "InGameSuccess"},
    {5, "InGameReject"},
};
}

// TryParse compares names only. Digits that ToString produced for an unnamed value do not parse
// back, so text and value round-trip only for entries in the table.
VARKO_ENUM_LOOKUPS(PurchaseStatus)

namespace {
// CoolDown and CoolDownTimer are 7 and 8; a search by prefix in place of the full comparison would
// mix them up.
constexpr Detail::EnumEntry kSpecialTagEntries[] = {
    {1, "OfferTypeLogin"},
    {2, "OfferTypeCoins"},
    {3, "OfferTypeEnergy"},
    {4, "OfferTypeCards"},
    {5, "Interstitials"},
    {6, "UseShopFactor"},
    {7, "CoolDown"},
    {8, "CoolDownTimer"},
    {9, "ContractType"},
    {10, "ContractDays"},
    {11, "SpecialContentLast"},
    {12, "ChallengeId"},
    {13, "AutoActivate"},
};
}

VARKO_ENUM_LOOKUPS(SpecialTag)

namespace {
// These numbers match the cases in ChooserReading::MatchPredicate, which writes 1 and 2 as
// literals and lets 3, ByTarget, fall to its default, where nothing matches. Renumbering here
// alone would change the names shown but not how predicates are evaluated, so the two have to move
// together.
constexpr Detail::EnumEntry kChooserOpEntries[] = {
    {1, "Absolute"},
    {2, "FromUntil"},
    {3, "ByTarget"},
};
}

// Operation numbers outside the table print as digits here, and MatchPredicate passes over them.
VARKO_ENUM_LOOKUPS(ChooserOp)

namespace {
// MaxValue, 255, is an entry like the others, so it counts as defined and "MaxValue" parses. Code
// that must have Shuffle, Stars or Challenge has to exclude it itself. Values 4 to 254 are
// undefined.
constexpr Detail::EnumEntry kLeaderboardTypeEntries[] = {
    {1, "Shuffle"},
    {2, "Stars"},
    {3, "Challenge"},
    {255, "MaxValue"},
};
}

VARKO_ENUM_LOOKUPS(LeaderboardType)

namespace {
constexpr Detail::EnumEntry kLocationUpgradesEntries[] = {
    {1, "Time"},
    {2, "Reward"},
    {3, "Bonus"},
};
}

VARKO_ENUM_LOOKUPS(LocationUpgrades)

namespace {
// The sole entry is 0, so a zero-initialised variable already reads IntroCompleted. Check the
// result of TryParse before using its output: after a failed parse an untouched zero looks just
// like a successful one.
constexpr Detail::EnumEntry kMiniTournamentFlagsEntries[] = {
    {0, "IntroCompleted"},
};
}

VARKO_ENUM_LOOKUPS(MiniTournamentFlags)

namespace {
constexpr Detail::EnumEntry kCompetitionKindEntries[] = {
    {1, "Challenge"},
};
}

// "Challenge" gives 1 here and 3 for a LeaderboardType, so the type of the variable passed to
// TryParse decides the number.
VARKO_ENUM_LOOKUPS(CompetitionKind)

namespace {
// The entry for 4 carries its Obsolete__ marker in front, unlike the notification names, which
// carry theirs at the end. The marker is part of the name both when printing and when parsing, so
// "BalanceAchieved" alone fails.
constexpr Detail::EnumEntry kShuffleFinishReasonEntries[] = {
    {1, "ReloadContext"},
    {2, "PlayerOffline"},
    {3, "RefuseToPlay"},
    {4, "Obsolete__BalanceAchieved"},
    {5, "NoChips"},
    {6, "NoActivity"},
    {7, "MaxScore"},
    {8, "AllRounds"},
};
}

VARKO_ENUM_LOOKUPS(ShuffleFinishReason)

namespace {
// Ids do not convert to the achievement item types by adding a constant. SpendEnergy is 1 and
// DailyEntry 2, against 114 and 115, but CollectStars is 3 against 117, because
// achievementDailyEntryController takes 116. The names differ too: InviteFriends here,
// achievementInviteFriend there. Zero is named None, so IsDefined accepts it and a caller that
// needs a real achievement must rule it out separately.
constexpr Detail::EnumEntry kAchievementIdEntries[] = {
    {0, "None"},
    {1, "SpendEnergy"},
    {2, "DailyEntry"},
    {3, "CollectStars"},
    {4, "PerformAttack"},
    {5, "PerformRaid"},
    {6, "CollectWinner"},
    {7, "EarnTournamentPoints"},
    {8, "GetTournamentCups"},
    {9, "UnlockLocation"},
    {10, "WatchAdv"},
    {11, "VarkoWheelRoulette"},
    {12, "InviteFriends"},
    {13, "WinShuffle"},
};
}

VARKO_ENUM_LOOKUPS(AchievementId)

namespace {
// Empty is 0, so a zero-initialised result is a named outcome and cannot be told from one that was
// set to Empty.
constexpr Detail::EnumEntry kActionCollectOpenResultEntries[] = {
    {0, "Empty"},
    {1, "Next"},
    {2, "Bonus"},
};
}

// The last expansion before the macro is undefined. A further enumeration goes above that point,
// table first, and its functions need declarations in Enums.h before other files can call them.
VARKO_ENUM_LOOKUPS(ActionCollectOpenResult)

} // namespace BrisenKovald::Enums

#undef VARKO_ENUM_LOOKUPS
