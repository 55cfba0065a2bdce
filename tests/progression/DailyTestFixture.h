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
#include "tests/widgets/WidgetTestFixture.h"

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

class DailyTest : public WidgetTest {
protected:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    using ItemType = BrisenKovald::Enums::ItemType;
    using ItemClass = BrisenKovald::Enums::ItemClass;
    static constexpr std::int64_t kWho = 4242;

    /// What the views reach: the widgets' managers, the action queue and the daily models.
    class Context final : public Varko::Framework::IViewContext,
                          public Varko::Framework::IWidgetContext,
                          public Varko::Tutorial::IProgressionViewContext {
    public:
        explicit Context(DailyTest& test) : test(test) {}
        Varko::Focus::FocusManager* FocusManagerOrNull() override { return test.context.FocusManagerOrNull(); }
        Varko::Core::Counters* CountersOrNull() override { return test.context.CountersOrNull(); }
        Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId id) override { return test.context.ChannelOrNull(id); }
        Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
        Varko::Audio::AudioController* AudioOrNull() override { return &test.audio; }
        Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return &test.localization; }
        Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &test.effects; }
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

    DailyTest()
        : script(std::make_shared<BrisenKovald::Server::FakeConnection::Script>()),
          client(std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
                 clock) {
        hints.Init(client);
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        Varko::Framework::GameBehaviour::SetContext(&views);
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
        Engine::TweenManager::Default().DetachFromPlayer();
        player.reset();
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
    }

    /// One frame: the client ticks, the queued actions get their chance, the engine runs its
    /// frame, the frame's commands are flushed.
    void Frame(double seconds = 1.0 / 30.0) {
        clock->Advance(seconds);
        client.Tick();
        queue.Bump();
        player->RunFrame();
        client.FlushCommandBuffer();
    }
    void Frames(int count, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    /// Frames until `seconds` have passed.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 30.0) + 1); }

    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        return BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks());
    }

    /// Connected, with the descriptors of `types` and the initial list holding `initial`.
    void Start(std::initializer_list<TypeDescriptor> types, const std::function<void(ItemList&)>& initial = {}) {
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
        script->Receive(Descriptors(types), Now());
        auto message = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        message->mutable_items()->set_who(kWho);
        message->mutable_items()->set_game_time(1'000'000);
        if (initial) initial(*message->mutable_items());
        script->Receive(message, Now());
        Frame();
    }

    void Send(const std::function<void(ItemList&)>& fill) {
        auto list = std::make_shared<ItemList>();
        list->set_who(kWho);
        fill(*list);
        script->Receive(list, Now());
        Frame();
    }

    void SendShared(const std::function<void(com::brisenkovald::game::protocol::MsgConfig::SharedConfig&)>& fill) {
        auto config = std::make_shared<com::brisenkovald::game::protocol::MsgConfig::SharedConfig>();
        config->set_client_config("{}");
        fill(*config);
        script->Receive(config, Now());
        Frame();
    }

    struct SentAction {
        std::int32_t item;
        std::int32_t choice;
        std::int32_t arg1;
        bool operator==(const SentAction&) const = default;
    };
    /// The item actions written to the link so far (queued ones need two more frames).
    [[nodiscard]] std::vector<SentAction> SentActions() {
        Frames(2);
        std::vector<SentAction> actions;
        for (const auto& message : script->sent) {
            if (const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get())) {
                actions.push_back({action->item(), action->choice(), action->arg1()});
            }
        }
        return actions;
    }

    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& entry : log.entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script;
    Varko::Client::ServerClient client;
    Varko::Core::Timers timers;
    Varko::Core::ActionQueue queue{context.counters};
    MemoryStorage storage;
    Varko::Tutorial::HintManager hints;
    Varko::DailyBonus::DailyBonusController bonus{client, hints};
    Varko::DailyQuest::DailyQuestController quest{client, timers, assets, queue};
    Varko::Core::PopUpFactory* popUpFactory = nullptr;
    Context views{*this};
};

}  // namespace VarkoTest
