/*
 * Exercises views that pick their content from a template library by item or bonus type. The
 * fixture registers the templates and enters each one in the library under its type's name, so
 * setting a type on a view brings up the matching content. The tests then write amounts or bonus
 * values through the view and read the texts and animator states of that content. They also cover
 * a type without a row and a template that lacks the expected component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "assets/bundles/TemplateContainer.h"
#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationConfig.h"
#include "assets/localization/StringContainer.h"
#include "assets/text/TextFormatEntity.h"
#include "widgets/WidgetContext.h"
#include "widgets/typed/ConsumableView.h"
#include "widgets/typed/ContentInfo.h"
#include "widgets/typed/ItemUnitTemplateView.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using Varko::Util::ConsumableView;
using Varko::Util::UI::BonusTemplateUiView;
using Varko::Util::UI::ContentInfo;
using Varko::Util::UI::ItemUnitTemplateView;

std::string ItemText(const Varko::Framework::TextFormatEntity& entity, const char* id) {
    for (const auto& item : entity.GetFormatItems()) {
        if (item.id == id) return item.ToString();
    }
    return "<none>";
}

// Holds a library with four rows: coins, Premium, ShopCost and ShopFactor. There is none for
// cards, which the missing type test relies on.
class TypedViewTest : public VarkoTest::WidgetTest {
protected:
    TypedViewTest() {
        library = std::make_shared<Varko::Framework::Bundles::TemplateContainer>();
        AddRow("coins", Register("Assets/Res/Coins.prefab", [](Engine::GameObject& root) {
                   auto controller = Engine::AnimatorController::Create("Resource");
                   auto& layer = controller->AddLayer("Base");
                   // "Idle" is where the animator rests until a delayed state is due; the delay
                   // test expects it before the time is up.
                   for (const char* state : {"Idle", "ResourceShow", "ResourceHide", "ResourceFly"}) layer.AddState(state);
                   root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
                   auto* label = Engine::GameObject::Create("Count", &root);
                   label->AddComponent<Engine::RichTextLabel>();
                   label->AddComponent<Varko::Framework::TextFormatEntity>();
                   root.AddComponent<ConsumableView>();
               }));
        for (const char* name : {"Premium", "ShopCost"}) {
            AddRow(name, Register(std::string("Assets/Res/") + name + ".prefab", [](Engine::GameObject& root) {
                       auto* info = root.AddComponent<ContentInfo>();
                       info->textFormat1 = Engine::GameObject::Create("Factor", &root)->AddComponent<Varko::Framework::TextFormatEntity>();
                       info->text2 = Engine::GameObject::Create("Duration", &root)->AddComponent<Engine::RichTextLabel>();
                   }));
        }
        // This row exists but its template has no ContentInfo, a different case from a type
        // without a row.
        AddRow("ShopFactor", Register("Assets/Res/Plain.prefab", [](Engine::GameObject&) {}));
    }
    // The object must come from Register, because paths.at throws for one whose path was not
    // recorded.
    void AddRow(const std::string& id, const Engine::GameObject* object) {
        auto row = std::make_shared<Varko::Framework::Bundles::TemplateData>();
        row->id = id;
        row->templatePath = paths.at(object);
        library->items.push_back(row);
    }
    // Remembers the path for each template object, since a library row refers to its template by
    // path and AddRow is given just the object.
    Engine::GameObject* Register(const std::string& path, const std::function<void(Engine::GameObject&)>& build) {
        Engine::GameObject* object = Engine::Templates::Register(path, build);
        paths[object] = path;
        return object;
    }

    std::map<const Engine::GameObject*, std::string> paths;
    std::shared_ptr<Varko::Framework::Bundles::TemplateContainer> library;
};

TEST_F(TypedViewTest, ItemTemplateViewSwapsContentAndAMissingTypeLeavesNone) {
    auto* view = Engine::GameObject::Create("Res")->AddComponent<ItemUnitTemplateView>();
    view->library = library;
    view->SetType(ItemType::coins);
    ConsumableView* content = view->CurrenViewOrNull();
    ASSERT_NE(content, nullptr);
    view->SetCount(1234);
    EXPECT_EQ(ItemText(*content->Text(), "text"), "1234");

    // There is no row for cards, so the coins content goes away and nothing takes its place.
    view->SetType(ItemType::cards);
    EXPECT_EQ(view->CurrenViewOrNull(), nullptr);
    // Setting a count without content must be harmless. The type change and this call together
    // leave exactly one error in the log.
    view->SetCount(5);
    ASSERT_EQ(log.OfType(Engine::LogType::Error).size(), 1u);
    EXPECT_EQ(log.OfType(Engine::LogType::Error)[0].message, "No sprite in dictionary for cards ");
    Step();
    // Checked after a step, so that the old coins content has had a frame in which to leave the
    // scene.
    EXPECT_EQ(view->GetGameObject().ChildCount(), 0u);
}

TEST_F(TypedViewTest, ConsumableViewPlaysDelayedStatesUnlessDisabled) {
    auto* view = Engine::GameObject::Create("Res")->AddComponent<ItemUnitTemplateView>();
    view->library = library;
    view->SetType(ItemType::coins);
    ConsumableView* content = view->CurrenViewOrNull();
    auto* animator = content->GetComponent<Engine::Animator>();
    content->AnimateAppearWithDelay(0.5F);
    // 0.3 s is short of the 0.5 s delay; the next step brings the total to 0.6 s and the state is
    // due.
    Step(0.3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    Step(0.3);
    // One more frame lets the animator take up the state it was told to play.
    Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "ResourceShow");

    content->AnimateHideWithDelay(0.2F);
    // Disabled before the 0.2 s are over, the view must drop the pending hide: the state is still
    // "ResourceShow" after the delay has passed.
    content->SetEnabled(false);
    Step(0.3, 2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "ResourceShow");
}

TEST_F(TypedViewTest, BonusDescWritesFactorTextsOnlyForTheirTypes) {
    // The hour unit's text, so the duration reads as the player sees it.
    using namespace Varko::Framework::Localization;
    auto locale = std::make_shared<LocaleDesc>();
    locale->id = "en";
    auto config = std::make_shared<LocalizationConfig>();
    config->defaultLocale = locale;
    // The config and the string table have to be in the assets before LoadStaticData runs, under
    // the paths the manager defines. The table's file name, en.asset, matches the locale id "en".
    assets.Put<LocalizationConfig>(LocalizationManager::CONFIG_PATH, config);
    auto table = std::make_shared<StringContainer>();
    table->Add("ui.common.h", "h");
    assets.Put<StringContainer>(std::string(LocalizationManager::FALLBACK_STRINGS_PATH) + "en.asset", table);
    localization.LoadStaticData();

    auto* view = Engine::GameObject::Create("Bonus")->AddComponent<BonusTemplateUiView>();
    view->library = library;
    view->SetDesc(BrisenKovald::Server::BonusDesc(BonusType::Premium, 3600, 2));
    ContentInfo* premium = view->CurrenViewOrNull();
    ASSERT_NE(premium, nullptr);
    // A Premium bonus writes neither text, although it has a factor and a duration: "Text" and the
    // empty label are what the template came with.
    EXPECT_EQ(ItemText(*premium->textFormat1, "text"), "Text");
    EXPECT_EQ(premium->text2->Text(), "");

    view->SetDesc(BrisenKovald::Server::BonusDesc(BonusType::ShopCost, 7200, 0.3F));
    ContentInfo* cost = view->CurrenViewOrNull();
    ASSERT_NE(cost, nullptr);
    // Another bonus type brings its own content, not the Premium one with new texts.
    EXPECT_NE(cost, premium);
    // ShopCost shows its factor as a percentage: 0.3 * 100 = 30.
    EXPECT_EQ(ItemText(*cost->textFormat1, "text"), "30");
    EXPECT_EQ(cost->text2->Text(), "2h") << "7200 s: two whole hours, no fraction";

    // A template without the parts list is no content.
    view->SetType(BonusType::ShopFactor);
    EXPECT_EQ(view->CurrenViewOrNull(), nullptr);
    // The view keeps the type it was given even when there is no content to show for it.
    EXPECT_EQ(view->Type(), BonusType::ShopFactor);
}

}  // namespace
