/*
 * Turns a reward into explanation text and opens or closes the tooltip on taps. Instances share
 * one static event: each subscribes while enabled, and a tap raises it to close the open ones
 * before the tapped one opens. An opened tooltip also schedules its own close. Filling the text
 * and opening are separate: SetItemOrBonus decides whether the object is active, OnClick whether
 * the animator shows it open.
 */
#include "widgets/tooltips/ItemOrBonusToolTipView.h"

#include "assets/text/TextFormatEntity.h"
#include "widgets/WidgetContext.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Varko::Framework::Inventory {

Engine::Event<> ItemOrBonusToolTipView::trigger;

// Copies only the settings. The button, animator, open flag and subscription ids belong to one
// instance and are set up again by the lifecycle methods.
ItemOrBonusToolTipView::ItemOrBonusToolTipView(const ItemOrBonusToolTipView& other)
    : GameBehaviour(other),
      text(other.text),
      showDuration(other.showDuration),
      itemDesc(other.itemDesc),
      bonusDesc(other.bonusDesc) {}

void ItemOrBonusToolTipView::OnCloned(const Engine::CloneMap& map) { text = map.Map(text); }

void ItemOrBonusToolTipView::Awake() {
    button = GetComponent<Engine::Button>();
    animator = GetComponent<Engine::Animator>();
}

void ItemOrBonusToolTipView::Start() {
    if (auto* tapped = button.Get()) clickSubscription = tapped->OnClick().AddListener([this] { OnClick(); });
}

void ItemOrBonusToolTipView::OnEnable() { triggerSubscription = trigger.Subscribe([this] { Close(); }); }

void ItemOrBonusToolTipView::OnDisable() {
    trigger.Unsubscribe(triggerSubscription);
    triggerSubscription = 0;
}

void ItemOrBonusToolTipView::OnDestroy() {
    if (auto* tapped = button.Get()) tapped->OnClick().RemoveListener(clickSubscription);
    trigger.Unsubscribe(triggerSubscription);
    triggerSubscription = 0;
}

// Ends the open state only; the object stays active, so it keeps listening and can be tapped
// again.
void ItemOrBonusToolTipView::Close() {
    if (auto* states = animator.Get()) states->SetBool(ENABLE_PARAMETER, false);
    enabled = false;
}

void ItemOrBonusToolTipView::SetItemOrBonus(const ItemOrBonusPtr& value) {
    const std::string* textId = nullptr;
    bool bonus = false;
    std::string factor;
    std::string percents;
    std::string duration;
    if (value && value->Item() && !value->Item()->IsEmpty()) {
        for (const auto& row : itemDesc) {
            if (row.itemType == value->ItemPackedType()) {
                // Points into the row list instead of copying the text; the list is not changed
                // before the pointer is used below. The first matching row wins.
                textId = &row.text;
                break;
            }
        }
        if (textId == nullptr) {
            GetGameObject().SetActive(false);
            return;
        }
    } else if (value && value->IsBonus()) {
        bonus = true;
        for (const auto& row : bonusDesc) {
            if (row.bonusType == value->BonusType()) {
                textId = &row.text;
                break;
            }
        }
        const auto& desc = *value->Bonus();
        factor = Widgets::FormatNumber(desc.Factor());
        // The cast drops the fraction: a factor of 0.25 gives 25, and 0.125 gives 12.
        percents = Widgets::FormatNumber(static_cast<std::int64_t>(desc.Factor() * 100.0F), 0);
        // Widened before the multiplication so that the product is 64-bit: 3000000 becomes
        // 3000000000, which would not fit in 32 bits.
        duration = Widgets::FormatDDdHHhMMm(static_cast<std::int64_t>(desc.Duration()) * 1000, 1);
    } else {
        GetGameObject().SetActive(false);
        return;
    }
    if (textId == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    if (auto* label = text.Get()) {
        label->SetFormatItem(TextFormatItem::FromTextId("text", *textId));
        if (bonus) {
            label->SetFormatItem(TextFormatItem::FromRawText("factor", factor));
            label->SetFormatItem(TextFormatItem::FromRawText("percents", percents));
            label->SetFormatItem(TextFormatItem::FromRawText("duration", duration));
        }
    }
    GetGameObject().SetActive(true);
}

void ItemOrBonusToolTipView::OnClick() {
    // Read before the event is raised, because Close clears the flag on this instance too. Read
    // afterwards, it would be false and a tap on an open tooltip would open it again instead of
    // closing it.
    const bool wasOpen = enabled;
    trigger.Invoke();
    if (wasOpen) return;
    if (auto* states = animator.Get()) states->SetBool(ENABLE_PARAMETER, true);
    enabled = true;
    // The delayed close of an earlier opening is not cancelled by a later one.
    Engine::Ref<ItemOrBonusToolTipView> self(this);
    auto sequence = Engine::TweenManager::Default().CreateSequence();
    sequence->AppendInterval(showDuration);
    sequence->AppendCallback([self] {
        ItemOrBonusToolTipView* view = self.Get();
        // The tooltip may be gone by the time the interval ends, so the callback looks it up
        // through the reference instead of capturing this.
        if (view == nullptr || !view->animator) return;
        view->animator->SetBool(ENABLE_PARAMETER, false);
        view->enabled = false;
    });
}

}  // namespace Varko::Framework::Inventory
