#pragma once
// The VIP offer as the minigames and the attack and raid results open it.

#include <functional>

namespace Varko::Core {

class PopUpFactory;

/// Opens the VIP offer, which calls `onComplete` when it closes; without a factory or with the
/// window missing (logged), calls it at once.
void ShowVipOfferThen(PopUpFactory* popUpFactory, const std::function<void()>& onComplete);

}  // namespace Varko::Core
