#pragma once
// What the features read and end of the player's hints.

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Varko::Features {

/// The hints the server keeps for the player, by key. The hint manager implements it. Main
/// thread only.
class IHints {
public:
    virtual ~IHints() = default;
    /// Whether the hint of that key shows now.
    [[nodiscard]] virtual bool CheckHintActive(std::string_view hintKey) const = 0;
    /// Whether a hint of that key exists, active or not (an active one exists).
    [[nodiscard]] virtual bool CheckHintExists(std::string_view hintKey) const { return CheckHintActive(hintKey); }
    /// Tells the server the hint was seen.
    virtual void KillHint(std::string_view hintKey) = 0;
    /// Raised with the key after a hint's update and after its removal; none when the
    /// implementation does not tell changes.
    [[nodiscard]] virtual Engine::Event<const std::string&>* HintChangedOrNull() { return nullptr; }
};

}  // namespace Varko::Features
