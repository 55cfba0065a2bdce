#pragma once
// What the tutorial's and the progression's scene components reach of the game context.

namespace Varko::Core {
class ActionQueue;
class Counters;
class PopUpFactory;
}
namespace Varko::Features {
class IOfferTrigger;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::DailyQuest {
class DailyQuestController;
}
namespace Varko::DailyBonus {
class DailyBonusController;
}
namespace Varko::Services {
class ExternalStorage;
}

namespace Varko::Tutorial {

class HintManager;
class TutorialManager;

/// The managers the progression's scene components ask for. The object that the game context
/// installs with `GameBehaviour::SetContext` implements it next to `IViewContext`; the components
/// find it by a cast. Every getter answers null while the manager does not exist.
class IProgressionViewContext {
public:
    virtual ~IProgressionViewContext() = default;
    [[nodiscard]] virtual TutorialManager* TutorialOrNull() = 0;
    [[nodiscard]] virtual HintManager* HintManagerOrNull() = 0;
    [[nodiscard]] virtual Core::ActionQueue* ActionQueueOrNull() = 0;
    [[nodiscard]] virtual Player::PlayerData* PlayerOrNull() = 0;
    [[nodiscard]] virtual Features::IOfferTrigger* OffersOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* PopUpFactoryOrNull() = 0;
    [[nodiscard]] virtual DailyQuest::DailyQuestController* DailyQuestOrNull() { return nullptr; }
    [[nodiscard]] virtual DailyBonus::DailyBonusController* DailyBonusOrNull() { return nullptr; }
    [[nodiscard]] virtual Services::ExternalStorage* ExternalStorageOrNull() { return nullptr; }
};

/// The installed context as `IProgressionViewContext`, or null.
[[nodiscard]] IProgressionViewContext* ProgressionContextOrNull();
/// The tutorial of the installed context, or null.
[[nodiscard]] TutorialManager* TutorialOrNull();

}  // namespace Varko::Tutorial
