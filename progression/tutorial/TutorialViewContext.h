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
namespace Varko::Features {
class IPiggyBank;
class IRandomAttackTarget;
}
namespace Varko::Journal {
class JournalList;
}
namespace Varko::Achievements {
class AchievementList;
}
namespace Varko::News {
class NewsCache;
}
namespace Varko::Questionnaire {
class QuestionnaireController;
}
namespace Varko::Profiles {
class ProfileManager;
}

namespace Varko::Tutorial {

class HintManager;
class TutorialManager;

/// The managers the progression's scene components ask for. An adapter of the game context
/// implements it and is registered under it in `Framework::Contexts`; the components find it there
/// with `Contexts::Find`. Every getter answers null while the manager does not exist.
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
    [[nodiscard]] virtual Journal::JournalList* JournalListOrNull() { return nullptr; }
    [[nodiscard]] virtual Achievements::AchievementList* AchievementListOrNull() { return nullptr; }
    [[nodiscard]] virtual News::NewsCache* NewsOrNull() { return nullptr; }
    [[nodiscard]] virtual Questionnaire::QuestionnaireController* QuestionnaireOrNull() { return nullptr; }
    [[nodiscard]] virtual Profiles::ProfileManager* ProfileManagerOrNull() { return nullptr; }
    /// The piggy bank the profile window collects on close.
    [[nodiscard]] virtual Features::IPiggyBank* ProfilePiggyBankOrNull() { return nullptr; }
    /// The attack's random target, for the revenge window.
    [[nodiscard]] virtual Features::IRandomAttackTarget* RandomAttackTargetOrNull() { return nullptr; }
    // Navigation targets the progression's windows open (nothing without a navigation).
    virtual void NavigateToPyramidInvite() {}
    virtual void NavigateToAchievements() {}
};

/// The installed context as `IProgressionViewContext`, or null.
[[nodiscard]] IProgressionViewContext* ProgressionContextOrNull();
/// The tutorial of the installed context, or null.
[[nodiscard]] TutorialManager* TutorialOrNull();

}  // namespace Varko::Tutorial
