/*
 * Declares the dialog for a claimed prize: it is cloned from a template, filled by Init and closed
 * by OnClick.
 */
#pragma once

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Achievements {

/// The dialog that shows a claimed reward; counted in `NumPrizePopups` while enabled.
class AchievementRewardPopup final : public Core::DialogWindowView {
public:
    AchievementRewardPopup() = default;
    // `counted` is not copied: a clone of an enabled dialog starts at false and so cannot take
    // back an increment it did not make.
    AchievementRewardPopup(const AchievementRewardPopup& other) : DialogWindowView(other), prizePic(other.prizePic) {}
    ENGINE_CLONEABLE(AchievementRewardPopup)

    void Init(const BrisenKovald::Server::ItemOrBonus& prize);
    void OnClick();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Inventory::ItemOrBonusView> prizePic;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayPrize(const char* state);
    bool counted = false;
};

}  // namespace Varko::Achievements
