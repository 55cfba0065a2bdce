#pragma once

namespace Varko::Util {

/// The shape of a timer text (`StringUtil::FormatTimer`).
enum class TimerFormat : int {
    HHMMSS = 0,
    HHMM = 200,
    SS = 300,
    DDHHMMSS = 400,
    DHMorHMS = 450,
    SSMs = 500,
};

}  // namespace Varko::Util
