// Every template of the running client, checked for animator flags that drive nothing: a
// parameter of a code-built controller that no state or transition reads does nothing when a view
// sets it (a pop-up meant to stay closed takes presses, a badge meant to hide stays), and a
// parameter or state the views use that the controller lacks is a warning and nothing more.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/animation/FlagLayers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/game/GameTestFixture.h"

namespace VarkoTest {
namespace {

/// The parameters of the template's animators that nothing of their controllers reads.
void UnreadParameters(const std::string& templatePath, const Engine::GameObject& root, std::vector<std::string>& faults) {
    for (const Engine::Animator* animator : root.GetComponentsInChildren<Engine::Animator>(true)) {
        const auto& controller = animator->RuntimeAnimatorController();
        if (!controller) continue;
        const std::set<std::string> read = Varko::Framework::Animation::ReadParameters(*controller);
        for (const auto& parameter : controller->parameters) {
            if (read.count(parameter.name) != 0) continue;
            faults.push_back(templatePath + ": " + PathOf(animator->GetGameObject()) + " (" + controller->Name() + ") parameter '" +
                             parameter.name + "' is read by no state or transition");
        }
    }
}

bool AnimatorWarning(const LogRecorder::Entry& entry) {
    return entry.type == Engine::LogType::Warning && entry.message.rfind("[Animator]", 0) == 0;
}

class TemplateAnimatorsTest : public GameTest {
protected:
    /// The animator warnings logged since `from`, each under `where`.
    std::size_t CollectWarnings(std::size_t from, const std::string& where, std::vector<std::string>& faults) const {
        for (std::size_t i = from; i < log.entries.size(); ++i) {
            if (AnimatorWarning(log.entries[i])) faults.push_back(where + ": " + log.entries[i].message);
        }
        return log.entries.size();
    }
};

// The running client's templates (the start-up templates, the pop-up catalogue and whatever the
// game registers as it starts): each is checked as built, then copied into the scene and run for
// a few frames, in which its views set their animators' parameters and play their states.
TEST_F(TemplateAnimatorsTest, EveryTemplatesAnimatorsReadWhatTheirViewsSet) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    std::vector<std::string> faults;
    std::size_t seen = CollectWarnings(0, "start-up", faults);

    const std::vector<std::string> paths = Engine::Templates::Paths();
    ASSERT_GT(paths.size(), 100U) << "the whole client's templates are registered";
    for (const std::string& path : paths) {
        const Engine::GameObject* original = Engine::Templates::Find(path);
        if (original == nullptr) continue;
        UnreadParameters(path, *original, faults);
        Engine::Ref<Engine::GameObject> copy(Engine::Templates::Instantiate(path));
        for (int frame = 0; frame < 5; ++frame) Frame(0.1);
        if (Engine::GameObject* live = copy.Get()) Engine::Object::Destroy(live);
        Frame(0.1);
        seen = CollectWarnings(seen, path, faults);
    }
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " animator faults:" << report;
}

}  // namespace
}  // namespace VarkoTest
