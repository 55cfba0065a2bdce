#pragma once
// The row of the collect minigame's boxes: look-ups, flags for all boxes, the shuffle, the box
// that receives the piggy bank's resources and the contents of a reveal.

#include <cstdint>
#include <limits>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/collecting/view/BoxContentType.h"

namespace Engine {
class Animator;
class ParticleSystem;
}

namespace Varko::Collecting::View {

class BoxView;

/// The boxes in index order (three in the screen). Every flag operation walks the boxes in
/// order; with `forcing` each box takes its next state at once.
class BoxesGroupView final : public Framework::GameBehaviour {
public:
    static constexpr std::int32_t NoBox = std::numeric_limits<std::int32_t>::min();
    /// The resource box when box 0 is missing and box 2 shows something other than the reward.
    static constexpr std::int32_t NoBoxPastTheEnd = std::numeric_limits<std::int32_t>::max();

    ENGINE_CLONEABLE(BoxesGroupView)
    BoxesGroupView() = default;
    BoxesGroupView(const BoxesGroupView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Visible() const;
    void SetVisible(bool value);
    [[nodiscard]] std::int32_t IndexOfBox(const BoxView* box) const;
    [[nodiscard]] BoxView* GetBoxOrNull(std::int32_t index) const;
    /// Index modulo the count, a negative remainder taken from the end.
    [[nodiscard]] BoxView* GetBoxOrNullByCyclicIndex(std::int32_t index) const;
    void SetRotatingParameter(bool value);

    void OpenBoxes(bool forcing);
    void CloseBoxes(bool forcing);
    void ShowBoxes(bool forcing);
    void HideBoxes(bool forcing);
    void SetContentForBoxes(BoxContentType type, bool forcing);
    void ClearContentForBoxes(bool forcing) { SetContentForBoxes(BoxContentType::None, forcing); }
    void SetInteractiveForBoxes(bool value);
    void SetQuestionMarkForBoxes(bool value);
    void SetBonusForBoxes(bool value);
    void SetOverallForBoxes(bool value);
    void SetForcingFlagForBoxes(bool value);

    /// The reveal: the picked box gets `type`, the other visible boxes, walked cyclically from
    /// it, the contents that follow in a fixed order (invisible boxes are passed over).
    void SetContentForBoxes(std::int32_t index, BoxContentType type, bool forcing);
    /// The box the piggy bank's resources fly into: 2 when it holds the reward, else 0 when box 0
    /// does, else the empty one of them; `NoBox` when there is none.
    [[nodiscard]] std::int32_t GetBoxIndexForPlaceResource() const;

    Engine::Routine CloseBoxesRoutine();
    Engine::Routine OpenBoxesRoutine();
    Engine::Routine RotateRoutine();
    /// Close, empty, shuffle, then question marks and interaction on: the start of every pick.
    Engine::Routine RotateBoxesRoutine();

    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<BoxView>> boxes;
    Engine::Ref<Engine::ParticleSystem> rotationEffect;
    float closeBoxDuration = 0.5F;
    float openBoxDuration = 0.5F;
    float rotationDuration = 1.5F;
    float beforeQuestionMarkDelay = 0.5F;

private:
    template <typename F>
    void ForBoxes(F&& action) const;
};

}  // namespace Varko::Collecting::View
