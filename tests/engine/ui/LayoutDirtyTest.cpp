// A root canvas lays out only in the frames in which something below it changed: each kind of
// change is laid out in the frame it was made, to the same floats as a full pass over the tree.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneAccess.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::ContentSizeFitter;
using Engine::GameObject;
using Engine::HorizontalLayoutGroup;
using Engine::LayoutElement;
using Engine::Object;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::VerticalLayoutGroup;

/// A small HUD: a canvas with a column (padding, spacing) holding a header row (an icon sized by
/// its sprite, a flexible title) that fits its height, a list of rows that fits its height, and a
/// free panel out of the layout with a badge anchored to its top-right corner.
struct Hud {
    RectTransform* root;
    VerticalLayoutGroup* column;
    RectTransform* header;
    ContentSizeFitter* headerFit;
    Engine::Image* icon;
    LayoutElement* title;
    RectTransform* list;
    VerticalLayoutGroup* listGroup;
    std::vector<RectTransform*> rows;
    RectTransform* panel;
    RectTransform* badge;

    static RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 size) {
        auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    Hud() {
        root = Rect("Root", nullptr, {400, 300});
        root->GetGameObject().AddComponent<Engine::Canvas>();
        column = root->GetGameObject().AddComponent<VerticalLayoutGroup>();
        column->SetPadding({4, 6, 8, 2});
        column->SetSpacing(3);
        column->SetChildForceExpandHeight(false);

        header = Rect("Header", &root->GetGameObject(), {0, 0});
        auto* row = header->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        row->SetSpacing(5);
        row->SetChildForceExpandWidth(false);
        headerFit = header->GetGameObject().AddComponent<ContentSizeFitter>();
        headerFit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        icon = Rect("Icon", &header->GetGameObject(), {0, 0})->GetGameObject().AddComponent<Engine::Image>();
        icon->SetSprite(Sprite(32, 30));
        title = Rect("Title", &header->GetGameObject(), {0, 0})->GetGameObject().AddComponent<LayoutElement>();
        title->SetPreferredWidth(100);
        title->SetFlexibleWidth(1);
        title->SetPreferredHeight(24);

        list = Rect("List", &root->GetGameObject(), {0, 0});
        listGroup = list->GetGameObject().AddComponent<VerticalLayoutGroup>();
        listGroup->SetSpacing(2);
        listGroup->SetChildForceExpandHeight(false);
        list->GetGameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 3; ++i) rows.push_back(Row("Row" + std::to_string(i), 20.0F + float(i)));

        panel = Rect("Panel", &root->GetGameObject(), {-20, -200});
        panel->GetGameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        panel->SetAnchorMin({0, 0});
        panel->SetAnchorMax({1, 1});
        badge = Rect("Badge", &panel->GetGameObject(), {16, 16});
        badge->SetAnchorMin({1, 1});
        badge->SetAnchorMax({1, 1});
        badge->SetAnchoredPosition({-3, -3});
    }

    RectTransform* Row(const std::string& name, float height) const {
        RectTransform* rect = Rect(name, &list->GetGameObject(), {0, 0});
        rect->GetGameObject().AddComponent<LayoutElement>()->SetPreferredHeight(height);
        return rect;
    }

    static Engine::SpritePtr Sprite(float width, float height) { return Engine::Sprite::Create("Icon", width, height); }

    /// Every rectangle's raw state (no read that would catch it up): local position and size delta.
    [[nodiscard]] std::map<std::string, std::vector<float>> Snapshot() const {
        std::map<std::string, std::vector<float>> state;
        for (const RectTransform* rect : root->GetGameObject().GetComponentsInChildren<RectTransform>(true)) {
            const Engine::Vector3 local = rect->GetGameObject().GetTransform().localPosition;
            state[rect->Name()] = {local.x, local.y, rect->SizeDelta().x, rect->SizeDelta().y};
        }
        return state;
    }
};

/// Runs `once` in its next late update.
class LateChanger : public Engine::Component {
public:
    std::function<void()> once;

protected:
    void LateUpdate() override {
        if (auto run = std::exchange(once, nullptr)) run();
    }
};

class LayoutDirtyTest : public VarkoTest::EngineTest {};

TEST_F(LayoutDirtyTest, EveryKindOfChangeIsLaidOutInItsFrameAsAFullPassWould) {
    struct Case {
        const char* change;
        std::function<void(Hud&)> apply;
        bool putBack = false;  // the layout undoes the change (a group places its children)
    };
    const std::vector<Case> cases = {
        {"a rectangle's size", [](Hud& hud) { hud.panel->SetSizeDelta({-60, -150}); }},
        {"the root's size", [](Hud& hud) { hud.root->SetSizeDelta({500, 320}); }},
        {"an anchor", [](Hud& hud) { hud.panel->SetAnchorMin({0.25F, 0}); }},
        {"a pivot", [](Hud& hud) { hud.panel->SetPivot({0, 0}); }},
        {"a position under a group", [](Hud& hud) { hud.rows[1]->SetAnchoredPosition({50, 50}); }, true},
        {"a layout element's size", [](Hud& hud) { hud.rows[0]->GetGameObject().GetComponent<LayoutElement>()->SetPreferredHeight(44); }},
        {"a group's spacing", [](Hud& hud) { hud.listGroup->SetSpacing(9); }},
        {"a group's padding", [](Hud& hud) { hud.column->SetPadding({10, 10, 10, 10}); }},
        {"a fitter's mode", [](Hud& hud) { hud.headerFit->SetVerticalFit(ContentSizeFitter::FitMode::MinSize); }},
        {"a sprite", [](Hud& hud) { hud.icon->SetSprite(Hud::Sprite(48, 40)); }},
        {"a scale counted by its group", [](Hud& hud) {
             hud.listGroup->SetChildScaleHeight(true);
             hud.rows[0]->SetLocalScale({1, 2, 1});
         }},
        {"a child added", [](Hud& hud) { hud.Row("Added", 33); }},
        {"a child destroyed at the end of the frame", [](Hud& hud) { Object::Destroy(&hud.rows[0]->GetGameObject()); }},
        {"a child destroyed at once", [](Hud& hud) { Object::DestroyImmediate(&hud.rows[1]->GetGameObject()); }},
        {"a child moved to another parent", [](Hud& hud) { hud.rows[2]->GetGameObject().SetParent(&hud.header->GetGameObject()); }},
        {"a child's sibling order", [](Hud& hud) { hud.rows[2]->GetGameObject().SetAsFirstSibling(); }},
        {"a child's active flag", [](Hud& hud) { hud.rows[0]->GetGameObject().SetActive(false); }},
        {"a group disabled", [](Hud& hud) {
             hud.listGroup->SetEnabled(false);
             hud.list->SetSizeDelta({0, 0});
         }},
        {"a layout element disabled", [](Hud& hud) { hud.title->SetEnabled(false); }},
        {"a layout element added", [](Hud& hud) { hud.icon->GetGameObject().AddComponent<LayoutElement>()->SetPreferredWidth(70); }},
        {"a fitter added", [](Hud& hud) {
             hud.panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
             hud.panel->GetGameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(
                 ContentSizeFitter::FitMode::PreferredSize);
         }},
        {"a layout laid out directly below the canvas", [](Hud& hud) {
             hud.rows[0]->GetGameObject().GetComponent<LayoutElement>()->SetPreferredHeight(60);
             Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*hud.list);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Hud hud;
        Step();
        const auto before = hud.Snapshot();
        c.apply(hud);
        Step();
        const auto laidOut = hud.Snapshot();
        if (c.putBack) {
            EXPECT_EQ(laidOut, before) << "the group puts its child back in the same frame";
        } else {
            EXPECT_NE(laidOut, before) << "the change moves or sizes something";
        }
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*hud.root);
        EXPECT_EQ(laidOut, hud.Snapshot()) << "the frame's pass left what a full pass leaves";
        Object::DestroyImmediate(&hud.root->GetGameObject());
    }
}

// Nothing changed: no pass. A rectangle under a group moved through its transform (which marks
// nothing) stays where it was put, where a pass would put it back; the next change lays it out.
TEST_F(LayoutDirtyTest, AFrameWithoutChangesLaysNothingOut) {
    Hud hud;
    Step();
    Engine::Vector3& local = hud.rows[1]->GetGameObject().GetTransform().localPosition;
    const Engine::Vector3 placed = local;
    local.x += 40;
    Step(1.0 / 30, 3);
    EXPECT_FLOAT_EQ(local.x, placed.x + 40);

    hud.listGroup->SetSpacing(2.5F);
    Step();
    EXPECT_FLOAT_EQ(local.x, placed.x);
}

// A canvas with nothing to lay out rests off the late stage; a change wakes it in time for the
// frame's pass, one made in the late stage by a component before it too.
TEST_F(LayoutDirtyTest, AQuietCanvasRestsUntilAChangeAndLaysItOutInThatFrame) {
    auto* changer = GameObject::Create("Changer")->AddComponent<LateChanger>();  // before the canvas
    Hud hud;
    Step(1.0 / 30, 2);
    EXPECT_EQ(Engine::SceneAccess::LateUpdateListSize(), 1U) << "only the changer";

    const std::vector<std::function<void()>> changes = {
        [&] { hud.listGroup->SetSpacing(9); },
        [&] { hud.rows[0]->GetGameObject().SetActive(false); },
        [&] { hud.icon->SetSprite(Hud::Sprite(48, 40)); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        const auto before = hud.Snapshot();
        if (i % 2 == 0) {
            changer->once = changes[i];
        } else {
            changes[i]();  // between frames
        }
        Step();
        EXPECT_EQ(Engine::SceneAccess::LateUpdateListSize(), 1U) << "the canvas rests again";
        const auto laidOut = hud.Snapshot();
        EXPECT_NE(laidOut, before);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*hud.root);
        EXPECT_EQ(laidOut, hud.Snapshot()) << "the frame's pass left what a full pass leaves";
        Step();  // the full pass marked the root: the canvas looks once and rests
    }
}

}  // namespace
