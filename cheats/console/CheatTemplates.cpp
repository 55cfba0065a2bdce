/*
 * Builds the cheat console window as a tree of game objects with a CheatPopup component at its
 * root. Registration ties BuildConsole to the bundle path of CheatPopup::TEMPLATE, so the tree is
 * made only when that builder is called. BuildConsole lays out the frame, the tab buttons and the
 * pages, then hands each page to a helper that fills it with buttons. Controls that the console
 * needs later are stored in its fields as they are created. A press goes to a CheatPopup method,
 * either bound directly or through a lambda that carries fixed arguments.
 */
#include "cheats/console/CheatTemplates.h"

#include <string>

#include "cheats/console/CheatPopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "server/protocol/CheatCommands.h"
#include "server/protocol/Enums.h"

namespace Varko::Cheats {

using Core::PopUpTemplates;
using Core::TemplateParts;
using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Protocol::CheatOperation;
using Engine::GameObject;

namespace {

/// A button that runs `action` on the console above it.
template <typename Action>
void ConsoleButton(GameObject& parent, const char* name, Action action) {
    // The name is passed twice, as the object's name and as its caption, so renaming a button
    // changes both. The action is copied into the handler, because it runs long after this
    // function has returned.
    TemplateParts::Button(parent, name, name, [action](GameObject& self) {
        // The console is looked up at each press rather than captured, so the handler holds no
        // pointer to it. If no CheatPopup is found, the press does nothing.
        if (CheatPopup* console = self.GetComponentInParent<CheatPopup>()) action(*console);
    });
}

// One row of a button table: the operation and count are handed unchanged to CheatPopup::Operation
// when the button is pressed. For example, the SpawnEnergy row ends in
// Operation(CheatOperation::SpawnEnergy, 100).
struct OperationButton {
    const char* name;
    CheatOperation operation;
    std::int32_t count;
};

// Adds one button per row, in the order of the list. It can be called several times for one page,
// which lets other controls be created between two groups.
void Operations(GameObject& page, std::initializer_list<OperationButton> buttons) {
    for (const OperationButton& button : buttons) {
        // The two values are copied out of the row. The list's storage ends with the call to
        // Operations, so capturing the row by reference would leave the handler with a dangling
        // reference.
        ConsoleButton(page, button.name, [operation = button.operation, count = button.count](CheatPopup& console) {
            console.Operation(operation, count);
        });
    }
}

// Takes only the page, because none of these buttons is kept in a console field.
void BuildGrants(GameObject& page) {
    // Counts in the types' nominal: coins in thousands.
    Operations(page, {{"SpawnCoins", CheatOperation::SpawnCoins, 1000},
                      {"SpawnEnergy", CheatOperation::SpawnEnergy, 100},
                      {"SpawnStars", CheatOperation::SpawnStars, 10},
                      {"SpawnShield", CheatOperation::SpawnShield, 1},
                      {"SpawnDiamonds", CheatOperation::SpawnDiamonds, 100},
                      {"SpawnJackpot", CheatOperation::SpawnJackpot, 10},
                      {"SpawnToolRepair", CheatOperation::SpawnToolRepair, 5},
                      {"SpawnToolAttackFactor", CheatOperation::SpawnToolAttackFactor, 1},
                      {"SpawnToolRaidFactor", CheatOperation::SpawnToolRaidFactor, 1},
                      {"SpawnToolCollectRestart", CheatOperation::SpawnToolCollectRestart, 1},
                      {"SpawnToolLocationShield", CheatOperation::SpawnToolLocationShield, 1},
                      {"SpawnToken", CheatOperation::SpawnToken, 10}});
}

// Needs the console as well as the page, since it stores the location index label there.
void BuildServerCheats(CheatPopup& console, GameObject& page) {
    Operations(page, {{"DestroyChallengeLocation", CheatOperation::DestroyChallengeLocation, 0},
                      {"CheatFieldController", CheatOperation::CheatFieldController, 1},
                      {"VarkoWheel", CheatOperation::VarkoWheel, 0},
                      {"Offer", CheatOperation::Offer, 0},
                      {"ResetPersonalEvent", CheatOperation::ResetPersonalEvent, 0},
                      {"AdvancePersonalEvent", CheatOperation::AdvancePersonalEvent, 0},
                      {"SwitchPersonalEvent", CheatOperation::SwitchPersonalEvent, 0},
                      {"ExtraBonusPersonalEvent", CheatOperation::ExtraBonusPersonalEvent, 0}});
    // The label is created once and its address kept, so the console can reach it without
    // searching the tree by name.
    console.LocationIndexInfo = &PopUpTemplates::Label(page, "LocationIndexInfo", "");
    TemplateParts::BoundButton(page, "IncrementLocationIndex", "+", &CheatPopup::IncrementLocationIndex);
    TemplateParts::BoundButton(page, "DecrementLocationIndex", "-", &CheatPopup::DecrementLocationIndex);
    // A second group, made after the index label and its two buttons, so the location operations
    // follow them in creation order.
    Operations(page, {{"NextLocationCheat", CheatOperation::NextLocationCheat, 0},
                      {"AttackLocationCheat", CheatOperation::AttackLocationCheat, 0},
                      {"GiftLocationCheat", CheatOperation::GiftLocationCheat, 0},
                      {"CardsLocationCheat", CheatOperation::CardsLocationCheat, 0},
                      {"FullLocationCheat", CheatOperation::FullLocationCheat, 0},
                      {"ResetLocationCheat", CheatOperation::ResetLocationCheat, 0},
                      {"DefendedGiftLocationCheat", CheatOperation::DefendedGiftLocationCheat, 0},
                      {"GradeAdditionLocationCheat", CheatOperation::GradeAdditionLocationCheat, 0},
                      {"GradeFlushitionLocationCheat", CheatOperation::GradeFlushitionLocationCheat, 0}});
    // Bound directly to its own method, since it does not go through Operation with a count.
    TemplateParts::BoundButton(page, "TakePrizeAndFinishLocation", "Finish", &CheatPopup::TakePrizeAndFinishLocation);
}

// Fills the slot page in two parts: spin buttons that differ only in their arguments, then labels
// kept by the console, each followed by the button created with it.
void BuildSlotAndSwitches(CheatPopup& console, GameObject& page) {
    struct SpinButton {
        const char* name;
        BanditSlot symbol;
        // Passed on as the third argument of BanditSpin: false in the first eight rows, true in
        // the last four.
        bool whenOnReels;
    };
    // Each row spells out its type because a range-for cannot deduce an element type from bare
    // nested braces.
    for (const SpinButton& button : {SpinButton{"BanditCoins", BanditSlot::Coin, false},
                                     SpinButton{"BanditJackpot", BanditSlot::Jackpot, false},
                                     SpinButton{"BanditDiamond", BanditSlot::Diamond, false},
                                     SpinButton{"BanditToken", BanditSlot::CustomX, false},
                                     SpinButton{"BanditEnergy", BanditSlot::Energy, false},
                                     SpinButton{"BanditShields", BanditSlot::Shield, false},
                                     SpinButton{"BanditRaid", BanditSlot::Raid, false},
                                     SpinButton{"BanditCollect", BanditSlot::Collect, false},
                                     SpinButton{"BanditCards", BanditSlot::Cards, true},
                                     SpinButton{"BanditRepair", BanditSlot::ToolRepair, true},
                                     SpinButton{"BanditVarkoBoxStd", BanditSlot::VarkoBoxStd, true},
                                     SpinButton{"BanditVarkoBoxPremium", BanditSlot::VarkoBoxPrm, true}}) {
        // Copies the row's fields, as the table exists only while the loop runs. Pressing
        // BanditCards calls BanditSpin(BanditSlot::Cards, 1, true).
        ConsoleButton(page, button.name, [symbol = button.symbol, when = button.whenOnReels](CheatPopup& popup) {
            popup.BanditSpin(symbol, 1, when);
        });
    }
    // Kept out of the table because it calls a different method, which takes no symbol.
    ConsoleButton(page, "BanditAttack", [](CheatPopup& popup) { popup.BanditAttack(1); });
    console.timescaleTf = &PopUpTemplates::Label(page, "TimeScale", "");
    TemplateParts::BoundButton(page, "GameSpeedup", "Speed", &CheatPopup::GameSpeedup);
    // This field is a list, so the label is appended rather than assigned. Running this helper
    // twice on the same console would leave two entries.
    console.cheatScaleTfs.emplace_back(&PopUpTemplates::Label(page, "CheatScale", ""));
    TemplateParts::BoundButton(page, "CheatScaleClick", "Scale", &CheatPopup::CheatScaleClick);
    console.cheatBanditTf = &PopUpTemplates::Label(page, "CheatBandit", "");
    TemplateParts::BoundButton(page, "CheatBanditClick", "Skin", &CheatPopup::CheatBanditClick);
}

void BuildTools(GameObject& page) {
    // Rows pair a name, used also as the caption, with a member function pointer. A method must
    // take no arguments and return void to fit; one that needs arguments has to go through
    // ConsoleButton instead.
    for (const auto& [name, action] : std::initializer_list<std::pair<const char*, void (CheatPopup::*)()>>{
             {"NavigateHome", &CheatPopup::NavigateHome},
             {"NavigateBack", &CheatPopup::NavigateBack},
             {"NavigateToAttack", &CheatPopup::NavigateToAttack},
             {"ShowRepairShop", &CheatPopup::ShowRepairShop},
             {"ShowCollectShop", &CheatPopup::ShowCollectShop},
             {"ShowHideOffersDebugInfo", &CheatPopup::ShowHideOffersDebugInfo},
             {"ShowQuestionnaire", &CheatPopup::ShowQuestionnaire},
             {"BlockBars", &CheatPopup::BlockBars},
             {"SkipTutorial", &CheatPopup::SkipTutorial},
             {"WakeClient", &CheatPopup::WakeClient},
             {"RestartGame", &CheatPopup::RestartGame},
             {"Disconnect", &CheatPopup::Disconnect},
             {"RenewDeviceId", &CheatPopup::RenewDeviceId},
             {"SetCustomDeviceId", &CheatPopup::SetCustomDeviceId},
             {"CopyDeviceId", &CheatPopup::CopyDeviceId},
             {"CopyAdvertisingId", &CheatPopup::CopyAdvertisingId},
             {"CopyAnalyticsUserId", &CheatPopup::CopyAnalyticsUserId},
             {"LogoutFb", &CheatPopup::LogoutFb},
             {"CheckAds", &CheatPopup::CheckAds},
             {"LoadInterstitials", &CheatPopup::LoadInterstitials},
             {"ShowInterstitials", &CheatPopup::ShowInterstitials},
             {"CheckKVOL", &CheatPopup::CheckKVOL},
             {"PanicTest", &CheatPopup::PanicTest},
             {"GetObjectsTree", &CheatPopup::GetObjectsTree},
             {"SendLocalPush", &CheatPopup::SendLocalPush},
             {"SendLocalPushWithCustomView", &CheatPopup::SendLocalPushWithCustomView}}) {
        TemplateParts::BoundButton(page, name, name, action);
    }
}

}  // namespace

const std::vector<std::string_view>& CheatTemplates::TemplatePaths() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The views do not own their characters.
    static const std::vector<std::string_view> paths{CheatPopup::TEMPLATE};
    return paths;
}

void CheatTemplates::RegisterTemplates() {
    // Uses the same constant as TemplatePaths, so the listed path and the registered builder
    // cannot drift apart. Only the function's address is passed; nothing is built yet.
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(CheatPopup::TEMPLATE), &BuildConsole);
}

// The order matters: the component comes before the fields that are set on it, and the pages come
// before the helpers that fill them.
void CheatTemplates::BuildConsole(GameObject& root) {
    PopUpTemplates::Root(root);
    // Placed on the root so that buttons at any depth below can find it through
    // GetComponentInParent.
    auto* console = root.AddComponent<CheatPopup>();
    PopUpTemplates::Label(root, "Title", "Console");
    // Keeps the label's game object, not the label component as the other fields do.
    console->ErrorFlag = &PopUpTemplates::Label(root, "ErrorFlag", "Errors in the log").GetGameObject();
    TemplateParts::BoundButton(root, "ButtonClose", "Close", &CheatPopup::Close);

    GameObject& tabs = TemplateParts::Child(root, "Tabs");
    console->tabs = &tabs;
    GameObject& admin = TemplateParts::Child(root, "AdminContent");
    console->adminContent = &admin;
    // The diagnostic lines: the four named ones first, the copies of the version line after them.
    GameObject& info = TemplateParts::Child(admin, "Info");
    console->VersionField = &PopUpTemplates::Label(info, "VersionField", "");
    console->LocaleField = &PopUpTemplates::Label(info, "LocaleField", "");
    console->SystemMemoryField = &PopUpTemplates::Label(info, "SystemMemoryField", "");
    console->VibrationField = &PopUpTemplates::Label(info, "VibrationField", "");
    GameObject& line = TemplateParts::Child(admin, "CommandLine");
    console->inputField = line.AddComponent<Engine::InputField>();
    TemplateParts::BoundButton(admin, "ButtonCommand", "Run", &CheatPopup::Command);

    const char* pageNames[] = {"Tab0", "Tab1", "Tab2", "Tab3"};
    // The count must match the number of entries in pageNames. Each pass makes a button under the
    // tab bar and its page under the admin content.
    for (int i = 0; i < 4; ++i) {
        const std::string buttonName = "ButtonTab" + std::to_string(i);
        // The index is captured by value, since the loop variable is gone by the time of a press.
        // ButtonTab2 calls SelectTab(2).
        TemplateParts::Button(tabs, buttonName.c_str(), pageNames[i], [i](GameObject& self) {
            if (CheatPopup* owner = self.GetComponentInParent<CheatPopup>()) owner->SelectTab(i);
        });
        // Appending in loop order keeps page and button indices equal: the third pass, with i = 2,
        // adds the page Tab2 that belongs to ButtonTab2.
        console->tabArr.emplace_back(&TemplateParts::Child(admin, pageNames[i]));
    }

    // A sibling of the admin content, not a child. Both are built every time, and nothing here
    // chooses which one is shown.
    GameObject& user = TemplateParts::Child(root, "UserContent");
    console->userContent = &user;
    console->simpleUserInfoContent = &TemplateParts::Child(user, "SimpleUserInfo");
    TemplateParts::BoundButton(user, "CopyReport", "Report", &CheatPopup::CopyReport);
    TemplateParts::BoundButton(user, "SendServiceUserReport", "Send report", &CheatPopup::SendServiceUserReport);
    // The page helpers run after the loop because they index tabArr, which has no entries from
    // this function before it. These fixed indices decide what each tab holds: 0 grants, 1 server
    // cheats, 2 slot and switches, 3 tools. Moving a page means changing its index here.
    BuildGrants(*console->tabArr[0]);
    BuildServerCheats(*console, *console->tabArr[1]);
    BuildSlotAndSwitches(*console, *console->tabArr[2]);
    BuildTools(*console->tabArr[3]);
}

}  // namespace Varko::Cheats
