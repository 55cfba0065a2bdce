#pragma once
// A minigame's model over the scripted link: the log-in's descriptors and items, item lists
// frame by frame, and the item actions sent.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/items.pb.h"
#include "game/config.pb.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {

class MinigameItemsTest : public ServerClientTest {
protected:
    /// Connected, with the descriptors and an initial list (its system time set) filled by
    /// `initial` (none: empty).
    void Start(std::initializer_list<TypeDescriptor> types, const std::function<void(ItemList&)>& initial = {}) {
        ServerClientTest::Start(types, [&initial](ItemList& items) {
            items.set_system_time(1'700'000'000'000);
            if (initial) initial(items);
        });
    }

    void Send(const std::function<void(ItemList&)>& fill) {
        ServerClientTest::Send([this, &fill](ItemList& list) {
            if (stampList) stampList(list);
            fill(list);
        });
    }

    /// A notification of `type` with the two values.
    void Notify(BrisenKovald::Enums::NotificationType type, std::int32_t arg1, std::int32_t item) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(type));
            n->set_arg1(arg1);
            n->set_item(item);
        });
    }

    /// The item actions sent so far (two frames take queued actions to the link).
    [[nodiscard]] std::vector<SentAction> SentActions() {
        Frame();
        Frame();
        return WrittenActions();
    }

    /// Runs on every list `Send` makes, before its filling (a fixture may stamp the clocks).
    std::function<void(ItemList&)> stampList;
};

}  // namespace VarkoTest
