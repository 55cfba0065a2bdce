/*
 * Offers progression managers to view code through one interface without owning them. The
 * constructor binds one reference per owner; afterwards the pointer getters return whatever that
 * owner holds when called, and the two navigation methods forward to the navigation manager if
 * there is one. Because the owners are remembered and not their contents, this object can be built
 * before the managers are. Destroying it leaves the managers untouched.
 */
#pragma once
// What the scene components behind `Tutorial::IProgressionViewContext` reach of the game context.

#include <memory>

#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Services {
class ExternalStorage;
}
namespace Varko::Tutorial {
// Names alone suffice for the reference fields and for the inline `get()` calls. A getter that
// converts to a different type or calls a member must be defined in the .cpp, where the full class
// is included.
class HintManager;
class TutorialManager;
}  // namespace Varko::Tutorial
namespace Varko::Profiles {
class ProfileManager;
}
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Features {
class IPiggyBank;
class IRandomAttackTarget;
}  // namespace Varko::Features
namespace Varko::Offers {
class OfferController;
}
namespace Varko::Journal {
class JournalList;
}
namespace Varko::Achievements {
class AchievementList;
}
namespace Varko::DailyBonus {
class DailyBonusController;
}
namespace Varko::DailyQuest {
class DailyQuestController;
}
namespace Varko::News {
class NewsCache;
}
namespace Varko::Questionnaire {
class QuestionnaireController;
}
namespace Varko::Core {

class ActionQueue;
class PopUpFactory;

/// `Tutorial::IProgressionViewContext` over the managers `GameContext` owns. It reaches `ExternalStorage`,
/// `ActionQueue`, `HintManager`, `PopUpFactory`, `ProfileManager`, `NavigationManager`, `PlayerData`,
/// `IRandomAttackTarget`, `TutorialManager`, `OfferController`, `JournalList`, `AchievementList`,
/// `DailyBonusController`, `DailyQuestController`, `NewsCache`, `QuestionnaireController`, `IPiggyBank`. Each getter
/// answers null while its manager does not exist. Made and registered once by the game context; main thread only.
class ProgressionContext final : public Tutorial::IProgressionViewContext {
public:
    // Every parameter is a `const` reference to a `unique_ptr`, so the call moves no ownership and
    // the caller's variables stay the owners. Nothing is dereferenced, which makes empty owners
    // valid input. Pass named owners: a temporary built from `nullptr` would be gone before the
    // first getter call.
    ProgressionContext(const std::unique_ptr<Services::ExternalStorage>& externalStorage,
                       const std::unique_ptr<Core::ActionQueue>& actionQueue,
                       const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager,
                       const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                       const std::unique_ptr<Profiles::ProfileManager>& profileManager,
                       const std::unique_ptr<Navigation::NavigationManager>& navigationManager,
                       const std::unique_ptr<::Varko::Player::PlayerData>& player,
                       const std::unique_ptr<Features::IRandomAttackTarget>& attackTarget,
                       const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial,
                       const std::unique_ptr<::Varko::Offers::OfferController>& offers,
                       const std::unique_ptr<::Varko::Journal::JournalList>& journalList,
                       const std::unique_ptr<Achievements::AchievementList>& achievementList,
                       const std::unique_ptr<::Varko::DailyBonus::DailyBonusController>& dailyBonus,
                       const std::unique_ptr<::Varko::DailyQuest::DailyQuestController>& dailyQuest,
                       const std::unique_ptr<::Varko::News::NewsCache>& news,
                       const std::unique_ptr<::Varko::Questionnaire::QuestionnaireController>& questionnaireController,
                       const std::unique_ptr<Features::IPiggyBank>& piggyBankState)
        : externalStorage(externalStorage),
          actionQueue(actionQueue),
          hintManager(hintManager),
          popUpFactory(popUpFactory),
          profileManager(profileManager),
          navigationManager(navigationManager),
          player(player),
          attackTarget(attackTarget),
          tutorial(tutorial),
          offers(offers),
          journalList(journalList),
          achievementList(achievementList),
          dailyBonus(dailyBonus),
          dailyQuest(dailyQuest),
          news(news),
          questionnaireController(questionnaireController),
          piggyBankState(piggyBankState) {}

    // Test the result of this very call before using it. A non-null answer from an earlier call
    // proves nothing once the owner may have been reset, and the pointer does not keep the manager
    // alive.
    [[nodiscard]] ::Varko::Tutorial::TutorialManager* TutorialOrNull() override { return tutorial.get(); }
    [[nodiscard]] ::Varko::Tutorial::HintManager* HintManagerOrNull() override { return hintManager.get(); }
    [[nodiscard]] Core::ActionQueue* ActionQueueOrNull() override { return actionQueue.get(); }
    [[nodiscard]] ::Varko::Player::PlayerData* PlayerOrNull() override { return player.get(); }
    // Narrows the stored `OfferController` to `IOfferTrigger`, so callers see just what that
    // interface declares. The conversion needs the full controller class, hence the body in the
    // .cpp.
    [[nodiscard]] Features::IOfferTrigger* OffersOrNull() override;
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] ::Varko::DailyQuest::DailyQuestController* DailyQuestOrNull() override { return dailyQuest.get(); }
    [[nodiscard]] ::Varko::DailyBonus::DailyBonusController* DailyBonusOrNull() override { return dailyBonus.get(); }
    // Read from its owner like the managers around it, so the storage too can be absent and needs
    // the same null test.
    [[nodiscard]] Services::ExternalStorage* ExternalStorageOrNull() override { return externalStorage.get(); }
    [[nodiscard]] ::Varko::Journal::JournalList* JournalListOrNull() override { return journalList.get(); }
    [[nodiscard]] Achievements::AchievementList* AchievementListOrNull() override { return achievementList.get(); }
    [[nodiscard]] ::Varko::News::NewsCache* NewsOrNull() override { return news.get(); }
    [[nodiscard]] ::Varko::Questionnaire::QuestionnaireController* QuestionnaireOrNull() override {
        return questionnaireController.get();
    }
    [[nodiscard]] Profiles::ProfileManager* ProfileManagerOrNull() override { return profileManager.get(); }
    // The piggy bank is held by interface already, so the pointer passes through unconverted.
    [[nodiscard]] Features::IPiggyBank* ProfilePiggyBankOrNull() override { return piggyBankState.get(); }
    // The field has the returned pointee type, so unlike `OffersOrNull` no base conversion takes
    // place.
    [[nodiscard]] Features::IRandomAttackTarget* RandomAttackTargetOrNull() override;
    // This and the next method return nothing. With no navigation manager the request is lost, not
    // queued, so a caller that needs the move has to ask again later.
    void NavigateToPyramidInvite() override;
    void NavigateToAchievements() override;

private:
    // The fields refer to the owners themselves. If an owner swaps manager A for manager B, the
    // next getter call returns B without any update here; a copied raw pointer would still point
    // at the destroyed A.
    const std::unique_ptr<Services::ExternalStorage>& externalStorage;
    const std::unique_ptr<Core::ActionQueue>& actionQueue;
    const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Profiles::ProfileManager>& profileManager;
    // Not handed out: view code can trigger the two navigation methods below the getters but
    // cannot steer navigation freely.
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
    const std::unique_ptr<::Varko::Player::PlayerData>& player;
    const std::unique_ptr<Features::IRandomAttackTarget>& attackTarget;
    const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial;
    // Typed on the concrete controller because a reference to an interface-typed `unique_ptr`
    // could not bind to an owner of `OfferController`.
    const std::unique_ptr<::Varko::Offers::OfferController>& offers;
    const std::unique_ptr<::Varko::Journal::JournalList>& journalList;
    const std::unique_ptr<Achievements::AchievementList>& achievementList;
    const std::unique_ptr<::Varko::DailyBonus::DailyBonusController>& dailyBonus;
    const std::unique_ptr<::Varko::DailyQuest::DailyQuestController>& dailyQuest;
    const std::unique_ptr<::Varko::News::NewsCache>& news;
    const std::unique_ptr<::Varko::Questionnaire::QuestionnaireController>& questionnaireController;
    // Declaration order is also initialisation order, so a field added here belongs at the same
    // place in the constructor's initializer list.
    const std::unique_ptr<Features::IPiggyBank>& piggyBankState;
};

}  // namespace Varko::Core
