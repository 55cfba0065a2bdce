/*
 * Carries a friend from model to screen and a tap from screen back to model. Set stores the model
 * and UpdateState paints it; Click disables the button and calls the model's Action, and the next
 * UpdateState or Reset enables the button again. When a reward is collected, InstantiateFx spawns
 * the flying effect and hands it this row's target and counter. Without a model, repaints and taps
 * do nothing.
 */
#include "minigames/pyramid/view/PyramidFriendWidget.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/pyramid/view/PyramidFx.h"
#include "minigames/pyramid/view/PyramidScreenCounter.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Pyramid {

using Framework::TextFormatItem;

// The animator, model and clickId keep their defaults, so a copy begins without a friend and adds
// its own listener in Start.
PyramidFriendWidget::PyramidFriendWidget(const PyramidFriendWidget& other)
    : GameBehaviour(other),
      IListWidget(other),
      states(other.states),
      user(other.user),
      itemOrBonusView(other.itemOrBonusView),
      background(other.background),
      labelLevel(other.labelLevel),
      timer(other.timer),
      timerTextId(other.timerTextId),
      emptyTimerTextId(other.emptyTimerTextId),
      button(other.button),
      fxItemType(other.fxItemType),
      fxTemplate(other.fxTemplate),
      fxSpawn(other.fxSpawn),
      fxTarget(other.fxTarget),
      countTicker(other.countTicker) {}

void PyramidFriendWidget::Start() {
    GameBehaviour::Start();
    if (Engine::Button* tap = button.Get()) {
        // The animator is looked up on the button's object, not on the row. Until Start has run,
        // HideAnimation can only disable the button.
        animator = tap->GetGameObject().GetComponent<Engine::Animator>();
        clickId = tap->OnClick().AddListener([this] { Click(); });
    }
}

void PyramidFriendWidget::OnDestroy() {
    // A zero clickId means that Start added no listener.
    if (Engine::Button* tap = button.Get(); tap != nullptr && clickId != 0) tap->OnClick().RemoveListener(clickId);
    clickId = 0;
    Reset();
    GameBehaviour::OnDestroy();
}

bool PyramidFriendWidget::Set(const PyramidFriendInfoPtr& value) {
    model = value;
    UpdateState();
    return true;
}

void PyramidFriendWidget::Reset() {
    model = nullptr;
    if (auto* view = itemOrBonusView.Get()) view->SetItemOrBonus(nullptr);
    if (Engine::Button* tap = button.Get()) tap->SetInteractable(true);
}

void PyramidFriendWidget::UpdateState() {
    if (!model) return;
    const PyramidFriendStateInfo* shown = nullptr;
    // Elements of every state go off first and the chosen state's go on in a second loop, so an
    // object listed under two states still ends up visible. If a state is listed twice, the first
    // entry wins; if it is not listed, no element is shown and the background sprite becomes null.
    for (const auto& info : states) {
        for (const auto& element : info.elements) {
            if (Engine::GameObject* object = element.Get()) object->SetActive(false);
        }
        if (info.state == model->State() && shown == nullptr) shown = &info;
    }
    if (shown != nullptr) {
        for (const auto& element : shown->elements) {
            if (Engine::GameObject* object = element.Get()) object->SetActive(true);
        }
    }
    if (Engine::Image* image = background.Get()) image->SetSprite(shown != nullptr ? shown->background : nullptr);
    if (auto* level = labelLevel.Get()) level->SetFormatItem(TextFormatItem::FromRawText("level", std::to_string(model->Level())));
    if (auto* time = timer.Get()) {
        time->SetFormatItems({TextFormatItem::FromTextId("text", model->HasTimer() ? timerTextId : emptyTimerTextId),
                              TextFormatItem::FromTimestamp("time", model->TimestampId())});
    }
    if (Engine::Button* tap = button.Get()) tap->SetInteractable(true);
    if (auto* widget = user.Get()) widget->ShowUser(model->UserId());
    // An empty bonus leaves the view as it is; Reset is what clears it.
    if (auto* view = itemOrBonusView.Get(); view != nullptr && !model->Bonus().IsEmpty()) {
        view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(model->Bonus()));
    }
}

void PyramidFriendWidget::Click() {
    if (!model || model->WaitUpdate() || model->State() == PyramidFriendState::Idle) return;
    // Disabling comes before Action, so that a repaint triggered from within Action can enable the
    // button again; in the reverse order the button would stay off.
    if (Engine::Button* tap = button.Get()) tap->SetInteractable(false);
    model->Action();
}

void PyramidFriendWidget::HideAnimation() {
    if (Engine::Button* tap = button.Get()) tap->SetInteractable(false);
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("Hide");
}

PyramidFx* PyramidFriendWidget::InstantiateFx(Engine::GameObject& parent, std::int64_t count) {
    Engine::GameObject* object = Engine::Templates::Instantiate(fxTemplate, &parent);
    if (object == nullptr) return nullptr;
    // The placement matters beyond looks: the effect later reads its own world position as the
    // centre its units spread around.
    if (Engine::GameObject* spawn = fxSpawn.Get()) {
        FX::FlyRules::PlaceAt(*object, Framework::Inventory::TransformSpace::WorldPosition(*spawn));
    }
    auto* fx = object->GetComponent<PyramidFx>();
    if (fx != nullptr) fx->Init(count, fxTarget.Get(), countTicker.Get());
    return fx;
}

void PyramidFriendWidget::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    // The elements sit inside a vector of structs, so each one is mapped by hand. The state's
    // background is a sprite rather than a scene reference and stays shared with the source.
    for (auto& info : states) {
        for (auto& element : info.elements) element = map.Map(element);
    }
    user = map.Map(user);
    itemOrBonusView = map.Map(itemOrBonusView);
    background = map.Map(background);
    labelLevel = map.Map(labelLevel);
    timer = map.Map(timer);
    button = map.Map(button);
    fxSpawn = map.Map(fxSpawn);
    fxTarget = map.Map(fxTarget);
    countTicker = map.Map(countTicker);
}

}  // namespace Varko::Pyramid
