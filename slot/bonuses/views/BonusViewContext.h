#pragma once
// What the bonus views reach of the game context.

#include <vector>

#include "server/protocol/Enums.h"

namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
class Timers;
}
namespace Varko::Features {
class IPlayerData;
}

namespace Varko::Bonuses {

class BonusHolder;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the bonus views find it there with `Contexts::Find`. The getters answer
/// null while the manager does not exist.
class IBonusViewContext {
public:
    virtual ~IBonusViewContext() = default;

    [[nodiscard]] virtual BonusHolder* BonusHolderOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* PopUpFactoryOrNull() = 0;
    /// The shared timers (each bonus's countdown is one of them).
    [[nodiscard]] virtual Core::Timers* TimersOrNull() = 0;
    /// The player's tools as the tool buttons read them.
    [[nodiscard]] virtual Features::IPlayerData* FeaturePlayerDataOrNull() = 0;
    /// The reel symbols of the main slot machine (empty before its item).
    [[nodiscard]] virtual std::vector<BrisenKovald::Enums::BanditSlot> MainBanditSlots() = 0;
};

/// The installed context as `IBonusViewContext`, or null.
[[nodiscard]] IBonusViewContext* BonusContextOrNull();

}  // namespace Varko::Bonuses
