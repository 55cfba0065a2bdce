/*
 * Runs the text systems against a test world and checks what formatted labels end up showing. The
 * fixture puts one English locale and a two-row string table into an in-memory store, loads them,
 * and registers the systems with the fixture's timers. A test then edits a label's format or items
 * and calls Step, because the label text is composed during a step and not in the setter. Expected
 * numbers and times come from the same formatters that the labels use, so the tests do not fix
 * their exact layout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationConfig.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/localization/StringContainer.h"
#include "assets/text/StringUtil.h"
#include "assets/text/TextCompositingSystem.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatSystems.h"
#include "core/timers/AspectTime.h"
#include "core/timers/GameTimer.h"
#include "core/views/framework/MailboxId.h"
#include "core/views/framework/Tags.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextLabel.h"
#include "tests/core/views/ViewTestFixture.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace {

using namespace Varko::Framework;
using Localization::LocalizationManager;

class TextFormatEntityTest : public VarkoTest::ViewTest {
protected:
    // The config names the default locale, and the table is stored under the fallback path plus
    // "en.asset", which matches the locale's id. Both have to be in the store before
    // LoadStaticData runs.
    TextFormatEntityTest() {
        auto locale = std::make_shared<Localization::LocaleDesc>();
        locale->id = "en";
        locale->ietfLanguageTag = "en-US";
        auto config = std::make_shared<Localization::LocalizationConfig>();
        config->defaultLocale = locale;
        assets.Put<Localization::LocalizationConfig>(LocalizationManager::CONFIG_PATH, config);
        auto table = std::make_shared<Localization::StringContainer>();
        table->Add("reward", "You won {Count} coins");
        table->Add("greeting", "Hello {name}, {count} new");
        assets.Put<Localization::StringContainer>(std::string(LocalizationManager::FALLBACK_STRINGS_PATH) + "en.asset", table);
        localization.LoadStaticData();
        TextFormatSystems::AddTo(*world, localization, context.timers, context.timestamps,
                                 [this](ChannelId id) { return Channel(id); });
        // Null unless the system is already registered, so this has to follow AddTo.
        compositing = world->GetSystemOrNull<TextCompositingSystem>();
    }
    ~TextFormatEntityTest() override {
        // The world's text systems unsubscribe from `localization` as they end, so the scene and
        // the world go before the members below.
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        // The default world is cleared before the world itself is reset, so the global pointer
        // never refers to an ended world.
        Engine::World::SetDefault(nullptr);
        player.reset();
        world.reset();
    }

    // The label type is a parameter so that the same set-up serves plain and rich text labels.
    // Both returned pointers refer to components of one new scene object.
    template <typename Label = Engine::TextLabel>
    std::pair<TextFormatEntity*, Label*> MakeLabel() {
        auto* object = Engine::GameObject::Create("Label");
        auto* label = object->AddComponent<Label>();
        return {object->AddComponent<TextFormatEntity>(), label};
    }

    // The timer ends at the present server time plus restMs, so 10'000 means ten seconds left.
    // Setting a name a second time replaces its timer, and moving context.time.now forward counts
    // it down.
    void SetTimer(const char* name, std::int64_t restMs) {
        context.timers.Set(name, Varko::Client::GameTimer(
                                     std::make_shared<Varko::Client::AspectGameTime>(context.time.now + restMs, restMs),
                                     context.time));
    }

    Varko::Testing::InMemoryAssets assets;
    Engine::StoredSettings settings;
    // Built from references to the two members above, so it must stay declared after them: it is
    // then constructed last and destroyed first.
    LocalizationManager localization{assets, settings, Localization::SystemLanguage::English};
    TextCompositingSystem* compositing = nullptr;
};

// The default format holds a single placeholder, "{text}". The tests below build on this: they set
// an item with the id "text" and leave the format alone.
TEST_F(TextFormatEntityTest, NewLabelShowsItsDefaultItem) {
    auto [entity, label] = MakeLabel();
    EXPECT_EQ(entity->GetFormat(), "{text}");
    Step();
    EXPECT_EQ(label->Text(), "Text");
}

// The format "{text}" first becomes "You won {Count} coins", and the later item "count" then fills
// "{Count}" despite the capital letter. The number item has to come after the text item, whose
// text brings in its placeholder.
TEST_F(TextFormatEntityTest, TableTextPlaceholdersAreFilledByLaterItemsIgnoringCase) {
    auto [entity, label] = MakeLabel();
    entity->SetFormatItem(TextFormatItem::FromTextId("text", "reward"));
    entity->SetFormatItem(TextFormatItem::FromNumber("count", 1500000, 3));
    Step();
    EXPECT_EQ(label->Text(), "You won " + localization.FormatNumber(1500000, 3) + " coins");
    // Makes sure the formatter does not simply return the digits, otherwise the check above could
    // not tell a formatted number from an unformatted one.
    EXPECT_NE(localization.FormatNumber(1500000, 3), "1500000");
}

TEST_F(TextFormatEntityTest, ComposingTakesTextsAndIdsLiterally) {
    struct Case {
        const char* format;
        std::vector<TextFormatItem> items;
        const char* expected;
    };
    // The first two rows use characters that are special in regular expressions, in a text and in
    // ids. An unmatched placeholder stays as written. In the last row "{b" is no table key, so it
    // stands for itself: "{a}}" becomes "{b}", which the next item turns into "joined".
    const Case cases[] = {
        {"{a} and {A}", {TextFormatItem::FromRawText("a", "$1 ${0}")}, "$1 ${0} and $1 ${0}"},
        {"x{a(b}y{.*}", {TextFormatItem::FromRawText("a(b", "1"), TextFormatItem::FromRawText(".*", "2")}, "x1y2"},
        {"{missing} {n}", {TextFormatItem::FromNumber("n", 7, 0)}, "{missing} 7"},
        // a raw text is sealed: a later placeholder cannot match inside it
        {"{name}: {count}", {TextFormatItem::FromRawText("name", "{count}"), TextFormatItem::FromNumber("count", 3, 0)},
         "{count}: 3"},
        // a table text is open: its placeholders are filled by later items
        {"{text}", {TextFormatItem::FromTextId("text", "greeting"), TextFormatItem::FromRawText("name", "{count}"),
                    TextFormatItem::FromNumber("count", 2, 0)},
         "Hello {count}, 2 new"},
        {"{a}}", {TextFormatItem::FromTextId("a", "{b"), TextFormatItem::FromRawText("b", "joined")}, "joined"},
    };
    for (const Case& c : cases) {
        // ComposeText returns its result directly, so no label or step is needed. The format is
        // printed to show which row failed.
        EXPECT_EQ(compositing->ComposeText(c.format, TextFormatItemList(c.items), false), c.expected) << c.format;
    }
}

// Markup in the format stays active while markup in the raw value is escaped. The plain text
// therefore loses the bold tags but still shows the colour tag as ordinary characters.
TEST_F(TextFormatEntityTest, RawTextMarkupIsEscapedOnRichLabels) {
    auto [entity, label] = MakeLabel<Engine::RichTextLabel>();
    entity->SetData("<b>{name}</b>", {TextFormatItem::FromRawText("name", "<color=red>Evil</color>")});
    Step();
    EXPECT_EQ(label->Text(), "<b>" + Engine::RichText::Escape("<color=red>Evil</color>") + "</b>");
    EXPECT_EQ(label->PlainText(), "<color=red>Evil</color>");
}

TEST_F(TextFormatEntityTest, TimerLabelRedrawsWhenItsTimerChangesAndEachSecond) {
    SetTimer("Daily", 10'000);
    auto [entity, label] = MakeLabel();
    entity->SetFormatItem(TextFormatItem::FromTimer("text", "Daily", Varko::Util::TimerFormat::HHMMSS));
    Step(0.1);
    const auto show = [this](std::int64_t ms) {
        return Varko::Util::StringUtil::FormatTimer(ms, Varko::Util::TimerFormat::HHMMSS, localization);
    };
    EXPECT_EQ(label->Text(), show(10'000));

    SetTimer("Daily", 60'000);  // changed mid-second: redrawn in the next frame
    Step(0.1);
    EXPECT_EQ(label->Text(), show(60'000));

    // counting: the server clock moves, the label follows at each whole second only
    context.time.now += 500;
    // 59'500 ms are left now, yet the label still shows the full minute, as no whole second has
    // passed since it was drawn.
    Step(0.1);
    EXPECT_EQ(label->Text(), show(60'000));
    // Thirty frames of 100 ms move the rest from 59'500 to 56'500 ms. That passes 59'000, 58'000
    // and 57'000, hence three changes of the text.
    int redraws = 0;
    std::string last = label->Text();
    for (int frame = 0; frame < 30; ++frame) {
        context.time.now += 100;
        Step(0.1);
        if (label->Text() != last) ++redraws;
        last = label->Text();
    }
    EXPECT_EQ(redraws, 3);
}

TEST_F(TextFormatEntityTest, LabelWithoutTimersStopsRedrawingEachSecond) {
    SetTimer("Daily", 10'000);
    auto [entity, label] = MakeLabel();
    entity->SetFormatItem(TextFormatItem::FromTimer("text", "Daily", Varko::Util::TimerFormat::HHMMSS));
    Step();
    const Engine::Entity e = entity->GetEntity();
    EXPECT_TRUE(world->HasComponent<InvalidateEachSecond>(e));
    ASSERT_TRUE(world->HasBuffer<MailboxId>(e));
    // One entry for the single timer that the label shows.
    EXPECT_EQ(world->GetBuffer<MailboxId>(e).Length(), 1);

    entity->SetFormatItem(TextFormatItem::FromRawText("text", "done"));
    Step();
    EXPECT_EQ(label->Text(), "done");
    EXPECT_FALSE(world->HasComponent<InvalidateEachSecond>(e));
    EXPECT_FALSE(world->HasBuffer<MailboxId>(e));
    // Written past the format entity, so that any further redraw would overwrite it. Neither the
    // changed timer nor two steps of one second may do so.
    label->SetText("untouched");
    SetTimer("Daily", 5'000);
    Step(1.0, 2);
    EXPECT_EQ(label->Text(), "untouched");
}

// An item set while the entity is disabled is kept but not drawn; enabling it again brings the
// label up to date without another edit.
TEST_F(TextFormatEntityTest, DisabledLabelIsComposedWhenEnabledAgain) {
    auto [entity, label] = MakeLabel();
    Step();
    entity->SetEnabled(false);
    entity->SetFormatItem(TextFormatItem::FromRawText("text", "new"));
    Step();
    EXPECT_EQ(label->Text(), "Text");
    entity->SetEnabled(true);
    Step();
    EXPECT_EQ(label->Text(), "new");
}

// Setting an item whose id is already present updates it in place. Here numval1 takes the new
// number, while the limit 0 counts as not given and leaves numval2 at 4.
TEST_F(TextFormatEntityTest, NumberWithoutLimitKeepsTheSceneLimit) {
    auto [entity, label] = MakeLabel();
    entity->SetFormatItems({TextFormatItem::FromNumber("text", 1, 4)});
    entity->SetFormatItem(TextFormatItem::FromNumber("text", 123456789, 0));
    EXPECT_EQ(entity->GetFormatItems().Get(0).numval2, 4);
    EXPECT_EQ(entity->GetFormatItems().Get(0).numval1, 123456789);
    // The list holds one item, so the indexes -1 and 1 are both out of range and give a default
    // item instead of failing.
    EXPECT_EQ(entity->GetFormatItems().Get(-1), TextFormatItem{});
    EXPECT_EQ(entity->GetFormatItems().Get(1), TextFormatItem{});
    Step();
    EXPECT_EQ(label->Text(), localization.FormatNumber(123456789, 4));
}

TEST_F(TextFormatEntityTest, LocaleChangeRedrawsEveryLabel) {
    auto [entity, label] = MakeLabel();
    entity->SetFormatItem(TextFormatItem::FromTextId("text", "reward"));
    Step();
    // No item changes after this, so only the language switch can replace the stale text. The
    // store holds just the English table, and "{Count}" stays because no item fills it.
    label->SetText("stale");
    localization.UseLanguage(Localization::SystemLanguage::German);
    Step();
    EXPECT_EQ(label->Text(), "You won {Count} coins");
}

}  // namespace
