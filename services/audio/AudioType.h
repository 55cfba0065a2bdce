#pragma once

#include <cstdint>

namespace Varko::Audio {

/// The two sound channels; each has one `AudioManager`.
enum class AudioType : std::int32_t {
    Sfx = 0,
    Music = 1,
};

}  // namespace Varko::Audio
