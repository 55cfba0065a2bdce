#pragma once
// The daily features over the scripted link inside a player with widgets: the server client on
// the test's clock, the hints, the daily bonus and the daily quest as the game context makes
// them, and a context that hands them to the views. One `Step` is one frame of the client.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/Timers.h"
#include "core/views/framework/Contexts.h"
#include "game/config.pb.h"
#include "popups/context/GameLinks.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailyquest/DailyQuestConfig.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/dailyquest/DailyQuestPopupFactory.h"
#include "progression/dailyquest/view/DailyQuestTemplates.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "services/storage/ExternalStorage.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/widgets/ScriptedClientTest.h"

namespace VarkoTest {

/// Stored integers in memory.
class MemoryStorage final : public Varko::Services::ExternalStorage {
public:
    std::map<std::string, std::int32_t, std::less<>> ints;
    void SetInt(std::string_view key, std::int32_t value) override { ints[std::string(key)] = value; }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override {
        const auto found = ints.find(key);
        return found != ints.end() ? found->second : defaultValue;
    }
    void SetString(std::string_view, std::string_view) override {}
    std::string GetString(std::string_view, std::string_view defaultValue) override { return std::string(defaultValue); }
};

class DailyTest : public ScriptedClientTest {
protected:

    /// What the views reach: the widgets' managers, the action queue and the daily models.
    class Context final : public WidgetContext, public Varko::Tutorial::IProgressionViewContext {
    public:
        explicit Context(DailyTest& test) : WidgetContext(test.context, test.localization, test.effects, test.audio), test(test) {}
        Varko::Tutorial::TutorialManager* TutorialOrNull() override { return nullptr; }
        Varko::Tutorial::HintManager* HintManagerOrNull() override { return &test.hints; }
        Varko::Core::ActionQueue* ActionQueueOrNull() override { return &test.queue; }
        Varko::Player::PlayerData* PlayerOrNull() override { return nullptr; }
        Varko::Features::IOfferTrigger* OffersOrNull() override { return nullptr; }
        Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return test.popUpFactory; }
        Varko::DailyQuest::DailyQuestController* DailyQuestOrNull() override { return &test.quest; }
        Varko::DailyBonus::DailyBonusController* DailyBonusOrNull() override { return &test.bonus; }
        Varko::Services::ExternalStorage* ExternalStorageOrNull() override { return &test.storage; }

    private:
        DailyTest& test;
    };

    DailyTest() {
        hints.Init(client);
        Varko::Framework::GameBehaviour::SetContext(&views);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(views);
        Varko::Framework::Contexts::Register<Varko::Tutorial::IProgressionViewContext>(views);
        Varko::DailyQuest::View::DailyQuestTemplates::RegisterAll();
        auto config = std::make_shared<Varko::DailyQuest::DailyQuestConfig>();
        config->dailyQuestPopup.templatePath = Varko::DailyQuest::View::DailyQuestTemplates::QuestPopupPath;
        config->dailyQuestRewardPopup.templatePath = Varko::DailyQuest::View::DailyQuestTemplates::ChestPopupPath;
        config->dailyQuestNotificationPopup.templatePath = Varko::DailyQuest::View::DailyQuestTemplates::NotificationPath;
        assets.Put<Varko::DailyQuest::DailyQuestConfig>(Varko::DailyQuest::DailyQuestConfig::PATH, config);
    }
    ~DailyTest() override {
        // The scene's views go before the models they follow (members of this fixture).
        Engine::TweenManager::Default().KillAll();
        player.reset();
    }

    MemoryStorage storage;
    Varko::Tutorial::HintManager hints;
    Varko::DailyBonus::DailyBonusController bonus{client, hints};
    Varko::DailyQuest::DailyQuestController quest{client, timers, assets, queue};
    Varko::Core::PopUpFactory* popUpFactory = nullptr;
    Context views{*this};
};

}  // namespace VarkoTest
