/*
 * Checks a component that switches on the auto-size option of the label beside it, switches it off
 * again when disabled, and logs a warning when added. The effects come at once, so the tests read
 * the label, the component's flag and the log without stepping a frame.
 */
#include <gtest/gtest.h>

#include "assets/views/sorting/TextLabelAutoSize.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Varko::Util::TextLabelAutoSize;

class TextLabelAutoSizeTest : public VarkoTest::EngineTest {};

TEST_F(TextLabelAutoSizeTest, SwitchesTheLabelsAutoSizeOnWhileEnabledAndWarns) {
    Engine::GameObject* object = Engine::GameObject::Create("Caption");
    auto* label = object->AddComponent<Engine::RichTextLabel>();
    // Added after the label, since the component looks for one as it is added.
    auto* autoSize = object->AddComponent<TextLabelAutoSize>();
    EXPECT_TRUE(label->AutoSizeTextContainer());
    EXPECT_TRUE(autoSize->AutoSizeFlagSet());
    const auto warnings = log.OfType(Engine::LogType::Warning);
    // Asserted rather than expected, because the lines below index the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("obsolete"), std::string::npos);
    EXPECT_NE(warnings[0].message.find(TextLabelAutoSize::LAYOUT_GUIDE), std::string::npos);
    autoSize->SetEnabled(false);
    EXPECT_FALSE(label->AutoSizeTextContainer());
    EXPECT_TRUE(autoSize->AutoSizeFlagSet()) << "never cleared";
}

TEST_F(TextLabelAutoSizeTest, WithoutALabelOnlyWarnsAndLeavesAnOptionItDidNotSetAlone) {
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    auto* autoSize = bare->AddComponent<TextLabelAutoSize>();
    EXPECT_FALSE(autoSize->AutoSizeFlagSet());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    // A label added later with the option already on keeps it when the component is disabled.
    auto* label = bare->AddComponent<Engine::RichTextLabel>();
    label->SetAutoSizeTextContainer(true);
    // The flag is still false here, so disabling has nothing of its own to undo.
    autoSize->SetEnabled(false);
    EXPECT_TRUE(label->AutoSizeTextContainer());
}

}  // namespace
