/*
 * Keeps one bonus painted and lets the view sleep while nothing about it can change. Handing over
 * a bonus or calling InvalidateState marks the view and resumes its updates. Update then confirms
 * with the holder that the bonus is still filed, compares its active flag with the last one seen,
 * repaints through OnUpdateState if marked, and pauses again when it can. The holder's removal
 * event, subscribed to in OnEnable, also wakes it.
 */
#include "slot/bonuses/views/BonusView.h"

#include <string>

#include <fmt/format.h>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/Timers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "slot/bonuses/BonusAspectBase.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "slot/bonuses/views/BonusViewContext.h"

namespace Varko::Bonuses {

// Copies references and settings only. The bonus, the marks and the subscription keep their
// defaults, so a clone has no bonus until it is handed one.
BonusView::BonusView(const BonusView& other)
    : Framework::GameBehaviour(other),
      iconImage(other.iconImage),
      factorText(other.factorText),
      timerTextFormat(other.timerTextFormat),
      timerObject(other.timerObject),
      bonusType(other.bonusType),
      factorMode(other.factorMode),
      showTimer(other.showTimer),
      showFactor(other.showFactor) {}

// Passes the references copied by the constructor through the clone map, so that they name the
// clone's parts and not the source's.
void BonusView::OnCloned(const Engine::CloneMap& map) {
    iconImage = map.Map(iconImage);
    factorText = map.Map(factorText);
    timerTextFormat = map.Map(timerTextFormat);
    timerObject = map.Map(timerObject);
}

void BonusView::SetBonusAspect(BonusAspectBase* aspect) {
    // Null passes the type check, so a widget made for one type can still be cleared.
    if (static_cast<int>(bonusType) != 0 && aspect != nullptr && aspect->BonusType() != bonusType) return;
    if (aspect == bonusAspect) return;
    bonusAspect = aspect;
    // Forgetting the holder makes the next Update look the new bonus up with Holds; the removal
    // count was taken for the old one.
    heldBy = nullptr;
    bonusActive = aspect != nullptr && aspect->Active();
    InvalidateState();
}

void BonusView::InvalidateState() {
    invalidState = true;
    // A paused view would not reach UpdateState, so the mark alone is not enough.
    ResumeUpdates();
}

void BonusView::UpdateState() {
    if (!invalidState) return;
    // Cleared before painting, so that a mark set from within OnUpdateState survives for the next
    // frame.
    invalidState = false;
    OnUpdateState();
}

namespace {

BonusHolder* HolderOrNull() {
    IBonusViewContext* context = BonusContextOrNull();
    return context != nullptr ? context->BonusHolderOrNull() : nullptr;
}

}  // namespace

void BonusView::OnEnable() {
    watched = HolderOrNull();
    if (watched != nullptr) {
        // A removal of any type wakes the view; Update finds out whether its own bonus was the one
        // that went.
        removals = watched->evRemoved.Subscribe([this](BonusHolder::BonusType) { ResumeUpdates(); });
    }
    if (bonusAspect != nullptr) ResumeUpdates();  // its bonus may have gone while it was off
}

void BonusView::OnDisable() {
    // Unsubscribes only if the context still answers the same holder. Otherwise the watched one
    // may be gone, and its pointer is compared but not followed.
    if (watched != nullptr && watched == HolderOrNull()) watched->evRemoved.Unsubscribe(removals);
    watched = nullptr;
}

void BonusView::Update() {
    // A bonus removed from the registry (while its presentation keeps the old state) is never read
    // again, as its item may be gone; what is painted stays until the next hand-over.
    if (bonusAspect != nullptr) {
        IBonusViewContext* context = BonusContextOrNull();
        BonusHolder* holder = context != nullptr ? context->BonusHolderOrNull() : nullptr;
        // The removal count saves a lookup. With heldAt 4 and Removals() still 4 on the same
        // holder, nothing has left it and the bonus must still be filed; at 5, Holds has to
        // search.
        const bool held = holder != nullptr &&
                          ((holder == heldBy && holder->Removals() == heldAt) || holder->Holds(bonusAspect));
        if (held) {
            heldBy = holder;
            heldAt = holder->Removals();
        } else {
            bonusAspect = nullptr;
            // Cleared together with the pointer, so the comparison below sees no change and does
            // not mark the view for a repaint.
            bonusActive = false;
            heldBy = nullptr;
        }
    }
    const bool active = bonusAspect != nullptr && bonusAspect->Active();
    if (active != bonusActive) {
        bonusActive = active;
        invalidState = true;
    }
    UpdateState();
    // Without a bonus nothing changes until one is handed over or the view is marked; with a filed
    // one, until it goes (the holder's removal wakes it) or the holder is another.
    if (bonusAspect == nullptr || (heldBy != nullptr && heldBy == watched)) PauseUpdates();
}

void BonusView::OnUpdateState() {
    UpdateTimer();
    UpdateFactor();
}

void BonusView::UpdateTimer() {
    bool visible = bonusAspect != nullptr && bonusAspect->Active() && showTimer;
    // Without a bonus the text object is left as it is, while timerObject below is still switched
    // off. Without a text reference the timer lookup is skipped, and timerObject follows the
    // active flag and showTimer alone.
    if (Framework::TextFormatEntity* timer = timerTextFormat.Get(); timer != nullptr && bonusAspect != nullptr) {
        IBonusViewContext* context = BonusContextOrNull();
        Core::Timers* timers = context != nullptr ? context->TimersOrNull() : nullptr;
        // A bonus whose item has no end time has no countdown.
        visible = visible && timers != nullptr && timers->Contains(bonusAspect->TimerId());
        timer->GetGameObject().SetActive(visible);
        timer->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", bonusAspect->TimerId(), Util::TimerFormat::HHMMSS));
    }
    if (Engine::GameObject* object = timerObject.Get()) object->SetActive(visible);
}

void BonusView::UpdateFactor() {
    // The cast gives null both for no bonus and for a bonus without a factor. The label is then
    // disabled, though its text is still written from a zero.
    const auto* simple = dynamic_cast<const BonusSimpleAspect*>(bonusAspect);
    const float factor = simple != nullptr ? simple->Factor() : 0.0F;
    const bool shown = simple != nullptr && showFactor;
    Engine::RichTextLabel* label = factorText.Get();
    if (label == nullptr) return;
    label->SetEnabled(shown);
    switch (factorMode) {
        case BonusFactorMode::Percent:
            label->SetText(fmt::format("%{}", simple != nullptr ? simple->Percents() : 0));
            break;
        case BonusFactorMode::Count: label->SetText(fmt::format("{:.7g}", factor)); break;
        // Seven significant digits hide float noise and trailing zeros: 1.1F gives "×1.1" and 2.0F
        // gives "×2".
        case BonusFactorMode::Normal: label->SetText(fmt::format("\u00d7{:.7g}", factor)); break;
        case BonusFactorMode::None: break;
    }
}

}  // namespace Varko::Bonuses
