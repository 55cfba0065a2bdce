/*
 * Drives a resource label: its count, its colour, its sorting layer and its animator states. The
 * label may be assigned or found on demand through Text(), which also refreshes the two cached
 * text meshes. Delayed animations run as routines that wait and then call Play, and disabling the
 * component stops them.
 */
#include "widgets/typed/ConsumableView.h"

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"

namespace Varko::Util {

// The text meshes and the animator are not copied; the new instance finds its own in Awake.
ConsumableView::ConsumableView(const ConsumableView& other) : Component(other), text(other.text), sprite(other.sprite) {}

void ConsumableView::OnCloned(const Engine::CloneMap& map) {
    text = map.Map(text);
    sprite = map.Map(sprite);
}

void ConsumableView::Awake() {
    animator = GetComponent<Engine::Animator>();
    FindTextMesh();
}

void ConsumableView::FindTextMesh() {
    auto* label = text.Get();
    if (label == nullptr) return;
    // The label's object may carry either kind of text mesh. The one it lacks stays null, and the
    // setters skip it.
    textmesh = label->GetComponent<Engine::RichTextLabel>();
    worldTextmesh = label->GetComponent<Engine::WorldRichTextLabel>();
}

void ConsumableView::OnDisable() { StopAllRoutines(); }

Framework::TextFormatEntity* ConsumableView::Text() {
    if (!text) {
        text = GetComponentInChildren<Framework::TextFormatEntity>(true);
        // Awake had no label to read the meshes from in this case, so they are fetched now;
        // otherwise SetColor would not reach the text.
        FindTextMesh();
    }
    return text.Get();
}

void ConsumableView::SetCount(std::int64_t count) {
    if (auto* label = Text()) label->SetFormatItem(Framework::TextFormatItem::FromNumber("text", count, 0));
}

// Text() is called for its side effect: it may find the label and fill the mesh references used
// just below.
void ConsumableView::SetColor(Engine::Color color) {
    (void)Text();
    if (auto* label = textmesh.Get()) label->SetColor(color);
    if (auto* label = worldTextmesh.Get()) label->SetColor(color);
    if (auto* renderer = sprite.Get()) renderer->SetColor(color);
}

void ConsumableView::SetLayer(const std::string& layer) {
    if (auto* renderer = sprite.Get()) renderer->SetSortingLayerName(layer);
    (void)Text();
    if (auto* label = worldTextmesh.Get()) {
        if (auto* mesh = label->GetRenderer()) mesh->SetSortingLayerName(layer);
    }
}

void ConsumableView::AnimateAppearWithDelay(float delay) { PlayLater(delay, "ResourceShow"); }
void ConsumableView::AnimateHideWithDelay(float delay) { PlayLater(delay, "ResourceHide"); }
void ConsumableView::AnimateFlyWithDelay(float delay) { PlayLater(delay, "ResourceFly"); }
void ConsumableView::ShowShining() { Play("ResourceShowShining"); }
void ConsumableView::ShowWithoutShining() { Play("ResourceShowedWithoutShining"); }

void ConsumableView::PlayLater(float delay, std::string_view state) { StartRoutine(PlayAfter(delay, std::string(state))); }

// Takes the state name by value because the routine resumes after the caller has returned; a
// string view could by then point at characters that no longer exist.
Engine::Routine ConsumableView::PlayAfter(float delay, std::string state) {
    auto wait = Engine::WaitForSeconds(delay);
    co_await wait;
    Play(state);
}

void ConsumableView::Play(std::string_view state) {
    if (auto* states = animator.Get()) states->Play(state);
}

}  // namespace Varko::Util
