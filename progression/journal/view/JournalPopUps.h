#pragma once
// The journal's windows: the journal, the revenge list and the toast of an attack suffered.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/features/IJournalNotices.h"

namespace Engine {
class GameObject;
class RoutineHost;
}
namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Util {
class AvatarPreloader;
class IAvatarImages;
class IAvatarUserDirectory;
}

namespace Varko::Journal::View {

/// Opens the three windows from the game configuration's templates `JournalPopup`,
/// `RevengePopup` and `JournalNotification`. The toast first preloads the aggressor's avatar (at
/// most 30 s), then waits in the action queue at the lowest priority for no animation, no pop-up
/// and no notification. Made once by the game context. Main thread only.
class JournalPopUps final : public Features::IJournalNotices {
public:
    static constexpr const char* JOURNAL_FIELD = "JournalPopup";
    static constexpr const char* REVENGE_FIELD = "RevengePopup";
    static constexpr const char* NOTIFICATION_FIELD = "JournalNotification";
    static constexpr float AVATAR_WAIT_SECONDS = 30.0F;

    JournalPopUps(Core::PopUpFactory& factory, Util::IAvatarUserDirectory& users, Util::IAvatarImages& images,
                  std::function<Engine::RoutineHost*()> host);
    ~JournalPopUps() override;
    JournalPopUps(const JournalPopUps&) = delete;
    JournalPopUps& operator=(const JournalPopUps&) = delete;

    Core::WindowBaseView* ShowJournalPopup();
    void ShowRevengePopup();
    void ShowJournalNotification(std::int64_t aggressor, std::int32_t shotResult,
                                 const std::optional<BrisenKovald::Server::ItemUnit>& stolen) override;

    static void BuildJournalTemplate(Engine::GameObject& root);
    static void BuildRevengeTemplate(Engine::GameObject& root);
    static void BuildNotificationTemplate(Engine::GameObject& root);

private:
    void QueueNotification(std::int64_t aggressor, std::int32_t shotResult, std::optional<BrisenKovald::Server::ItemUnit> stolen);

    Core::PopUpFactory& factory;
    Util::IAvatarUserDirectory& users;
    Util::IAvatarImages& images;
    std::function<Engine::RoutineHost*()> host;
    /// Preloads that have not completed yet.
    std::vector<std::shared_ptr<Util::AvatarPreloader>> preloads;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Journal::View
