/*
 * Opens the journal's windows and toasts and builds their templates in code. The two windows are
 * instantiated at once from the template the game config names. A toast takes a longer path: it
 * first waits a limited time for the aggressor's avatar, then is queued in the factory at the
 * lowest priority, and is instantiated and filled only when its turn comes. The build methods wire
 * the components' references and the placeholder names that the widgets later fill.
 */
#include "progression/journal/view/JournalPopUps.h"

#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "core/actions/ActionPriority.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/PopUp.h"
#include "progression/journal/view/JournalEntryWidget.h"
#include "progression/journal/view/JournalNotification.h"
#include "progression/journal/view/JournalWindow.h"
#include "progression/journal/view/RevengeEntryWidget.h"
#include "progression/journal/view/RevengeRandomWidget.h"
#include "progression/journal/view/RevengeWindow.h"
#include "widgets/avatars/AvatarPreloader.h"
#include "widgets/users/UserWidget.h"
#include "widgets/users/UserWidgetTemplate.h"

namespace Varko::Journal::View {

using Core::PopUpFactory;
using Core::TemplateParts;
using Engine::GameObject;

// `host` is a function, asked again for each toast, so the routine host need not exist yet when
// this object is made.
JournalPopUps::JournalPopUps(Core::PopUpFactory& factory, Util::IAvatarUserDirectory& users, Util::IAvatarImages& images,
                             std::function<Engine::RoutineHost*()> host)
    : factory(factory), users(users), images(images), host(std::move(host)) {}

JournalPopUps::~JournalPopUps() { *alive = false; }

Core::WindowBaseView* JournalPopUps::ShowJournalPopup() {
    PopUpFactory::LogShow("ShowJournalPopup");
    GameObject& object = PopUpFactory::Instantiate(PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->JournalPopup));
    // The configured template must carry a `JournalWindow`, as the one from `BuildJournalTemplate`
    // does.
    auto& window = PopUpFactory::Require<JournalWindow>(object);
    PopUpFactory::SendOfferShowed("Journal");
    return &window;
}

// Unlike the journal's window, this one sends no offer event and is not returned to the caller.
void JournalPopUps::ShowRevengePopup() {
    PopUpFactory::LogShow("ShowRevengePopup");
    PopUpFactory::Instantiate(PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->RevengePopup));
}

void JournalPopUps::ShowJournalNotification(std::int64_t aggressor, std::int32_t shotResult,
                                            const std::optional<BrisenKovald::Server::ItemUnit>& stolen) {
    PopUpFactory::LogShow("ShowJournalNotification");
    Engine::RoutineHost* routines = host ? host() : nullptr;
    // Without a host there is nothing to run the wait on, so the toast is queued at once, whether
    // or not the avatar is loaded.
    if (routines == nullptr) {
        QueueNotification(aggressor, shotResult, stolen);
        return;
    }
    // The preloader may complete inside its constructor: the completion only queues.
    auto slot = std::make_shared<std::shared_ptr<Util::AvatarPreloader>>();
    std::weak_ptr<bool> life = alive;
    auto preload = std::make_shared<Util::AvatarPreloader>(
        aggressor,
        [this, life, slot, aggressor, shotResult, stolen] {
            if (life.expired()) return;
            QueueNotification(aggressor, shotResult, stolen);
            // The slot is still empty when the completion runs inside the constructor; there is
            // then nothing in `preloads` to remove.
            if (*slot) std::erase(preloads, *slot);
        },
        AVATAR_WAIT_SECONDS, users, images, *routines);
    // A preloader that has already completed is not kept: its completion has run, so nothing would
    // take it out of `preloads` again.
    if (!preload->Completed()) {
        *slot = preload;
        // Keeps the pending preloader alive after this method returns, until its completion
        // removes it.
        preloads.push_back(std::move(preload));
    }
}

void JournalPopUps::QueueNotification(std::int64_t aggressor, std::int32_t shotResult,
                                      std::optional<BrisenKovald::Server::ItemUnit> stolen) {
    // The values are captured by copy because the action may run long after the caller has
    // returned. The config and the template are looked up when it runs, not when it is queued.
    factory.EnqueuePopUp(Core::ActionPriority::LOWEST, PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_NOTIFICATIONS,
                         [this, aggressor, shotResult, stolen] {
                             GameObject& object = PopUpFactory::Instantiate(
                                 PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->JournalNotification));
                             PopUpFactory::Require<JournalNotification>(object).Init(aggressor, shotResult, stolen);
                         });
}

void JournalPopUps::BuildJournalTemplate(GameObject& root) {
    auto* window = &Core::TemplateParts::Window<JournalWindow>(root, "Journal");
    // A label of its own beside the list, handed to the window as the object for an empty journal.
    window->emptyJournal = &Core::PopUpTemplates::Label(root, "EmptyJournal", "Nobody attacked you yet").GetGameObject();
    // The callback builds the row's parts and wires them to its widget, so that cloned rows have
    // references for `OnCloned` to redirect.
    window->scroll = &TemplateParts::VerticalList(root, "Entries", {600, 700}, {600, 120}, [](GameObject& row) {
        auto* widget = row.AddComponent<JournalEntryWidget>();
        widget->user = &Framework::Users::UserWidgetTemplate::Build(row, "User");
        // The placeholders must match the names `JournalEntryWidget::Set` fills, "text" and
        // "count"; the same holds for "time" below.
        widget->description = &TemplateParts::Format(row, "Description", "{text} {count}");
        widget->icon = TemplateParts::Child(row, "Icon").AddComponent<Engine::Image>();
        widget->time = &TemplateParts::Format(row, "Time", "{time}");
        // Without styles each `Set` of an entry would log an unknown style and show neither text
        // nor icon.
        widget->styles = JournalStyle::Defaults();
    });
    TemplateParts::BoundButton(root, "ButtonClose", "Close", &Core::WindowBaseView::HideAndDestroy);
}

// Builds two ways to attack: one fixed block for a random user, outside the scrolled list, and a
// list with a row for each aggressor.
void JournalPopUps::BuildRevengeTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<RevengeWindow>();
    Core::PopUpTemplates::Label(root, "Title", "Revenge");
    GameObject& random = TemplateParts::Child(root, "Random");
    auto* randomWidget = random.AddComponent<RevengeRandomWidget>();
    randomWidget->user = &Framework::Users::UserWidgetTemplate::Build(random, "User");
    randomWidget->randomUser = &Core::PopUpTemplates::Label(random, "RandomUser", "?").GetGameObject();
    // The button is made with an empty click handler and handed to the widget as `attackButton`;
    // the rows below do the same.
    randomWidget->attackButton = TemplateParts::Button(random, "ButtonAttack", "Attack", {}).GetComponent<Engine::Button>();
    window->scroll = &TemplateParts::VerticalList(root, "Enemies", {600, 600}, {600, 120}, [](GameObject& row) {
        auto* widget = row.AddComponent<RevengeEntryWidget>();
        widget->user = &Framework::Users::UserWidgetTemplate::Build(row, "User");
        widget->attackButton = TemplateParts::Button(row, "ButtonAttack", "Revenge", {}).GetComponent<Engine::Button>();
    });
    TemplateParts::BoundButton(root, "ButtonClose", "Close", &Core::WindowBaseView::HideAndDestroy);
}

// The root gets the window parts first, since the next step changes the `PopUp` component found on
// it.
void JournalPopUps::BuildNotificationTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    // A toast is no pop-up: it is counted among the notifications instead.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    auto* toast = root.AddComponent<JournalNotification>();
    toast->user = &Framework::Users::UserWidgetTemplate::Build(root, "User");
    // The names are those `JournalNotification::Init` fills; a toast has no time label.
    toast->description = &TemplateParts::Format(root, "Description", "{text} {count}");
    toast->styles = JournalStyle::Defaults();
}

}  // namespace Varko::Journal::View
