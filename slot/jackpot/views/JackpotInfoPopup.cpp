/*
 * Fills the cards of the jackpot window and turns a press on a card's spin button into a queued
 * minigame. Paint pairs the sorted jackpots with the cards, and keeps the item ids and the event
 * subscriptions that go with them. Later calls find each jackpot again by its id, because its item
 * may go while the window is open. OnDestroy gives the subscriptions back.
 */
#include "slot/jackpot/views/JackpotInfoPopup.h"

#include <algorithm>
#include <optional>

#include "core/actions/ActionQueue.h"
#include "core/features/IHints.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/jackpot/JackpotAspect.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/jackpot/views/JackpotInfoItem.h"
#include "slot/jackpot/views/JackpotPopUps.h"
#include "slot/jackpot/views/JackpotViewContext.h"

namespace Varko::Jackpot {

// Only the card refs are copied. The shown ids and subscriptions belong to the window that painted
// them, so a copy gathers its own in Paint.
JackpotInfoPopup::JackpotInfoPopup(const JackpotInfoPopup& other) : WindowBaseView(other), views(other.views) {}

// The copied refs come from the source window, so each is exchanged for its counterpart in the
// clone.
void JackpotInfoPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    for (auto& view : views) view = map.Map(view);
}

// The cards are initialised before InfoJackpotsSeen marks the jackpots seen. Without a context
// both closing steps are skipped.
void JackpotInfoPopup::Start() {
    Paint();
    WindowBaseView::Start();
    IJackpotViewContext* context = JackpotContextOrNull();
    if (PersonalJackpot* controller = context != nullptr ? context->JackpotControllerOrNull() : nullptr) controller->InfoJackpotsSeen();
    if (Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr) hints->KillHint("jackpot");
}

// The handlers capture this window, so they must be removed before it goes. A card that is already
// gone yields null and is passed over.
void JackpotInfoPopup::OnDestroy() {
    for (auto& [card, id] : spinSubscriptions) {
        if (JackpotInfoItem* item = card.Get()) item->OnSpinClickEv.Unsubscribe(id);
    }
    spinSubscriptions.clear();
    WindowBaseView::OnDestroy();
}

void JackpotInfoPopup::Paint() {
    PersonalJackpot* controller = JackpotControllerOrNull();
    std::vector<JackpotAspect*> jackpots = controller != nullptr ? controller->GetJackpots() : std::vector<JackpotAspect*>{};
    // Jackpots with equal SortIndex keep the order GetJackpots gave them. With indexes 1 and 5 and
    // three cards, card 0 shows 5, card 1 shows 1 and card 2 is hidden.
    std::stable_sort(jackpots.begin(), jackpots.end(),
                     [](const JackpotAspect* a, const JackpotAspect* b) { return a->SortIndex() > b->SortIndex(); });
    for (std::size_t i = 0; i < views.size(); ++i) {
        JackpotInfoItem* card = views[i].Get();
        if (card == nullptr) continue;
        if (i >= jackpots.size()) {
            card->GetGameObject().SetActive(false);
            continue;
        }
        card->Init(jackpots[i]);
        if (const auto id = PersonalJackpot::ItemIdOf(jackpots[i])) shownIds.push_back(*id);
        spinSubscriptions.emplace_back(card, card->OnSpinClickEv.Subscribe([this](JackpotAspect& ja) { OnSpinClick(ja); }));
    }
}

// Ids that no longer resolve are left out, so the result may be shorter than the row of cards, and
// empty without a controller.
std::vector<JackpotAspect*> JackpotInfoPopup::Jackpots() const {
    std::vector<JackpotAspect*> shown;
    PersonalJackpot* controller = JackpotControllerOrNull();
    for (const std::int32_t id : shownIds) {
        if (JackpotAspect* jackpot = controller != nullptr ? controller->FindJackpotOrNull(id) : nullptr) shown.push_back(jackpot);
    }
    return shown;
}

void JackpotInfoPopup::OnSpinClick(JackpotAspect& jackpot) {
    HideAndDestroy();
    IJackpotViewContext* context = JackpotContextOrNull();
    Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr;
    if (queue == nullptr) return;
    const std::optional<std::int32_t> id = PersonalJackpot::ItemIdOf(&jackpot);
    // The id is read now because the queued action keeps neither this window nor the jackpot's
    // reference.
    if (!id) return;
    // The card's own jackpot, found again by its item id when the action runs: another jackpot
    // may share its type, and its item may be gone by then.
    queue->Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [id = *id] {
        IJackpotViewContext* now = JackpotContextOrNull();
        PersonalJackpot* controller = now != nullptr ? now->JackpotControllerOrNull() : nullptr;
        Core::PopUpFactory* factory = now != nullptr ? now->PopUpFactoryOrNull() : nullptr;
        // Context, controller and factory are looked up afresh when the action runs. If one is
        // missing, no minigame opens.
        if (controller == nullptr || factory == nullptr) return;
        if (JackpotAspect* played = controller->FindJackpotOrNull(id)) JackpotPopUps::ShowJackpotMiniGame(*factory, *controller, played);
    });
}

void JackpotInfoPopup::OnBack() {
    Engine::Log::Info("[JackpotInfoPopup] [OnBack] the cards");
    // The parameter is checked first, so an animator without "LeftPart" is left alone. True
    // selects the cards, and OnInfo sets false for the rules.
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>(); animator != nullptr && animator->HasParameter("LeftPart")) {
        animator->SetBool("LeftPart", true);
    }
}

void JackpotInfoPopup::OnInfo() {
    Engine::Log::Info("[JackpotInfoPopup] [OnInfo] the rules");
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>(); animator != nullptr && animator->HasParameter("LeftPart")) {
        animator->SetBool("LeftPart", false);
    }
}

}  // namespace Varko::Jackpot
