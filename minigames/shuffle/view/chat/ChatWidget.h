#pragma once
// The duel's chat of pre-made messages: a message is an index within a shared message set.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "minigames/shuffle/view/chat/MessageView.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Varko::Shuffle {
struct ShuffleChatMessage;
}

namespace Varko::Shuffle::View::Chat {

/// One set, drawn when the widget is made, serves the screen's life. The player's message plays
/// at once on the player's side; the opponent's arrives from the server.
class ChatWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ChatWidget)
    ChatWidget() = default;
    ChatWidget(const ChatWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void Toggle(bool showPanel);
    void Show() { Toggle(true); }
    void Hide() { Toggle(false); }
    /// Bound to the panel's places.
    void SendMessage(int index);
    [[nodiscard]] int CurrentSet() const { return currentSet; }
    [[nodiscard]] MessageView* LastOwnFx() const { return lastOwnFx.Get(); }
    [[nodiscard]] MessageView* LastEnemyFx() const { return lastEnemyFx.Get(); }
    [[nodiscard]] bool ChatButtonOffered() const { return buttonOffered; }

    Util::SerializableEvent<bool> canShowChatButton{"canShowChatButton"};
    Engine::Ref<Engine::Animator> animator;
    std::string animatorIsVisibleParameter = "IsVisible";
    std::vector<Engine::Ref<Engine::GameObject>> slots;
    std::vector<MessageSet> emojiSets;
    Engine::Ref<Engine::GameObject> ownInGameEmojiFXSlot;
    Engine::Ref<Engine::GameObject> enemyInGameEmojiFXSlot;
    Engine::Ref<Engine::GameObject> ownGameOverEmojiFXSlot;
    Engine::Ref<Engine::GameObject> enemyGameOverEmojiFXSlot;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void Start() override;

private:
    void OnMessage(const ShuffleChatMessage& message);
    void PlayOwn(int index, int set);
    MessageView* PlayFX(int index, int set, Engine::GameObject* slot, bool playFromLeft);
    [[nodiscard]] static Engine::GameObject* ActiveOf(const Engine::Ref<Engine::GameObject>& first,
                                                      const Engine::Ref<Engine::GameObject>& second);

    int currentSet = 0;
    bool buttonOffered = false;
    Engine::Ref<MessageView> lastOwnFx;
    Engine::Ref<MessageView> lastEnemyFx;
    Engine::Subscriptions subscriptions;
};

}  // namespace Varko::Shuffle::View::Chat
