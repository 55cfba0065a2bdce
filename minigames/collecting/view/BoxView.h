#pragma once
// One box of the collect minigame: its animator flags, its content, its openings and its
// reaction to a touch.

#include "core/views/framework/GameBehaviour.h"
#include "assets/utils/SerializableEvent.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/collecting/input/ITouchEntity.h"
#include "minigames/collecting/view/BoxContentType.h"

namespace Engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
}

namespace Varko::Collecting::View {

/// Every flag is a bool of its animator; without an animator the flags do nothing and the content
/// is not stored. The mirrors of Closed, Visibility, QuestionMark and Bonus bring a reset animator
/// back to what it showed when the box is enabled again. A touch picks the box when it is closed,
/// interactive and visible: the unboxing event is raised with the box on the touch itself.
class BoxView final : public Framework::GameBehaviour, public Input::ITouchEntity {
public:
    using EventHandler = Util::SerializableEvent<BoxView&>;
    static constexpr int normalOrderInLayer = 10;
    static constexpr int overallOrderInLayer = 110;

    ENGINE_CLONEABLE(BoxView)
    /// Registers the animation events.
    BoxView();
    BoxView(const BoxView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] BoxContentType ContentType() const { return contentType; }
    void SetContent(BoxContentType type);
    [[nodiscard]] bool Closed() const;
    void SetClosed(bool value);
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool value);
    [[nodiscard]] bool QuestionMark() const;
    void SetQuestionMark(bool value);
    [[nodiscard]] bool Bonus() const;
    void SetBonus(bool value);
    [[nodiscard]] bool Interactive() const { return interactive; }
    /// A button on the box (the headless terminal's stand-in for a finger) takes presses exactly
    /// while the box does, so a press typed while the boxes turn waits for them.
    void SetInteractive(bool value);
    /// Drawn above the other boxes.
    [[nodiscard]] bool Overall() const;
    void SetOverall(bool value);
    /// The next state shows at once, without its transition.
    void SetForcingFlag(bool value);
    [[nodiscard]] EventHandler& UnboxingEvent() { return unboxingEvent; }

    Engine::Routine ChangeContentRoutine(BoxContentType type);
    /// Sound, vibration, flags and pause by the content.
    Engine::Routine OpenRoutine();
    Engine::Routine ShowCoinsEffectRoutine();

    // Animation events of the box's clips.
    void OnUnboxingStart() { SetClosed(false); }
    void SetResourceContent() { SetContent(BoxContentType::Resources); }
    void SetPiggyContent() { SetContent(BoxContentType::Piggy); }
    void SetCoinsContent() { SetContent(BoxContentType::Coins); }
    void StartConfettiEffects();
    bool StartCoinsEffect();

    void OnPointerDown(Engine::Vector2 position) override;
    void OnPointerUp(Engine::Vector2) override {}
    void OnPointerDrag(Engine::Vector2) override {}

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::ParticleSystem> confettiEffect;
    Engine::Ref<Engine::ParticleSystem> coinsEffect;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    EventHandler unboxingEvent{"unboxingEvent"};
    float changeContentDuration = 0.5F;
    float coinsEffectDuration = 0.5F;
    float openBonusDuration = 2.0F;
    float openEmptyDuration = 1.0F;
    float openPiggyDuration = 0.3F;

protected:
    void OnEnable() override;

private:
    void OnStartCoinsEffect() { StartCoinsEffect(); }
    void SetAnimatorBool(const char* name, bool value);
    [[nodiscard]] bool AnimatorBool(const char* name) const;

    BoxContentType contentType = BoxContentType::None;
    bool interactive = false;
    bool isClosed = false;
    bool isVisible = true;
    bool isQuestionMark = false;
    bool isBonus = false;
};

}  // namespace Varko::Collecting::View
