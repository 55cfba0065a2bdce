#pragma once
// The extra-symbol pop-ups: new extra symbols dropped onto the reels, the multi-attack notice and
// the list of running extra symbols.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "popups/windows/WindowBaseView.h"
#include "slot/reels/BanditConfig.h"
#include "slot/reels/BanditSlots.h"

namespace Engine {
class GameObject;
class Image;
class SkeletonAnimation;
}
namespace Varko::Bonuses {
class BonusSimpleAspect;
}
namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

class NewBanditTokenAnimation;

/// Celebrates newly granted extra symbols and drops up to three onto the reels. Counted as an
/// important animation from creation to destruction; opens the multi-attack notice when it goes
/// and a new multi-attack was among the symbols.
class BonusSlotPopup final : public Core::WindowBaseView {
public:
    BonusSlotPopup() = default;
    BonusSlotPopup(const BonusSlotPopup& other);
    ENGINE_CLONEABLE(BonusSlotPopup)

    // Authored
    BanditSlots banditSlotsConfig;
    BanditConfig banditConfig;
    /// The template of one symbol token.
    std::string flyAnimation;
    Engine::Ref<Engine::SkeletonAnimation> parrot;
    Engine::Ref<Framework::TextFormatEntity> timeTf;
    Engine::Ref<Engine::GameObject> container;

    [[nodiscard]] const std::vector<BanditBonusSlotInfo>& BonusTypes() const { return bonusTypes; }
    [[nodiscard]] const std::vector<Engine::Ref<NewBanditTokenAnimation>>& Items() const { return items; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine Falling();

    std::vector<Engine::Ref<NewBanditTokenAnimation>> items;
    std::vector<Engine::Ref<NewBanditTokenAnimation>> itemsFall;
    std::vector<BanditBonusSlotInfo> bonusTypes;
    std::optional<BanditBonusSlotInfo> attackBonusInfoOrNull;
    bool counted = false;
};

/// Explains a granted multi-attack: its duration in minutes.
class BonusSlotAttackPopup final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(BonusSlotAttackPopup)
    Engine::Ref<Framework::TextFormatEntity> timeTf;
    Engine::Ref<Framework::TextFormatEntity> time2Tf;

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

/// One running extra symbol: its countdown and the symbol on three reels.
class BonusSlotInfoItem final : public Engine::Component {
public:
    ENGINE_CLONEABLE(BonusSlotInfoItem)
    Engine::Ref<Framework::TextFormatEntity> timer;
    Engine::Ref<Engine::Image> img1;
    Engine::Ref<Engine::Image> img2;
    Engine::Ref<Engine::Image> img3;

    void Init(const Engine::SpritePtr& sprite, const std::string& timerId);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

/// Lists every running extra symbol with its countdown, three per row, at most nine.
class BonusSlotInfoPopup final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(BonusSlotInfoPopup)

    float scaleformore6 = 0.85F;
    /// Small symbol sprites by the symbol's enumeration name.
    std::map<std::string, Engine::SpritePtr, std::less<>> smallBanditImages;
    BanditConfig banditConfig;
    std::string itemTemplate;
    Engine::Ref<Engine::GameObject> container;
    std::vector<Engine::Ref<Engine::GameObject>> containers;

    /// The row of a running bonus: a multi-attack by its factor (exactly 1: `AttackX2`, 2 or more:
    /// `AttackX3`), any other by its type.
    [[nodiscard]] bool TryGetBonusSlotInfOrNull(const Bonuses::BonusSimpleAspect& bonus, BanditBonusSlotInfo& row) const;
    [[nodiscard]] int EntryCount() const { return entries; }

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    int entries = 0;
};

/// The three windows' `Show` functions and code-built templates.
struct BonusSlotPopups final {
    BonusSlotPopups() = delete;
    static constexpr std::string_view BONUS_SLOT = "Bandit/_Common/Modificators/BonusSlotPopup";
    static constexpr std::string_view ATTACK_X2 = "Bandit/_Common/Modificators/BonusSlotAttackPopup";
    static constexpr std::string_view ATTACK_X3 = "Bandit/_Common/Modificators/BonusSlotAttackPopup3x";
    static constexpr std::string_view INFO = "Bandit/_Common/Modificators/BonusSlotInfoPopup";
    static constexpr const char* TOKEN_TEMPLATE = "Assets/Varko/Bandit/_Common/Modificators/Templates/BonusSlotToken";
    static constexpr const char* INFO_ITEM_TEMPLATE = "Assets/Varko/Bandit/_Common/Modificators/Templates/BonusSlotInfoItem";

    static void ShowBonusSlotPopup(Core::PopUpFactory& factory);
    static void ShowBonusSlotAttackPopup(Core::PopUpFactory& factory, bool isAttackX2);
    static void ShowBonusSlotInfo(Core::PopUpFactory& factory);
    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();
    /// The slot configuration's rows of the code-built screens: one per extra-symbol bonus, the
    /// multi-attack twice.
    [[nodiscard]] static std::vector<BanditBonusSlotInfo> DefaultRows();
    static void RegisterTemplates();
};

}  // namespace Varko::Bandit
