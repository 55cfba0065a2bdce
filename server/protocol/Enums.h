/*
 * Gives the numeric codes of the game protocol typed names as scoped enums, and declares for each
 * enum the same four free functions, picked by overload on the enum type. A received number is
 * cast to its enum, NameOrNull or ToString turns that into text, and TryParse goes from text back
 * to a value. The same word can stand in several enums under different numbers, so the enum type
 * must be known before a number or a name can be read correctly. Nothing here holds shared state,
 * and the calls need no particular order. PremiumFeature values can also be combined, through
 * operator|.
 */
#pragma once

// Enumerations whose numbers are shared with the game server. Every one is a signed 32-bit
// integer; numbers the server sends that a list does not name are carried through unchanged, and
// ToString shows them as their decimal digits. Member names are part of the format (item-name
// tables, shop-lot tags, analytics ids), letter for letter.

#include <cstdint>
#include <string>
#include <string_view>

namespace BrisenKovald::Enums {

// The numbers 15, 43 to 45, 77 to 99, 128, 129, 137 and 188 to 198 have no member. A cast such as
// static_cast<ItemType>(15) is still well defined, because the underlying type is fixed: the
// object holds 15, NameOrNull gives null and ToString gives "15". A switch over this type
// therefore needs a default branch. Each member has its own explicit number, so adding a line
// shifts no other; a member written without a number would take the previous value plus one.
enum class ItemType : int32_t {
    none = 0,
    bootstrap = 1,
    coins = 2,
    energy = 3,
    stars = 4,
    bandit = 5,
    shield = 6,
    fieldController = 7,
    fieldLocation = 8,
    fieldItem = 9,
    actionCollect = 10,
    level = 11,
    cards = 12,
    actionRaid = 13,
    raidHost = 14,
    shop = 16,
    actionAttack = 17,
    attackHost = 18,
    locationShield = 19,
    tournamentController = 20,
    tournamentCup = 21,
    tournamentTop = 22,
    hintTapToSpin = 23,
    hintEnergy = 24,
    hintShields = 25,
    hintAttack = 26,
    hintRaid = 27,
    hintLocalEvent = 28,
    hintNoEnergy = 29,
    hintVarkoWheel = 30,
    hintBandit = 31,
    linkReward = 32,
    offersDispatcher = 33,
    hintActivateOfferConversionEnergy = 34,
    offerConversionEnergy = 35,
    advEnergy = 36,
    hintDeactivateOfferConversionEnergy = 37,
    hintCollect = 38,
    journalEntry = 39,
    journalEnemy = 40,
    journalDispatcher = 41,
    diamonds = 42,
    miniTournament = 46,
    returnReward = 47,
    returnRewardSpecial = 48,
    rewardBox = 49,
    bonusBanditGoldFactor = 50,
    bonusBanditCoinsFactor = 51,
    bonusScoresFactor = 52,
    bonusShopFactor = 53,
    bonusShopCost = 54,
    bonusBanditAddDiamonds = 55,
    bonusBanditAddCards = 56,
    bonusBanditAddToolCollectRestart = 57,
    bonusPremium = 58,
    toKill = 59,
    toolRepair = 60,
    toolAttackFactorBonus = 61,
    toolRaidFactorBonus = 62,
    toolCollectRestart = 63,
    credits = 64,
    points = 65,
    varkoWheel = 66,
    toolLocationShield = 67,
    jackpotB1 = 68,
    jackpotB2 = 69,
    goldbar = 70,
    jackpotS = 71,
    jackpotL = 72,
    rank = 73,
    bonusChallengeTokenFactor = 74,
    bonusBanditAddVarkoBox = 75,
    bonusBanditMultiAttack = 76,
    // The numbering jumps from 76 to 100 here, so a loop that counts up from none passes through
    // values that have no name.
    hintAutoSpin = 100,
    hintNoAds = 101,
    hintStartOfferConversionEnergy = 102,
    hintJackpot = 103,
    hintActivateOfferConversionCoins = 104,
    hintDeactivateOfferConversionCoins = 105,
    offerConversionCoins = 106,
    personalEventChain = 107,
    personalEventChainTimeBonus = 108,
    interstitials = 109,
    piggyBank = 110,
    cardsWheel = 111,
    shuffle = 112,
    achievementReward = 113,
    achievementSpendEnergy = 114,
    achievementDailyEntry = 115,
    achievementDailyEntryController = 116,
    achievementCollectStars = 117,
    achievementPerformAttack = 118,
    achievementPerformRaid = 119,
    achievementCollectWinner = 120,
    achievementEarnTournamentPoints = 121,
    achievementGetTournamentCups = 122,
    achievementUnlockLocation = 123,
    achievementWatchAdv = 124,
    achievementVarkoWheelRoulette = 125,
    achievementInviteFriend = 126,
    achievementWinShuffle = 127,
    pyramidController = 130,
    pyramidFriend = 131,
    pyramidSubFriend = 132,
    advCoins = 133,
    hintHideCollectAll = 134,
    scheduledReward = 135,
    hintHidePremium = 136,
    hintHideShuffle = 138,
    dailyBonus = 139,
    hintHideBet = 140,
    shopTimer = 141,
    promoController = 142,
    promoTournamentBoost = 143,
    promoMaxBet = 144,
    promoBuildPrice = 145,
    promoVarkoWheel = 146,
    offerContract = 147,
    promoStartOfferContract = 148,
    challengeController = 149,
    challenge = 150,
    challengeLocation = 151,
    challengeBandit = 152,
    challengeReward = 153,
    hintDailyBonus = 154,
    parrot = 155,
    session = 156,
    promoExtraEnergy = 157,
    promoExtraDiamonds = 158,
    promoExtraCoins = 159,
    promoGoldBarsBoost = 160,
    varkoBoxRegular = 161,
    varkoBoxSuper = 162,
    promoVarkoBoxRegular50 = 163,
    promoVarkoBoxSuper50 = 164,
    promoVarkoBoxAll25 = 165,
    promoLocationBoost = 166,
    promoBanditGoldenBar = 167,
    bonusShopFactorFirst = 168,
    offerContextLogin = 169,
    offerContextCoins = 170,
    offerContextEnergy = 171,
    offerContextCards = 172,
    worldShield = 173,
    hintUnlockDailyQuest = 174,
    dailyQuest = 175,
    dailyQuestTaskRollBandit = 176,
    dailyQuestTaskAttackEnemy = 177,
    dailyQuestTaskRaidEnemy = 178,
    dailyQuestTaskPerfectRaidEnemy = 179,
    dailyQuestTaskUpgradeBuildings = 180,
    dailyQuestTaskEarnItemsOnBandit = 181,
    dailyQuestTaskWinCollect = 182,
    dailyQuestTaskEarnTournamentPoints = 183,
    dailyQuestTaskCollectDefenceBonuses = 184,
    dailyQuestTaskCompleteChainEventTask = 185,
    dailyQuestTaskWinShuffle = 186,
    dailyQuestTaskWatchAdv = 187,
    hintQuestionnaire = 199,
    competition = 200,
    competitionCup = 201,
    competitionCupScores = 202,
    hintUnlockCompetition = 203,
    miniTournamentStarter = 204,
    // This is the highest number in the list, so a table indexed directly by ItemType needs 206
    // entries, more than there are members. The index still needs a range check, since an ItemType
    // can hold a negative or a larger number.
    miniTournamentCup = 205,
};

// A separate numbering from ItemType, even where the words agree. From 2 to 11 both lists give the
// same names, 1 is tutorial here and bootstrap there, and from 12 on they part: shop is 14 here
// but 16 in ItemType, and 12 is actionRaid here but cards there. Casting one type to the other
// gives a wrong item without any error. This list is also coarser in places, with one hint (17)
// where ItemType numbers hintTapToSpin, hintEnergy and others one by one.
enum class ItemClass : int32_t {
    none = 0,
    tutorial = 1,
    coins = 2,
    energy = 3,
    stars = 4,
    bandit = 5,
    shield = 6,
    fieldController = 7,
    fieldLocation = 8,
    fieldItem = 9,
    actionCollect = 10,
    level = 11,
    actionRaid = 12,
    personalEvent = 13,
    shop = 14,
    actionAttack = 15,
    locationShield = 16,
    hint = 17,
    tournamentController = 18,
    tournamentCup = 19,
    tournamentTop = 20,
    linkReward = 21,
    offerConversion = 22,
    advEnergy = 23,
    journal = 24,
    journalEntry = 25,
    journalEnemy = 26,
    personalEventTimeBonus = 27,
    diamonds = 28,
    interstitials = 29,
    rewardBox = 30,
    offerContext = 31,
    bonus = 32,
    bonusLots = 33,
    achievement = 34,
    achievementReward = 35,
    offerContextOld = 36,
    toolRepair = 37,
    worldShield = 38,
    piggyBank = 39,
    toolCollectRestart = 40,
    pyramidFriend = 41,
    shuffle = 42,
    advCoins = 43,
    credits = 44,
    premium = 45,
    varkoWheel = 46,
    // 47 is skipped, the one gap between none and miniTournamentCup in this list.
    toolLocationShield = 48,
    shopTimer = 49,
    jackpot = 50,
    promoAction = 51,
    offerContract = 52,
    challenge = 53,
    challengeLocation = 54,
    challengeBandit = 55,
    challengeReward = 56,
    dailyBonus = 57,
    parrot = 58,
    varkoBox = 59,
    promoActionChangePrice = 60,
    pyramid = 61,
    dailyQuest = 62,
    dailyQuestTask = 63,
    competition = 64,
    competitionCup = 65,
    cardsWheel = 66,
    miniTournament = 67,
    miniTournamentCup = 68,
};

// The word before the underscore names a group, and from 100 up the groups start at round numbers
// with their states counted from there: 1405 is group 14, offset 5, ActionRaidFSM_game. The group
// number is not an ItemType: diamonds is 42 there, while DiamondsFSM_initial is 3100. Larger does
// not mean further along either, as FieldLocationFSM_broken (806) stands above
// FieldLocationFSM_completed (804). No member is zero, so a value-initialised ItemStates has no
// name and prints as "0".
enum class ItemStates : int32_t {
    SharedFSM_dead = 1,
    KillFSM_initial = 66,
    BootstrapFSM_completed = 100,
    BootstrapFSM_tutorial = 101,
    // SessionFSM starts at 150, inside the same hundred as BootstrapFSM at 100. Dividing by 100
    // gives 1 for both, so that division alone cannot tell the two groups apart.
    SessionFSM_offline = 150,
    SessionFSM_active = 151,
    CoinsFSM_initial = 200,
    EnergyFSM_regeneration = 300,
    EnergyFSM_full = 301,
    StarsFSM_initial = 400,
    BanditFSM_initial = 500,
    ShieldFSM_initial = 600,
    FieldControllerFSM_initial = 700,
    FieldLocationFSM_waitInit = 800,
    FieldLocationFSM_locked = 801,
    FieldLocationFSM_start = 802,
    FieldLocationFSM_canBuild = 803,
    FieldLocationFSM_completed = 804,
    FieldLocationFSM_defenceBonus = 805,
    FieldLocationFSM_broken = 806,
    FieldItemFSM_waitInit = 900,
    FieldItemFSM_locked = 901,
    FieldItemFSM_canBuild = 902,
    FieldItemFSM_completed = 903,
    FieldItemFSM_gift = 904,
    FieldItemFSM_broken = 905,
    HintEventBasedFSM_hidden = 1000,
    HintEventBasedFSM_visible = 1001,
    HintEventBasedFSM_active = 1002,
    ActionCollectFSM_game = 1100,
    ActionCollectFSM_fail = 1101,
    ActionCollectFSM_adv = 1102,
    LevelFSM_initial = 1200,
    CardsFSM_initial = 1300,
    ActionRaidFSM_offline = 1400,
    ActionRaidFSM_waitTarget = 1401,
    ActionRaidFSM_ready = 1402,
    ActionRaidFSM_readyReCheck = 1403,
    ActionRaidFSM_waitStart = 1404,
    ActionRaidFSM_game = 1405,
    ActionRaidFSM_adv = 1406,
    RaidHostFSM_initial = 1500,
    PiggyBankFSM_accumulation = 1600,
    PiggyBankFSM_full = 1601,
    ShopFSM_initial = 1700,
    ActionAttackFSM_waitInit = 1800,
    ActionAttackFSM_offline = 1801,
    ActionAttackFSM_waitMatching = 1802,
    ActionAttackFSM_waitContext = 1803,
    ActionAttackFSM_game = 1804,
    ActionAttackFSM_adv = 1805,
    AttackHostFSM_initial = 1900,
    LocationShieldFSM_waitInitialize = 2000,
    LocationShieldFSM_active = 2001,
    TournamentControllerFSM_locked = 2100,
    TournamentControllerFSM_offline = 2101,
    TournamentControllerFSM_disabled = 2102,
    TournamentControllerFSM_waitStart = 2103,
    TournamentControllerFSM_ready = 2104,
    TournamentCupFSM_initial = 2200,
    TournamentCupFSM_waitInfo = 2201,
    TournamentCupFSM_waitForClaim = 2202,
    TournamentCupFSM_waitAutoClaim = 2203,
    TournamentTopFSM_initial = 2300,
    SocialLinkRewardFSM_available = 2400,
    SocialLinkRewardFSM_readyToClaim = 2401,
    OffersDispatcherFSM_initial = 2500,
    OfferConversionFSM_passive = 2600,
    OfferConversionFSM_waitOffline = 2601,
    OfferConversionFSM_manualActivate = 2602,
    OfferConversionFSM_active = 2603,
    OfferConversionFSM_waitStart = 2604,
    AdvRewardFSM_inactive = 2700,
    AdvRewardFSM_active = 2701,
    AdvRewardFSM_cooldown = 2702,
    JournalEntryFSM_waitInit = 2800,
    JournalEntryFSM_work = 2801,
    JournalEnemyFSM_waitInit = 2900,
    JournalEnemyFSM_work = 2901,
    JournalDispatcherFSM_initial = 3000,
    DiamondsFSM_initial = 3100,
    ReturnRewardFSM_waitOffline = 3400,
    ReturnRewardFSM_offlineGeneration = 3401,
    ReturnRewardFSM_sleep = 3402,
    ReturnRewardSpecialFSM_initialization = 3500,
    ReturnRewardSpecialFSM_waitActivation = 3501,
    ReturnRewardSpecialFSM_activeTimer = 3502,
    ReturnRewardSpecialFSM_activeReward = 3503,
    CustomRewardFSM_initial = 3600,
    CustomRewardFSM_ready = 3601,
    PredefinedFactorBonusFSM_initial = 3700,
    SimpleFactorBonusFSM_initial = 3800,
    ScoresFactorBonusFSM_initial = 3900,
    SimpleBonusFSM_initial = 4000,
    InterstitialsFSM_offline = 4100,
    InterstitialsFSM_active = 4101,
    InterstitialsFSM_cooldown = 4102,
    InterstitialsFSM_waitOffline = 4103,
    AchievementFSM_initial = 4200,
    AchievementRewardFSM_initial = 4300,
    AchievementDailyEntryControllerFSM_offline = 4400,
    AchievementDailyEntryControllerFSM_online = 4401,
    ChainEventFSM_active = 4500,
    ChainEventFSM_offline = 4501,
    ChainEventTimeBonusFSM_waiting = 4600,
    ChainEventTimeBonusFSM_active = 4601,
    ToolFSM_initial = 4700,
    PyramidControllerFSM_initial = 4800,
    PyramidFriendFSM_initial = 4900,
    PyramidFriendFSM_active = 4901,
    PyramidFriendFSM_passive = 4902,
    PyramidFriendFSM_sleep = 4903,
    PyramidSubFriendFSM_initial = 5000,
    PyramidSubFriendFSM_active = 5001,
    PyramidSubFriendFSM_passive = 5002,
    ShuffleFSM_disabled = 5100,
    ShuffleFSM_matching = 5101,
    ShuffleFSM_waitGameStart = 5102,
    ShuffleFSM_waitRoundStart = 5103,
    ShuffleFSM_gameRound = 5104,
    ShuffleFSM_gameFinished = 5105,
    CreditsFSM_initial = 5200,
    PremiumBonusFSM_active = 5300,
    PremiumBonusFSM_finished = 5301,
    OfferContractFSM_inactive = 5400,
    OfferContractFSM_readyForBuy = 5401,
    OfferContractFSM_waitReward = 5402,
    OfferContractFSM_canTake = 5403,
    ScheduledRewardFSM_waiting = 5500,
    ScheduledRewardFSM_available = 5501,
    VarkoWheelFSM_sleep = 5600,
    VarkoWheelFSM_waitingForPayment = 5601,
    VarkoWheelFSM_readyForRoll = 5602,
    PointsFSM_initial = 5800,
    DailyBonusFSM_start = 5900,
    DailyBonusFSM_armed = 5901,
    DailyBonusFSM_expired = 5902,
    DailyBonusFSM_sleep = 5903,
    ShopTimerFSM_waitInitialization = 6000,
    ShopTimerFSM_cooldown = 6001,
    JackPotFSM_accumulation = 6100,
    JackPotFSM_roll = 6101,
    GoldBarFSM_initial = 6200,
    PromoControllerFSM_offline = 6300,
    PromoControllerFSM_online = 6301,
    PromoControllerFSM_request = 6302,
    // In the five groups from 6400 to 6800 just offset 3 is named. A value such as 6400 or 6502
    // has no member, so NameOrNull gives null for it.
    PromoActionTournamentBoostFSM_active = 6403,
    PromoActionClientBasedFSM_active = 6503,
    PromoActionChangePriceFSM_active = 6603,
    PromoActionInternalFSM_active = 6703,
    PromoActionChangeAmountFSM_active = 6803,
    ChallengeControllerFSM_offline = 6900,
    ChallengeControllerFSM_online = 6901,
    ChallengeControllerFSM_request = 6902,
    ChallengeFSM_initial = 7000,
    ChallengeFSM_scheduledOffline = 7001,
    ChallengeFSM_scheduled = 7002,
    ChallengeFSM_ready = 7003,
    ChallengeFSM_activeOffline = 7004,
    ChallengeFSM_active = 7005,
    ChallengeFSM_finished = 7006,
    ChallengeFSM_history = 7007,
    ChallengeLocationFSM_initial = 7100,
    ChallengeLocationFSM_active = 7101,
    ChallengeLocationFSM_finished = 7102,
    ChallengeBanditFSM_initial = 7200,
    ChallengeBanditFSM_ready = 7201,
    ChallengeRewardFSM_initial = 7300,
    ChallengeRewardFSM_active = 7301,
    ChallengeRewardFSM_finished = 7302,
    ParrotFSM_sleep = 7400,
    ParrotFSM_active = 7401,
    ParrotFSM_ready = 7402,
    VarkoBoxFSM_ready = 7500,
    VarkoBoxFSM_spawning = 7501,
    RankFSM_initial = 7600,
    OfferContextFSM_initial = 7700,
    OfferContextFSM_active = 7701,
    WorldShieldFSM_ready = 7800,
    WorldShieldFSM_active = 7801,
    DailyQuestFSM_locked = 7900,
    DailyQuestFSM_waitingForPlayer = 7901,
    DailyQuestFSM_cooldown = 7902,
    DailyQuestFSM_active = 7903,
    DailyQuestFSM_completed = 7904,
    // The sole named state between 7904 and 9200. Its offset is 2, so 8400 and 8401 have no name
    // and appear as digits in text.
    DailyQuestTaskUpgradeBuildingsFSM_active = 8402,
    CompetitionFSM_locked = 9200,
    CompetitionFSM_offline = 9201,
    CompetitionFSM_disabled = 9202,
    CompetitionFSM_waitStart = 9203,
    CompetitionFSM_active = 9204,
    CompetitionCupFSM_initial = 9300,
    CompetitionCupFSM_waitInfo = 9301,
    CompetitionCupFSM_waitForClaim = 9302,
    CardsWheelFSM_initial = 9400,
    ChallengeFactorBonusFSM_initial = 9500,
    CompetitionCupScoresFSM_initial = 9600,
    BanditModifyBonusFSM_initial = 9700,
    MiniTournamentFSM_waitActivation = 9800,
    MiniTournamentFSM_waitConfig = 9801,
    MiniTournamentFSM_active = 9802,
    MiniTournamentStarterFSM_initial = 9900,
    // The values reach five digits here. Sorted as text, "10000" comes before "9900", so order
    // states by number and not by their printed digits.
    MiniTournamentCupFSM_initial = 10000,
    MiniTournamentCupFSM_waitForClaim = 10001,
};

// Numbers run from 1 to 59, with 24 and 41 left out. Zero has no member, so a value-initialised
// NotificationType differs from every named kind.
enum class NotificationType : int32_t {
    CantSpend = 1,
    // This member shares its name with the PurchaseStatus enum further down. That works because
    // members of an enum class are reached through their type, as
    // NotificationType::PurchaseStatus; in a plain enum the member would hide the type name in
    // this namespace.
    PurchaseStatus = 2,
    FacebookLink = 3,
    BanditResult = 4,
    ActionCollectResult = 5,
    Level = 6,
    LocationInitial = 7,
    LocationProgressReward = 8,
    ActionRaidResult = 9,
    ActionRaidFinish = 10,
    ActionRaidDamage = 11,
    PersonalEventBandit = 12,
    ActionAttackResult = 13,
    ActionAttackDamage = 14,
    CardsWheel = 15,
    BuiltFieldItem = 16,
    RepairedFieldItem = 17,
    AdvReward = 18,
    FieldItemGift = 19,
    PersonalJackPot = 20,
    PersonalJackPotStage = 21,
    CustomReward = 22,
    AchievementClaimed = 23,
    FieldRepair = 25,
    EnergyRegenerated = 26,
    Pyramid = 27,
    ShuffleNoMoney = 28,
    ShuffleTargetActivity = 29,
    ShuffleRoundResult = 30,
    LeaderboardUpdated = 31,
    VarkoWheel = 32,
    CascadeWheel = 33,
    LocationDefenceBonus = 34,
    LocationDefenceBonusAll = 35,
    ShuffleConvertCoinsToChips = 36,
    ShuffleSuperPrizeReceived = 37,
    ShuffleGameComplete = 38,
    ShuffleChatMessage = 39,
    ParrotResult = 40,
    AchievementComplete = 42,
    ShuffleConvertDiamondsToChips = 43,
    ShuffleNoDiamonds = 44,
    ShuffleNoChips = 45,
    FieldLocationCompleted = 46,
    ChallengeBanditResult = 47,
    ChallengeReward = 48,
    ChallengeNoTokens = 49,
    DailyBonusRewardClaimed__obsolete = 50,
    // The __obsolete ending is part of the member name, so ToString returns it and TryParse needs
    // it: "DailyBonusRewardClaimed" alone does not match. Removing the member would turn the text
    // for 50 into bare digits.
    DailyBonusExtraRewardClaimed__obsolete = 51,
    VarkoBoxOpened = 52,
    PiggyBankAdd = 53,
    PiggyBankCollect = 54,
    DailyQuestCompleted = 55,
    DailyQuestTaskCompleted = 56,
    MiniTournamentCupCollect = 57,
    MiniTournamentProgress = 58,
    DailyBonusReward = 59,
};

// Zero is a named choice here, so a value-initialised ActionChoice is Default and cannot be told
// apart from one that was set to Default on purpose.
enum class ActionChoice : int32_t {
    Default = 0,
    Cheat = 1,
    Activate = 2,
    BuyAndActivate = 3,
    Collect = 4,
    MarkRead = 5,
    Select = 6,
    Watched = 7,
};

// Slot numbers are a numbering of their own, from 1 to 19 without gaps. Energy is 5 here, while
// ItemType::energy is 3 and 5 is ItemType::bandit, so going from a slot to an item takes an
// explicit mapping, not a cast.
enum class BanditSlot : int32_t {
    Attack = 1,
    Bag = 2,
    Coin = 3,
    Raid = 4,
    Energy = 5,
    Shield = 6,
    Collect = 7,
    Jackpot = 8,
    Diamond = 9,
    CustomX = 10,
    CustomY = 11,
    CustomZ = 12,
    Cards = 13,
    AttackX2 = 14,
    AttackX3 = 15,
    ToolCollectRestart = 16,
    ToolRepair = 17,
    VarkoBoxStd = 18,
    VarkoBoxPrm = 19,
};

// 7 and 8 have no member. The names come close to the bonus entries of ItemType but do not always
// match once the prefix is removed: BanditMultiAttacks (14) is plural here, bonusBanditMultiAttack
// (76) is singular there. Building one name from the other therefore fails for that pair.
enum class BonusType : int32_t {
    BanditGoldFactor = 1,
    BanditCoinsFactor = 2,
    ScoresFactor = 3,
    ShopFactor = 4,
    ShopCost = 5,
    ChallengeTokenFactor = 6,
    Premium = 9,
    BanditAddDiamonds = 10,
    BanditAddCards = 11,
    BanditAddToolCollectRestart = 12,
    BanditAddVarkoBox = 13,
    BanditMultiAttacks = 14,
};

// Each value is a distinct power of two, so a sum of members can be split again in one way: 9 can
// only be EnergyNum (1) with CollectAll (8), and all five together make 31. A new member must take
// an unused bit, 32 next; a value such as 3 would read as EnergyNum plus ShieldsNum.
enum class PremiumFeature : int32_t {
    EnergyNum = 1,
    ShieldsNum = 2,
    ActionAd = 4,
    CollectAll = 8,
    EnergyTime = 16,
};

// Success (3) and InGameSuccess (4) are different values, and so are Reject (1) and InGameReject
// (5). A comparison with just one of a pair does not match the other.
enum class PurchaseStatus : int32_t {
    Reject = 1,
    Pending = 2,
    Success = 3,
    InGameSuccess = 4,
    InGameReject = 5,
};

// The first four members follow the order of offerContextLogin to offerContextCards in ItemType
// (169 to 172), but both numbers and names differ, so neither a cast nor TryParse carries a value
// from one list to the other.
enum class SpecialTag : int32_t {
    OfferTypeLogin = 1,
    OfferTypeCoins = 2,
    OfferTypeEnergy = 3,
    OfferTypeCards = 4,
    Interstitials = 5,
    UseShopFactor = 6,
    CoolDown = 7,
    CoolDownTimer = 8,
    ContractType = 9,
    ContractDays = 10,
    SpecialContentLast = 11,
    ChallengeId = 12,
    AutoActivate = 13,
};

// Counting starts at 1, so a field left at zero holds no named operation and needs its own branch.
enum class ChooserOp : int32_t {
    Absolute = 1,
    FromUntil = 2,
    ByTarget = 3,
};

enum class LeaderboardType : int32_t {
    Shuffle = 1,
    Stars = 2,
    Challenge = 3,
    // A named member like the others, so NameOrNull gives "MaxValue" for 255 and TryParse accepts
    // that word. It does not limit the type: the storage is 32 bits wide, and 4 to 254 as well as
    // numbers above 255 can be held without a name.
    MaxValue = 255,
};

enum class LocationUpgrades : int32_t {
    Time = 1,
    Reward = 2,
    Bonus = 3,
};

enum class MiniTournamentFlags : int32_t {
    // The value is zero, so OR-ing it into a mask changes nothing and an AND with it gives 0 for
    // every mask. It cannot be used the way PremiumFeature members are.
    IntroCompleted = 0,
};

enum class CompetitionKind : int32_t {
    Challenge = 1,
};

enum class ShuffleFinishReason : int32_t {
    ReloadContext = 1,
    PlayerOffline = 2,
    RefuseToPlay = 3,
    // Keeps a name for 4, so that number still prints as a word. The marker stands in front here,
    // not at the end as in NotificationType, and TryParse needs it in that place.
    Obsolete__BalanceAchieved = 4,
    NoChips = 5,
    NoActivity = 6,
    MaxScore = 7,
    AllRounds = 8,
};

// The distance to the matching ItemType entries is not constant: SpendEnergy is 1 against 114, but
// CollectStars is 3 against 117, because achievementDailyEntryController takes 116 in between.
// Adding a fixed offset would pick the wrong item. Spelling differs too, InviteFriends here and
// achievementInviteFriend there.
enum class AchievementId : int32_t {
    None = 0,
    SpendEnergy = 1,
    DailyEntry = 2,
    CollectStars = 3,
    PerformAttack = 4,
    PerformRaid = 5,
    CollectWinner = 6,
    EarnTournamentPoints = 7,
    GetTournamentCups = 8,
    UnlockLocation = 9,
    WatchAdv = 10,
    VarkoWheelRoulette = 11,
    InviteFriends = 12,
    WinShuffle = 13,
};

// Zero means Empty, a real result, so a value-initialised variable looks like an opened empty one.
// Keep a separate marker if "no result yet" has to be told apart.
enum class ActionCollectOpenResult : int32_t {
    Empty = 0,
    Next = 1,
    Bonus = 2,
};

/// Member name of a value, or null when the enumeration does not name it.
/// ToString gives the member name, or the decimal number for an unnamed value.
/// TryParse finds a member by name (exact, or ignoring ASCII letter case); false leaves value as is.
[[nodiscard]] const char* NameOrNull(ItemType value);
// Always gives text, unlike NameOrNull, whose null must be checked before use: building a
// std::string or std::string_view from a null pointer is undefined behaviour. The text leads back
// through TryParse just for named values, since "15" is not a member name.
[[nodiscard]] std::string ToString(ItemType value);
// Because a failed call leaves value untouched, give the variable a known start value or use it
// only after true. By default "shop" sets 16 while "Shop" is refused; with ignoreCase both are
// accepted. Two members that differ only in letter case would make that second form ambiguous.
[[nodiscard]] bool TryParse(std::string_view name, ItemType& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(ItemType value);
[[nodiscard]] const char* NameOrNull(ItemClass value);
[[nodiscard]] std::string ToString(ItemClass value);
// The type of the variable passed as value selects the list that is searched: "shop" gives 14 for
// an ItemClass and 16 for an ItemType.
[[nodiscard]] bool TryParse(std::string_view name, ItemClass& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(ItemClass value);
[[nodiscard]] const char* NameOrNull(ItemStates value);
[[nodiscard]] std::string ToString(ItemStates value);
// The whole name is needed, group included, as in "CoinsFSM_initial". The part "initial" occurs in
// many groups and names no state by itself.
[[nodiscard]] bool TryParse(std::string_view name, ItemStates& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(ItemStates value);
[[nodiscard]] const char* NameOrNull(NotificationType value);
[[nodiscard]] std::string ToString(NotificationType value);
[[nodiscard]] bool TryParse(std::string_view name, NotificationType& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(NotificationType value);
[[nodiscard]] const char* NameOrNull(ActionChoice value);
[[nodiscard]] std::string ToString(ActionChoice value);
[[nodiscard]] bool TryParse(std::string_view name, ActionChoice& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(ActionChoice value);
[[nodiscard]] const char* NameOrNull(BanditSlot value);
[[nodiscard]] std::string ToString(BanditSlot value);
[[nodiscard]] bool TryParse(std::string_view name, BanditSlot& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(BanditSlot value);
[[nodiscard]] const char* NameOrNull(BonusType value);
[[nodiscard]] std::string ToString(BonusType value);
[[nodiscard]] bool TryParse(std::string_view name, BonusType& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(BonusType value);
[[nodiscard]] const char* NameOrNull(PremiumFeature value);
// Names one bit only. A mask cast to PremiumFeature, such as 5 for EnergyNum with ActionAd, is not
// a member and comes out as "5"; to list the features of a mask, test each bit and convert it
// separately.
[[nodiscard]] std::string ToString(PremiumFeature value);
// Looks up a single member, so a joined text such as "EnergyNum|ActionAd" gives false. Split it
// first and combine the parsed values.
[[nodiscard]] bool TryParse(std::string_view name, PremiumFeature& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(PremiumFeature value);
[[nodiscard]] const char* NameOrNull(PurchaseStatus value);
[[nodiscard]] std::string ToString(PurchaseStatus value);
[[nodiscard]] bool TryParse(std::string_view name, PurchaseStatus& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(PurchaseStatus value);
[[nodiscard]] const char* NameOrNull(SpecialTag value);
[[nodiscard]] std::string ToString(SpecialTag value);
[[nodiscard]] bool TryParse(std::string_view name, SpecialTag& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(SpecialTag value);
[[nodiscard]] const char* NameOrNull(ChooserOp value);
[[nodiscard]] std::string ToString(ChooserOp value);
[[nodiscard]] bool TryParse(std::string_view name, ChooserOp& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(ChooserOp value);
[[nodiscard]] const char* NameOrNull(LeaderboardType value);
[[nodiscard]] std::string ToString(LeaderboardType value);
[[nodiscard]] bool TryParse(std::string_view name, LeaderboardType& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(LeaderboardType value);
[[nodiscard]] const char* NameOrNull(LocationUpgrades value);
[[nodiscard]] std::string ToString(LocationUpgrades value);
[[nodiscard]] bool TryParse(std::string_view name, LocationUpgrades& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(LocationUpgrades value);
[[nodiscard]] const char* NameOrNull(MiniTournamentFlags value);
[[nodiscard]] std::string ToString(MiniTournamentFlags value);
[[nodiscard]] bool TryParse(std::string_view name, MiniTournamentFlags& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(MiniTournamentFlags value);
[[nodiscard]] const char* NameOrNull(CompetitionKind value);
[[nodiscard]] std::string ToString(CompetitionKind value);
[[nodiscard]] bool TryParse(std::string_view name, CompetitionKind& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(CompetitionKind value);
[[nodiscard]] const char* NameOrNull(ShuffleFinishReason value);
[[nodiscard]] std::string ToString(ShuffleFinishReason value);
[[nodiscard]] bool TryParse(std::string_view name, ShuffleFinishReason& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(ShuffleFinishReason value);
[[nodiscard]] const char* NameOrNull(AchievementId value);
[[nodiscard]] std::string ToString(AchievementId value);
[[nodiscard]] bool TryParse(std::string_view name, AchievementId& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(AchievementId value);
[[nodiscard]] const char* NameOrNull(ActionCollectOpenResult value);
[[nodiscard]] std::string ToString(ActionCollectOpenResult value);
[[nodiscard]] bool TryParse(std::string_view name, ActionCollectOpenResult& value, bool ignoreCase = false);
[[nodiscard]] bool IsDefined(ActionCollectOpenResult value);

/// PremiumFeature values are single bits of the VIP feature mask.
[[nodiscard]] constexpr int32_t operator|(PremiumFeature a, PremiumFeature b) {
    // The casts are needed because a scoped enum does not convert to an integer by itself; a plain
    // a | b here would call this same operator again without end. EnergyNum | ActionAd gives 1 | 4
    // = 5, as an int32_t since 5 is no member. A third feature must therefore be cast before it is
    // added, because int32_t | PremiumFeature has no matching operator.
    return static_cast<int32_t>(a) | static_cast<int32_t>(b);
}

} // namespace BrisenKovald::Enums
