/*
 * Holds the texts that name single hints as compile-time constants, so that callers of the hint
 * queries share one spelling.
 */
#pragma once
// The hint keys the features read.

#include <string_view>

namespace Varko::Tutorial::HintKey {

// Each value is the constant's name with a lower-case first letter. HintManager compares whole
// keys and minds case, so a lookup of "TapToSpin" would miss a hint filed as "tapToSpin". Change a
// value only together with the key in the hint item's descriptor.
inline constexpr std::string_view Bandit = "bandit";
inline constexpr std::string_view TapToSpin = "tapToSpin";
inline constexpr std::string_view HintHideBet = "hintHideBet";
inline constexpr std::string_view Attack = "attack";
inline constexpr std::string_view Raid = "raid";
inline constexpr std::string_view Collect = "collect";
inline constexpr std::string_view Energy = "energy";
inline constexpr std::string_view Shield = "shield";
inline constexpr std::string_view VarkoWheel = "varkoWheel";
inline constexpr std::string_view LocalEvent = "localEvent";
inline constexpr std::string_view NoEnergy = "noEnergy";
inline constexpr std::string_view AutoSpin = "autoSpin";
inline constexpr std::string_view NoAds = "noAds";
inline constexpr std::string_view Jackpot = "jackpot";
inline constexpr std::string_view HideCollectAll = "hideCollectAll";
inline constexpr std::string_view HintHidePremium = "hintHidePremium";
inline constexpr std::string_view HintHideShuffle = "hintHideShuffle";
inline constexpr std::string_view HintDailyBonus = "hintDailyBonus";
inline constexpr std::string_view HintQuestionnaire = "hintQuestionnaire";

}  // namespace Varko::Tutorial::HintKey
