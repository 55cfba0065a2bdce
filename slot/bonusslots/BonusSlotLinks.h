#pragma once
// What the extra-symbol pop-ups reach of the managers; set by the game context.

namespace Varko::Bonuses {
class BonusHolder;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
}

namespace Varko::Bandit {

class BanditManager;

/// The bonus registry, the slot-machine manager, the pop-up factory and the deferred actions of the
/// running context;
/// null while none is set (the pop-ups then find nothing to show). Main thread only.
struct BonusSlotLinks {
    Bonuses::BonusHolder* bonusHolder = nullptr;
    BanditManager* bandit = nullptr;
    Core::PopUpFactory* popUpFactory = nullptr;
    Core::ActionQueue* actionQueue = nullptr;

    static BonusSlotLinks& Current();
};

}  // namespace Varko::Bandit
