/*
 * Turns calls on the raid HUD into animator parameters, text items and timed routines. Panels are
 * bools on the HUD's own animator, while each key carries an animator of its own. References are
 * resolved with Get() at the moment of use and skipped when null, so a partly wired HUD loses only
 * the missing part. The delayed effects run as routines that resolve their reference after the
 * wait.
 */
#include "locations/raid/RaidHud.h"

#include <algorithm>

#include "assets/text/StringUtil.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "locations/raid/RaidStolenTicker.h"
#include "services/friends/IUserInfoDirectory.h"
#include "widgets/WidgetContext.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Locations {

namespace {
constexpr std::int32_t kBankDigits = 9;

// Sets a bool on the key's animator, not the object's active state; a null key or one without an
// animator is ignored.
void SetActive(Engine::GameObject* key, bool active) {
    if (auto* anim = key != nullptr ? key->GetComponent<Engine::Animator>() : nullptr) anim->SetBool("Active", active);
}
}  // namespace

// The copy starts without listeners and with user id 0. Its references still name the source's
// objects until OnCloned maps them, so a new reference field belongs in both places.
RaidHud::RaidHud(const RaidHud& other)
    : GameBehaviour(other),
      keys(other.keys),
      keysPanel(other.keysPanel),
      stoleCounter(other.stoleCounter),
      userCount(other.userCount),
      userWidget(other.userWidget),
      bottomPanelTextInfo(other.bottomPanelTextInfo),
      header(other.header),
      animator(other.animator) {}

void RaidHud::OnCloned(const Engine::CloneMap& map) {
    for (auto& key : keys) key = map.Map(key);
    keysPanel = map.Map(keysPanel);
    stoleCounter = map.Map(stoleCounter);
    userCount = map.Map(userCount);
    userWidget = map.Map(userWidget);
    bottomPanelTextInfo = map.Map(bottomPanelTextInfo);
    header = map.Map(header);
    animator = map.Map(animator);
}

void RaidHud::SetPanel(const char* name, bool shown) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool(name, shown);
}

void RaidHud::ShowBottomInfo(const Services::IUserInfo* user, std::int64_t coins) {
    SetPanel("BottomPanel", true);
    Framework::TextFormatEntity* text = bottomPanelTextInfo.Get();
    if (text == nullptr) return;
    text->SetFormatItems({Framework::TextFormatItem::FromTextId("text", coins != 0 ? BOTTOM_INFO_WIN : BOTTOM_INFO_NOTHING),
                          Framework::TextFormatItem::FromNumber("coins", coins, kBankDigits)});
    Util::StringUtil::SetUserName(text, user != nullptr, false, user != nullptr ? user->Name() : std::string{},
                                  Framework::Widgets::LocalizationOrNull(), "name", false);
}

void RaidHud::ShowCongrads() {
    if (Engine::Animator* anim = header.Get()) anim->SetTrigger("Show");
}

void RaidHud::SetUserInfo(std::int64_t id, std::int64_t bank) {
    userId = id;
    if (auto* user = userWidget.Get()) user->ShowUser(id);
    if (auto* text = userCount.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("text", bank, kBankDigits));
}

void RaidHud::SetKeysCount(std::int32_t count) {
    // The comparison is signed: as unsigned, a count of -1 would light all the keys instead of
    // none.
    for (std::size_t i = 0; i < keys.size(); ++i) SetActive(keys[i].Get(), static_cast<std::int32_t>(i) < count);
}

void RaidHud::ShowKeys(std::int32_t count) {
    // Clamps to zero before the cast, since a negative count would become a huge size and light
    // every key.
    const auto shown = std::min(static_cast<std::size_t>(std::max(count, 0)), keys.size());
    for (std::size_t i = 0; i < shown; ++i) {
        // With three keys the waits are 0, 0.2 and 0.4 seconds. The lambda captures nothing,
        // because captures would die with the temporary lambda, while the coroutine keeps its
        // parameters.
        StartRoutine([](Engine::Ref<Engine::GameObject> key, float delay) -> Engine::Routine {
            co_await Engine::WaitForSeconds(delay);
            SetActive(key.Get(), true);
        }(keys[i], KEY_INTERVAL * static_cast<float>(i)));
    }
}

void RaidHud::DelayedAnim(float delay, std::int64_t count) {
    StartRoutine([](Engine::Ref<RaidStolenTicker> ticker, float wait, std::int64_t add) -> Engine::Routine {
        co_await Engine::WaitForSeconds(wait);
        // The target count is read after the wait, so what was added meanwhile is kept.
        if (RaidStolenTicker* counter = ticker.Get()) counter->AnimateCount(counter->NewCount() + add, -1);
    }(stoleCounter, delay, count));
}

}  // namespace Varko::Locations
