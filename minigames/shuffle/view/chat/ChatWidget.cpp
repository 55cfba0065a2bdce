/*
 * Plays the duel's chat messages as emoji effects. Awake draws one set, Start checks it and copies
 * its variants into the panel's slots, and SendMessage sends an index in that set while playing
 * the same variant on the player's side. Incoming messages arrive through the duel's event,
 * subscribed while the widget is enabled, and carry their own set index. Both sides end in PlayFX
 * and keep one reference each, so a new effect replaces the old one of that side.
 */
#include "minigames/shuffle/view/chat/ChatWidget.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/shuffle/ShuffleChatMessage.h"
#include "minigames/shuffle/ShuffleController.h"
#include "widgets/users/UserInfo.h"

namespace Varko::Shuffle::View::Chat {

using Engine::GameObject;

namespace {
ShuffleController* Duel() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->ShuffleOrNull() : nullptr;
}

// 0 stands for no opponent; callers test for it before they send or compare ids.
std::int64_t OpponentId(const ShuffleController& duel) { return duel.TargetOrNull() ? duel.TargetOrNull()->Id() : 0; }
}  // namespace

// The drawn set, the subscriptions and the shown effects are left out: a copy draws its own set in
// Awake and subscribes for itself.
ChatWidget::ChatWidget(const ChatWidget& other)
    : Framework::GameBehaviour(other),
      canShowChatButton(other.canShowChatButton),
      animator(other.animator),
      animatorIsVisibleParameter(other.animatorIsVisibleParameter),
      slots(other.slots),
      emojiSets(other.emojiSets),
      ownInGameEmojiFXSlot(other.ownInGameEmojiFXSlot),
      enemyInGameEmojiFXSlot(other.enemyInGameEmojiFXSlot),
      ownGameOverEmojiFXSlot(other.ownGameOverEmojiFXSlot),
      enemyGameOverEmojiFXSlot(other.enemyGameOverEmojiFXSlot) {}

// A new scene reference has to be added both here and in the copy constructor, or a clone would
// lose it or keep the source's.
void ChatWidget::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    for (auto& slot : slots) slot = map.Map(slot);
    for (auto& set : emojiSets) {
        for (auto& variant : set.variants) variant = map.Map(variant);
    }
    ownInGameEmojiFXSlot = map.Map(ownInGameEmojiFXSlot);
    enemyInGameEmojiFXSlot = map.Map(enemyInGameEmojiFXSlot);
    ownGameOverEmojiFXSlot = map.Map(ownGameOverEmojiFXSlot);
    enemyGameOverEmojiFXSlot = map.Map(enemyGameOverEmojiFXSlot);
}

void ChatWidget::Awake() { currentSet = Engine::Random::Range(0, static_cast<int>(emojiSets.size())); }

void ChatWidget::OnEnable() {
    if (ShuffleController* duel = Duel()) {
        subscriptions.Add(duel->EvChatMessageReceived, [this](const ShuffleChatMessage& message) { OnMessage(message); });
    }
}

void ChatWidget::Start() {
    // The set index must be in range and the set must hold one variant per slot, since the loop
    // below uses one index for both. A set of 5 for 6 slots is logged and no slot is filled.
    const bool fits = currentSet >= 0 && currentSet < static_cast<int>(emojiSets.size()) &&
                      emojiSets[static_cast<std::size_t>(currentSet)].variants.size() == slots.size();
    if (!fits) {
        Engine::Log::ErrorF("[ChatWidget][Start] Unexpected amount of elements in set {0}", currentSet);
        return;
    }
    const auto& variants = emojiSets[static_cast<std::size_t>(currentSet)].variants;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const MessageView* variant = variants[i].Get();
        if (variant != nullptr && slots[i].Get() != nullptr) Engine::Object::Instantiate(variant->GetGameObject(), slots[i].Get())->SetActive(true);
    }
    Hide();
}

void ChatWidget::Toggle(bool showPanel) {
    if (auto* states = animator.Get()) states->SetBool(animatorIsVisibleParameter, showPanel);
    const ShuffleController* duel = Duel();
    buttonOffered = duel != nullptr && duel->ChatUnlocked() && !showPanel;
    Engine::Log::InfoF("[ChatWidget][Toggle] panel {0}, open button {1}", showPanel ? "shown" : "hidden", buttonOffered ? "offered" : "withdrawn");
    canShowChatButton.Invoke(buttonOffered);
}

void ChatWidget::SendMessage(int index) {
    ShuffleController* duel = Duel();
    if (duel == nullptr || OpponentId(*duel) == 0) return;
    duel->SendChatMessage(index, currentSet, OpponentId(*duel));
    PlayOwn(index, currentSet);
}

// Picks the place to play in: the first slot if it is active in the scene, else the second. With
// neither active the result is null and the message shows nothing.
GameObject* ChatWidget::ActiveOf(const Engine::Ref<GameObject>& first, const Engine::Ref<GameObject>& second) {
    if (GameObject* place = first.Get(); place != nullptr && place->ActiveInHierarchy()) return place;
    if (GameObject* place = second.Get(); place != nullptr && place->ActiveInHierarchy()) return place;
    return nullptr;
}

void ChatWidget::PlayOwn(int index, int set) {
    // The old effect is destroyed before a place is looked for, so it goes even when the new one
    // cannot be shown.
    if (MessageView* shown = lastOwnFx.Get()) Engine::Object::Destroy(&shown->GetGameObject());
    lastOwnFx = {};
    GameObject* place = ActiveOf(ownInGameEmojiFXSlot, ownGameOverEmojiFXSlot);
    if (place == nullptr) return;
    lastOwnFx = Engine::Ref<MessageView>(PlayFX(index, set, place, true));
}

void ChatWidget::OnMessage(const ShuffleChatMessage& message) {
    const ShuffleController* duel = Duel();
    // Messages from anyone but the present opponent are dropped. The test for 0 keeps a sender id
    // of 0 from matching when there is no opponent.
    if (duel == nullptr || OpponentId(*duel) == 0 || message.senderId != OpponentId(*duel)) return;
    if (MessageView* shown = lastEnemyFx.Get()) Engine::Object::Destroy(&shown->GetGameObject());
    lastEnemyFx = {};
    GameObject* place = ActiveOf(enemyInGameEmojiFXSlot, enemyGameOverEmojiFXSlot);
    if (place == nullptr) return;
    lastEnemyFx = Engine::Ref<MessageView>(PlayFX(message.messageIndex, message.setIndex, place, false));
}

MessageView* ChatWidget::PlayFX(int index, int set, GameObject* slot, bool playFromLeft) {
    // Set and index may come from a received message, so both ends of both ranges are checked
    // before use. An unknown pair is logged and gives null, which leaves the caller's reference
    // empty.
    const bool known = set >= 0 && set < static_cast<int>(emojiSets.size()) && index >= 0 &&
                       index < static_cast<int>(emojiSets[static_cast<std::size_t>(set)].variants.size());
    const MessageView* variant = known ? emojiSets[static_cast<std::size_t>(set)].variants[static_cast<std::size_t>(index)].Get() : nullptr;
    if (variant == nullptr) {
        Engine::Log::ErrorF("[ChatWidget][PlayFX] Unexpected emoji. Set: {0}. Index: {1}.", set, index);
        return nullptr;
    }
    GameObject* copy = Engine::Object::Instantiate(variant->GetGameObject(), slot);
    copy->SetActive(true);
    auto* message = copy->GetComponent<MessageView>();
    if (message != nullptr) {
        if (playFromLeft) {
            message->PlayFxLeft();
        } else {
            message->PlayFxRight();
        }
    }
    return message;
}

}  // namespace Varko::Shuffle::View::Chat
