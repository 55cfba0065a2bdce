// The terminal's lines on hand-built dialogs: Enter presses the newest open dialog's button of
// the first name it carries (a prize window's collect before its close), "tap" the named one.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ConsoleButtons.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "popups/windows/PopUp.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Button;
using Engine::GameObject;

class ConsoleButtonsTest : public VarkoTest::EngineTest {
protected:
    /// A root dialog with one button per name, in that child order.
    GameObject* Dialog(const std::string& name, const std::vector<std::string>& buttons) {
        GameObject* root = GameObject::Create(name);
        for (const auto& button : buttons) GameObject::Create(button, root)->AddComponent<Button>();
        return root;
    }
    static int Clicks(GameObject* root, const std::string& name) {
        for (auto* button : root->GetComponentsInChildren<Button>(true)) {
            if (button->GetGameObject().Name() == name) return button->ClickCount();
        }
        return -1;
    }
};

TEST_F(ConsoleButtonsTest, EnterPressesTheFirstNamedButtonTheDialogCarries) {
    struct Case {
        std::vector<std::string> buttons;
        std::string pressed;
    };
    const std::vector<Case> cases = {
        {{"ButtonClose", "ButtonOk"}, "ButtonOk"},
        // A prize window: Enter takes the prize rather than closing it unclaimed.
        {{"ButtonClose", "ButtonCollect"}, "ButtonCollect"},
        {{"ButtonCollect", "ButtonYes"}, "ButtonYes"},
        {{"ButtonClose", "ButtonShop"}, "ButtonClose"},
    };
    for (const auto& c : cases) {
        GameObject* root = Dialog("PrizeWindow", c.buttons);
        Varko::App::ConsoleButtons::HandleLine("");
        for (const auto& name : c.buttons) {
            EXPECT_EQ(Clicks(root, name), name == c.pressed ? 1 : 0) << name << " of case " << c.pressed;
        }
        GameObject::DestroyImmediate(root);
    }
}

TEST_F(ConsoleButtonsTest, EnterSkipsAnInactiveCollectAndPressesTheNewestDialog) {
    GameObject* older = Dialog("Older", {"ButtonOk"});
    GameObject* newer = Dialog("Newer", {"ButtonCollect", "ButtonClose"});
    newer->Children()[0]->SetActive(false);  // the collect waits for the prize's reveal
    Varko::App::ConsoleButtons::HandleLine("");
    EXPECT_EQ(Clicks(newer, "ButtonClose"), 1);
    EXPECT_EQ(Clicks(newer, "ButtonCollect"), 0);
    EXPECT_EQ(Clicks(older, "ButtonOk"), 0);

    newer->SetActive(false);  // a hidden dialog is not on top
    Varko::App::ConsoleButtons::HandleLine("");
    EXPECT_EQ(Clicks(older, "ButtonOk"), 1);
}

// A window keeps a pop-up of its own hidden until it is called for (the daily bonus's claim): its
// buttons are not the ones the player sees, and Enter must not wait on them.
TEST_F(ConsoleButtonsTest, EnterSkipsButtonsOfAPartThatIsNotShown) {
    for (const bool faded : {true, false}) {
        GameObject* window = Dialog("DailyBonus", {"ButtonClose"});
        GameObject* claim = GameObject::Create("ClaimPopUp", window);
        GameObject::Create("ButtonOk", claim)->AddComponent<Button>();
        auto* group = claim->AddComponent<Engine::CanvasGroup>();
        // Faded out and closed to touches, or only closed to touches while it fades in.
        if (faded) group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        Varko::App::ConsoleButtons::HandleLine("");
        EXPECT_EQ(Clicks(window, "ButtonOk"), 0) << faded;
        EXPECT_EQ(Clicks(window, "ButtonClose"), 1) << faded;
        GameObject::DestroyImmediate(window);
    }
}

// An open window whose shown buttons carry none of Enter's names (an offer's buy): its one shown
// button is pressed; among several, Enter names the window and them, and presses none.
TEST_F(ConsoleButtonsTest, EnterOnAWindowWithoutItsNamesPressesItsOneShownButtonOrNamesThem) {
    GameObject* hud = Dialog("Hud", {"ButtonClose"});
    GameObject* offer = Dialog("BonusBarOffer", {"ButtonBuy", "ButtonInfo"});
    offer->AddComponent<Varko::Core::PopUp>();
    Varko::App::ConsoleButtons::HandleLine("");
    EXPECT_EQ(Clicks(offer, "ButtonBuy"), 0);
    EXPECT_EQ(Clicks(hud, "ButtonClose"), 0) << "the window lies over the HUD";
    bool named = false;
    for (const auto& entry : log.entries) {
        named = named || (entry.message.find("BonusBarOffer") != std::string::npos && entry.message.find("ButtonBuy, ButtonInfo") != std::string::npos);
    }
    EXPECT_TRUE(named) << "the answer names the window and its shown buttons";

    offer->Children()[1]->SetActive(false);
    Varko::App::ConsoleButtons::HandleLine("");
    EXPECT_EQ(Clicks(offer, "ButtonBuy"), 1);
    EXPECT_EQ(Clicks(hud, "ButtonClose"), 0);
}

TEST_F(ConsoleButtonsTest, TapClicksTheNamedButtonOfTheNewestRoot) {
    GameObject* older = Dialog("Older", {"ButtonCollect"});
    GameObject* newer = Dialog("Newer", {"ButtonCollect(Clone)"});
    Varko::App::ConsoleButtons::HandleLine("tap ButtonCollect");
    EXPECT_EQ(Clicks(newer, "ButtonCollect(Clone)"), 1);
    EXPECT_EQ(Clicks(older, "ButtonCollect"), 0);
    Varko::App::ConsoleButtons::HandleLine("tap ButtonNone");
    EXPECT_EQ(Clicks(newer, "ButtonCollect(Clone)"), 1);
}

TEST_F(ConsoleButtonsTest, APathNamesAButtonBelowItsAncestorsAndAnIndexPicksOneOfSameNamedCopies) {
    // A window of three lot copies, each with its own buy button, and a close button of its own.
    GameObject* window = GameObject::Create("CascadeOfferPopup(Clone)");
    GameObject* column = GameObject::Create("Column", window);
    std::vector<Button*> buys;
    for (int i = 0; i < 3; ++i) {
        GameObject* lot = GameObject::Create("Lot(Clone)", column);
        GameObject* frame = GameObject::Create("Frame", lot);  // the button sits deeper than a child
        buys.push_back(GameObject::Create("ButtonBuy", frame)->AddComponent<Button>());
    }
    auto* info = GameObject::Create("ButtonInfo", column->Children()[1])->AddComponent<Button>();
    GameObject::Create("ButtonClose", window)->AddComponent<Button>();

    struct Case {
        std::string line;
        std::vector<int> clicks;  // of the three buy buttons after the line
    };
    const std::vector<Case> cases = {
        {"tap ButtonBuy", {1, 0, 0}},
        {"tap Lot#2/ButtonBuy", {1, 1, 0}},
        {"tap CascadeOfferPopup/Lot#3/ButtonBuy", {1, 1, 1}},
        {"tap ButtonBuy#3", {1, 1, 2}},
        {"tap Column/Frame#2/ButtonBuy", {1, 2, 2}},
        // Nothing matches: no fourth lot, an ancestor that is not one, an index that is not.
        {"tap Lot#4/ButtonBuy", {1, 2, 2}},
        {"tap ButtonClose/ButtonBuy", {1, 2, 2}},
        {"tap Lot#0/ButtonBuy", {1, 2, 2}},
        {"tap Lot#x/ButtonBuy", {1, 2, 2}},
        {"tap Lot//ButtonBuy", {1, 2, 2}},
    };
    for (const auto& c : cases) {
        Varko::App::ConsoleButtons::HandleLine(c.line);
        for (std::size_t i = 0; i < buys.size(); ++i) EXPECT_EQ(buys[i]->ClickCount(), c.clicks[i]) << c.line << ", lot " << i + 1;
    }

    // A hidden lot is not counted: the second visible lot is the third copy.
    column->Children()[1]->SetActive(false);
    Varko::App::ConsoleButtons::HandleLine("tap Lot#2/ButtonBuy");
    EXPECT_EQ(buys[2]->ClickCount(), 3);
    // Without an index, the first lot under which the rest matches: only the second has an info.
    Varko::App::ConsoleButtons::HandleLine("tap Lot/ButtonInfo");
    EXPECT_EQ(info->ClickCount(), 0);  // hidden with its lot
    column->Children()[1]->SetActive(true);
    Varko::App::ConsoleButtons::HandleLine("tap Lot/ButtonInfo");
    EXPECT_EQ(info->ClickCount(), 1);
}

TEST_F(ConsoleButtonsTest, APressOnAButtonNotYetTakingInputWaitsForIt) {
    GameObject* window = Dialog("RewardWindow", {"ButtonOk"});
    auto* ok = window->Children()[0]->GetComponent<Button>();
    ok->SetInteractable(false);  // enabled once the prize has landed
    Varko::App::ConsoleButtons::HandleLine("");
    Varko::App::ConsoleButtons::Tick();
    EXPECT_EQ(ok->ClickCount(), 0);
    ok->SetInteractable(true);
    Varko::App::ConsoleButtons::Tick();
    Varko::App::ConsoleButtons::Tick();
    EXPECT_EQ(ok->ClickCount(), 1);

    // The next line is what the person means now: the older press no longer waits.
    ok->SetInteractable(false);
    Varko::App::ConsoleButtons::HandleLine("tap ButtonOk");
    Varko::App::ConsoleButtons::HandleLine("tap ButtonNone");
    ok->SetInteractable(true);
    Varko::App::ConsoleButtons::Tick();
    EXPECT_EQ(ok->ClickCount(), 1);
}

}  // namespace
