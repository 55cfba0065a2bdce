#pragma once
// What the extra-symbol pop-ups reach of the managers; set by the game context.

namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Bandit {

class BanditManager;

/// The bonus registry, the slot-machine manager and the pop-up factory of the running context;
/// null while none is set (the pop-ups then find nothing to show). Main thread only.
struct BonusSlotLinks {
    Bonuses::BonusHolder* bonusHolder = nullptr;
    BanditManager* bandit = nullptr;
    Core::PopUpFactory* popUpFactory = nullptr;

    static BonusSlotLinks& Current();
};

}  // namespace Varko::Bandit
