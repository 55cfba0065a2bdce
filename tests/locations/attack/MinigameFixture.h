/*
 * Feeds the minigame controllers their server messages and keeps what they ask of the outside
 * world, so a test can drive them without a real server or screens. The fixture's constructor
 * delivers descriptors for one attack and one raid item type. Tests then push messages through
 * Receive and read the results from the user, navigation and journal recorders, or from SentOn for
 * actions that left over the link. The recorders are base members, so controllers declared in a
 * derived fixture can hold references to them: they are built earlier and destroyed later.
 */
#pragma once
// The attack and raid controllers over the location model's scripted link: their items'
// descriptors, a user directory, a navigation and host that record, and a journal recorder.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/features/IJournalNotices.h"
#include "core/features/IMinigameNavigation.h"
#include "engine/routines/RoutineHost.h"
#include "game/action_shared.pb.h"
#include "services/friends/IUserInfoDirectory.h"
#include "tests/locations/model/LocationsFixture.h"

namespace VarkoTest {

class FakeUser final : public Varko::Services::IUserInfo {
public:
    explicit FakeUser(std::int64_t id) : id(id) {}
    [[nodiscard]] std::int64_t Id() const override { return id; }
    [[nodiscard]] std::string Name() const override { return "user" + std::to_string(id); }
    std::int64_t id;
};

class FakeUsers final : public Varko::Services::IUserInfoDirectory {
public:
    // Every call notes the id, repeats included, and makes a new object. The result is never null,
    // and two lookups of one id give equal data in different instances.
    std::shared_ptr<Varko::Services::IUserInfo> GetUserInfo(std::int64_t userId) override {
        asked.push_back(userId);
        return std::make_shared<FakeUser>(userId);
    }
    std::vector<std::int64_t> asked;
};

class RecordingNavigation final : public Varko::Features::IMinigameNavigation {
public:
    Engine::RoutineHandle NavigateToAttack(bool newAttack) override {
        attacks.push_back(newAttack);
        return {};
    }
    Engine::RoutineHandle NavigateToRaid() override {
        ++raids;
        return {};
    }
    Engine::RoutineHandle NavigateBack() override {
        ++backs;
        return {};
    }
    // The host is a member, so the pointer is never null and stays valid as long as this recorder.
    Engine::RoutineHost* PersistentHostOrNull() override { return &host; }
    void ChangeSortingLayerRecursive(Engine::GameObject&, std::string_view, std::string_view) override {}

    Engine::RoutineHost host;
    std::vector<bool> attacks;
    int raids = 0;
    int backs = 0;
};

class RecordingJournal final : public Varko::Features::IJournalNotices {
public:
    struct Notice {
        std::int64_t aggressor;
        std::int32_t shotResult;
        std::optional<BrisenKovald::Server::ItemUnit> stolen;
    };
    void ShowJournalNotification(std::int64_t aggressorId, std::int32_t shotResult,
                                 const std::optional<BrisenKovald::Server::ItemUnit>& stolen) override {
        notices.push_back({aggressorId, shotResult, stolen});
    }
    std::vector<Notice> notices;
};

class MinigameTest : public LocationsTest {
protected:
    static constexpr std::int32_t kAttackType = 17;
    static constexpr std::int32_t kRaidType = 13;

    MinigameTest() {
        auto descs = std::make_shared<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList>();
        for (const auto& [type, clazz] : {std::pair{kAttackType, BrisenKovald::Enums::ItemClass::actionAttack},
                                          std::pair{kRaidType, BrisenKovald::Enums::ItemClass::actionRaid}}) {
            auto* desc = descs->add_descs();
            desc->set_type(type);
            desc->set_item_class(static_cast<std::int32_t>(clazz));
            StateFlags::Describe(*desc);
        }
        // This runs in the base constructor, so the descriptors are delivered before the
        // controllers of a derived fixture exist.
        script->Receive(descs, Now());
        Frame();
    }

    /// A target field of `levels.size()` buildings at slots 0, 1, …
    template <typename Info>
    static std::shared_ptr<Info> TargetInfo(std::int32_t locationId, std::initializer_list<std::int32_t> levels) {
        auto info = std::make_shared<Info>();
        info->mutable_location()->set_id(locationId);
        std::int32_t slot = 0;
        for (const std::int32_t level : levels) {
            auto* building = info->mutable_location()->add_item();
            // Slots count up from 0 in list order: levels {2, 0, 3} give level 2 at slot 0, level
            // 0 at slot 1 and level 3 at slot 2, each with one decoration.
            building->set_position(slot++);
            building->set_level(level);
            building->set_decoration(1);
        }
        return info;
    }

    void Receive(const std::shared_ptr<google::protobuf::Message>& message) {
        script->Receive(message, Now());
        Frame();
    }

    /// Every sent action as (item id, choice, arg1, arg3, name).
    struct Sent {
        std::int32_t item;
        std::int32_t choice;
        std::int32_t arg1;
        std::int64_t arg3;
        std::string name;
    };
    std::vector<Sent> SentOn(std::int32_t itemId) {
        // Actions may still wait in the client's command buffer; without the flush and the tick
        // they would be missing from the sent list.
        client.FlushCommandBuffer();
        client.Tick();
        std::vector<Sent> out;
        // The sent list is not cleared here, so the result holds everything since the link began
        // recording. Compare sizes before and after a step, or look at the last entry.
        for (const auto& message : script->sent) {
            const auto* action = dynamic_cast<const LocItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == itemId) {
                out.push_back({action->item(), action->choice(), action->arg1(), action->arg3(), action->name()});
            }
        }
        return out;
    }

    [[nodiscard]] std::int64_t Counter(Varko::Core::CounterID id) const { return context.counters.GetValue(id); }

    FakeUsers users;
    RecordingNavigation navigation;
    RecordingJournal journal;
};

}  // namespace VarkoTest
