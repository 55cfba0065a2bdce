// Every template of the running client, checked for close and OK buttons that cannot close their
// window: a button bound to a dialog's close finds the closest dialog above it, and under a plain
// window there is none, so the press does nothing and the window stays open for good.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "popups/templates/ClickBinding.h"
#include "popups/windows/WindowBaseView.h"
#include "tests/game/GameTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Core::ClickBinding;

class TemplateCloseButtonsTest : public GameTest {};

TEST_F(TemplateCloseButtonsTest, EveryDialogCloseButtonSitsUnderADialog) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    const std::vector<std::string> paths = Engine::Templates::Paths();
    ASSERT_GT(paths.size(), 100U) << "the whole client's templates are registered";
    std::vector<std::string> faults;
    std::size_t dialogButtons = 0;
    for (const std::string& path : paths) {
        const Engine::GameObject* original = Engine::Templates::Find(path);
        if (original == nullptr) continue;
        for (const ClickBinding* binding : original->GetComponentsInChildren<ClickBinding>(true)) {
            if (binding->onClick.target<ClickBinding::DialogClose>() == nullptr) continue;
            ++dialogButtons;
            if (binding->GetGameObject().GetComponentInParent<Varko::Core::DialogWindowView>() == nullptr) {
                faults.push_back(path + ": " + PathOf(binding->GetGameObject()));
            }
        }
    }
    EXPECT_GT(dialogButtons, 10U) << "the catalogue's dialogs are among the templates";
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " dialog buttons under no dialog:" << report;
}

}  // namespace
}  // namespace VarkoTest
