#pragma once
// The scene tags by which effects and deliveries find the HUD's bars.

#include "core/features/IChallengeTokenCounter.h"

namespace Varko::Hud::Tags {

inline constexpr const char* CoinsBar = "Varko/UI/CoinsBar";
inline constexpr const char* DiamondsBar = "Varko/UI/DiamondsBar";
inline constexpr const char* ShieldsBar = "Varko/UI/ShieldsBar";
inline constexpr const char* EnergyBar = "Varko/UI/EnergyBar";
inline constexpr const char* LevelAvatar = "Varko/UI/LevelAvatar";
inline constexpr const char* ChallengeHeader = Features::IChallengeTokenCounter::TAG;
inline constexpr const char* EventBar = "Varko/UI/EventBar";

}  // namespace Varko::Hud::Tags
