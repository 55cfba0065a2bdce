/*
 * Checks the basic UI components: rectangle layout, group alpha, buttons, images and rich text.
 * The layout tests set anchors, size delta and pivot on a parent and child, then read back the
 * derived size and position, also after the parent has changed. The button test sends clicks
 * through each state that should refuse them. The rich text tests compare markup with the plain
 * text left once its tags are removed, first through the parser and then through the labels.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

class UiTest : public VarkoTest::EngineTest {
protected:
    // With no parent the size is the rectangle's full size; under a parent it is added to the span
    // between the anchors, which is zero when they coincide.
    RectTransform* MakeRect(const char* name, GameObject* parent, Vector2 size) {
        auto* object = GameObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
};

TEST_F(UiTest, RectSizeFollowsAnchorsAndSizeDelta) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 300});
    RectTransform* child = MakeRect("Child", &parent->GetGameObject(), {-20, 10});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 0.5F});
    // The anchors span the parent's full width and half its height: 400 - 20 = 380 and 300 * 0.5 +
    // 10 = 160.
    EXPECT_FLOAT_EQ(child->Width(), 380);
    EXPECT_FLOAT_EQ(child->Height(), 160);

    // The anchors stay where they are, so the size delta makes up the difference: 50 - 150 = -100.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_FLOAT_EQ(child->Height(), 50);
    EXPECT_FLOAT_EQ(child->SizeDelta().y, -100);
    EXPECT_EQ(child->AnchorMax().y, 0.5F);

    parent->SetSizeDelta({200, 100});  // the stretched child follows its parent
    EXPECT_FLOAT_EQ(child->Width(), 180);
}

TEST_F(UiTest, AnchoredPositionIsMeasuredFromTheAnchorsAtThePivot) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 300});
    RectTransform* child = MakeRect("Child", &parent->GetGameObject(), {100, 50});
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({10, -20});
    // The parent's top-left corner lies at (-200, 150) of its centred rectangle.
    EXPECT_FLOAT_EQ(child->LocalPosition().x, -190);
    // The anchor point plus the anchored position gives (-200 + 10, 150 - 20) = (-190, 130).
    EXPECT_FLOAT_EQ(child->LocalPosition().y, 130);

    // This is exactly the anchor point, so nothing is left for the anchored position.
    child->SetLocalPosition({-200, 150, 0});  // moving the transform moves the rectangle
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{0, 0}));

    // The pivot is on the child's left side, so the inset of 30 is also its anchored x.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 60);
    EXPECT_FLOAT_EQ(child->Width(), 60);
    EXPECT_FLOAT_EQ(child->AnchoredPosition().x, 30);
    // The rectangle is relative to the pivot. With the pivot at the top-left corner it reaches 50
    // down, so its lower corner is (0, -50); the height is untouched by the horizontal inset.
    EXPECT_EQ(child->GetRect(), (Engine::Rect{0, -50, 60, 50}));
}

TEST_F(UiTest, ChildKeepsItsAnchoredPositionWhenTheParentResizes) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 300});
    RectTransform* corner = MakeRect("Corner", &parent->GetGameObject(), {20, 20});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    // The parent's right edge is half its width from its centre: 200 - 10 = 190.
    EXPECT_FLOAT_EQ(corner->LocalPosition().x, 190);

    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-10, -10}));
    EXPECT_FLOAT_EQ(corner->LocalPosition().x, 290);  // follows the parent's right edge

    // Moving the object through its transform moves the rectangle.
    corner->GetGameObject().GetTransform().localPosition = {0, 0, 0};
    // The top-right anchor of the 600 by 300 parent is at (300, 150), so an object at the centre
    // is (-300, -150) away from it.
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-300, -150}));
}

TEST_F(UiTest, CanvasGroupAlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    auto* root = GameObject::Create("Root");
    root->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5F);
    auto* middle = GameObject::Create("Middle", root);
    auto* middleGroup = middle->AddComponent<Engine::CanvasGroup>();
    middleGroup->SetAlpha(0.5F);
    auto* leaf = GameObject::Create("Leaf", middle);
    auto* image = leaf->AddComponent<Engine::Image>();
    image->SetColor({1, 1, 1, 0.8F});

    // Both groups and the image's own colour count: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.2F);
    // The root's group drops out and the middle one's 0.5 remains. This static call takes groups
    // only, without the image's colour.
    middleGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::EffectiveAlpha(*leaf), 0.5F);
    // A disabled group loses its alpha and its ignore flag together, so the 0.5 now comes from the
    // root.
    middleGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::EffectiveAlpha(*leaf), 0.5F);
    middleGroup->SetAlpha(3.0F);
    EXPECT_EQ(middleGroup->Alpha(), 1.0F);
}

TEST_F(UiTest, ButtonRunsItsListenersOnlyWhileItTakesInput) {
    auto* root = GameObject::Create("Root");
    auto* group = root->AddComponent<Engine::CanvasGroup>();
    auto* object = GameObject::Create("Button", root);
    auto* button = object->AddComponent<Engine::Button>();
    std::vector<int> calls;
    button->OnClick().AddListener([&] { calls.push_back(1); });
    // The handle is kept because the listener is removed by it further down.
    const auto second = button->OnClick().AddListener([&] { calls.push_back(2); });

    EXPECT_TRUE(button->Click());
    // Listeners run in the order they were added.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    button->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    group->SetInteractable(false);  // a group above blocks it too
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(button->Click());
    group->SetInteractable(true);
    // An inactive object refuses the click even though the button and its group are interactable
    // again.
    object->SetActive(false);
    EXPECT_FALSE(button->Click());
    object->SetActive(true);

    button->OnClick().RemoveListener(second);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    // Only the two accepted clicks count; the three refused ones leave the number alone.
    EXPECT_EQ(button->ClickCount(), 2);

    // A copy keeps the settings but not the listeners added in code.
    auto* copy = Engine::Object::Instantiate(*button);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OnClick().ListenerCount(), 0U);
}

TEST_F(UiTest, ImageFillAmountIsClamped) {
    auto* image = GameObject::Create("Image")->AddComponent<Engine::Image>();
    image->SetFillAmount(1.5F);
    EXPECT_EQ(image->FillAmount(), 1.0F);
    image->SetFillAmount(-1);
    EXPECT_EQ(image->FillAmount(), 0.0F);
    image->SetSprite(Engine::Sprite::Create("icon", 64, 32));
    // The rectangle is added before SetNativeSize so that there is one to take the sprite's 64 by
    // 32.
    auto* rect = image->GetGameObject().AddComponent<RectTransform>();
    image->SetNativeSize();
    EXPECT_EQ(rect->Size(), (Vector2{64, 32}));
}

// One markup string and the text expected to remain of it.
struct PlainCase {
    const char* markup;
    const char* plain;
};

class RichTextPlain : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RichTextPlain, RemovesKnownTagsOnly) {
    EXPECT_EQ(Engine::RichText::PlainText(GetParam().markup), GetParam().plain);
}

// Known tags go whatever their case and whether or not they are closed, and a line break tag
// becomes a newline. Unknown names, a colour of only two digits, loose angle brackets and an
// unfinished tag stay as text. Inside noparse, tags are kept while the noparse pair itself goes.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextPlain,
    ::testing::Values(PlainCase{"<b>Bold</b> and <i>it</i>", "Bold and it"},
                      PlainCase{"<color=#FF0000>red</color><#00ff00>green", "redgreen"},
                      PlainCase{"<size=120%>Big</SIZE>", "Big"},
                      PlainCase{"<sprite name=\"coin\"> 100", " 100"},
                      PlainCase{"a<br>b", "a\nb"},
                      PlainCase{"1 < 2 > 0", "1 < 2 > 0"},
                      PlainCase{"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
                      PlainCase{"<#12>x", "<#12>x"},
                      PlainCase{"<noparse><b>kept</b></noparse>", "<b>kept</b>"},
                      PlainCase{"open <b", "open <b"}));

// Escaping and then stripping must give the input back. The texts that contain a closing noparse
// tag matter most, since merely wrapping them in a noparse pair would end the protection early.
TEST(RichText, EscapedTextReadsAsItStandsWhateverItHolds) {
    for (const char* text : {"plain", "<b>bold</b>", "x</noparse><b>y", "</NOPARSE>", "<noparse>", "<", ""}) {
        EXPECT_EQ(Engine::RichText::PlainText(Engine::RichText::Escape(text)), text) << text;
    }
}

TEST_F(UiTest, RichTextLabelsKeepMarkupAndPlainText) {
    auto* label = GameObject::Create("Label")->AddComponent<Engine::RichTextLabel>();
    label->SetText("<b>100</b> coins");
    EXPECT_EQ(label->Text(), "<b>100</b> coins");
    EXPECT_EQ(label->PlainText(), "100 coins");
    // The switch takes effect without setting the text again: with rich text off, the tags are
    // ordinary characters.
    label->SetRichTextEnabled(false);
    EXPECT_EQ(label->PlainText(), "<b>100</b> coins");

    auto* world = GameObject::Create("World")->AddComponent<Engine::WorldRichTextLabel>();
    ASSERT_NE(world->GetRenderer(), nullptr);  // drawn by a mesh renderer of its own
    world->GetRenderer()->SetSortingOrder(4);
    // The label in the world strips its markup in the same way as the one on a canvas.
    world->SetText("<i>x</i>");
    EXPECT_EQ(world->PlainText(), "x");
}

}  // namespace
