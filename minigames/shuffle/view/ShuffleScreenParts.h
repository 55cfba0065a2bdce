#pragma once
// What the source files of `ShuffleScreen` share: the context look-ups and small helpers over its
// widgets. Included by those files only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"
#include "engine/scene/Object.h"
#include "minigames/IMinigamesViewContext.h"
#include "widgets/counters/TweenCounter.h"

namespace Varko::Shuffle::View::ScreenParts {

inline Minigames::IMinigamesViewContext* Minigames() { return Minigames::InstalledMinigamesContextOrNull(); }

inline Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

/// "07", "12": a score on the result panel.
inline std::string TwoDigits(std::int32_t value) {
    const std::string digits = std::to_string(value);
    return value >= 0 && value < 10 ? "0" + digits : digits;
}

inline void Count(Util::Components::TweenCounter* counter, std::int64_t value) {
    if (counter != nullptr) counter->SetValue(value);
}

template <typename T, std::size_t N>
void ForEach(const std::array<Engine::Ref<T>, N>& refs, const std::function<void(T&, int)>& call) {
    for (std::size_t i = 0; i < N; ++i) {
        if (T* item = refs[i].Get()) call(*item, static_cast<int>(i));
    }
}

}  // namespace Varko::Shuffle::View::ScreenParts
