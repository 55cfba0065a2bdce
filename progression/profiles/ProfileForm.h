#pragma once
// The player's profile window: level, progress to the next level, the next prize, the piggy bank.

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "services/web/WebRecords.h"

namespace Engine {
class GameObject;
class Image;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Features {
class IPiggyBankWidget;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusFixedListView;
}
namespace Varko::Player {
class PlayerData;
}

namespace Varko::Profiles::View {

/// Repaints once per frame when marked: the committed level, a full bar while a level prize
/// waits (else the level's progress), the score within the level, the next prize (the one to
/// collect while one waits). Closing first tries to collect the piggy bank, and stays open when
/// it did. The profile is held, not painted. Every view reference is optional.
class ProfileForm final : public Core::WindowBaseView {
public:
    static constexpr const char* CONFIG_FIELD = "ProfilePopup";
    /// The template's VIP offer button, a plain button until the game dresses it.
    static constexpr const char* VIP_BUY_BUTTON = "ButtonVipBuy";

    ProfileForm() = default;
    ProfileForm(const ProfileForm& other);
    ENGINE_CLONEABLE(ProfileForm)

    /// Opens the configured template with the player's data and the profile.
    static ProfileForm& Show(Core::PopUpFactory& factory, Player::PlayerData* playerData, const Services::UserDesc& profile);
    static void BuildTemplate(Engine::GameObject& root);

    [[nodiscard]] Player::PlayerData* GetPlayerData() const { return playerData; }
    void SetPlayerData(Player::PlayerData* value);
    [[nodiscard]] const Services::UserDesc& Profile() const { return profile; }
    void SetProfile(const Services::UserDesc& value);
    void UpdateState(bool forcing);
    void OnFollowersButton();
    void OnCloseButton();
    /// Bound to the piggy bank widget's `collected`: the collected rewards fly to the HUD.
    void OnSlotToCarrierTransfer();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Event<> DeactivateEvent;

    Engine::Ref<Framework::TextFormatEntity> levelTextFormat;
    Engine::Ref<Engine::Image> scoreBar;
    Engine::Ref<Framework::TextFormatEntity> scoreTextFormat;
    Engine::Ref<Engine::GameObject> scoreLabel;
    Engine::Ref<Framework::Inventory::ItemOrBonusFixedListView> rewardView;
    Engine::Ref<Engine::GameObject> noRewardLabel;
    /// The piggy bank's widget (a component implementing `Features::IPiggyBankWidget`), or none.
    Engine::Ref<Engine::Component> piggyBank;
    [[nodiscard]] Features::IPiggyBankWidget* PiggyBankOrNull() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Player::PlayerData* playerData = nullptr;
    Services::UserDesc profile;
    bool invalidateState = true;
};

}  // namespace Varko::Profiles::View
