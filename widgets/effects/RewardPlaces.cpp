/*
 * Chooses the HUD object a reward flies to, by tag. Two tables exist: `TargetTag` covers items and
 * bonuses and returns only the tag, while `GetPlaceForBonusOrNull` uses the shorter `PlaceTag` and
 * looks the object up in the scene. Both fall back to the level avatar, so a tag is always found,
 * though its object may not be.
 */
#include "widgets/effects/RewardPlaces.h"

#include "engine/scene/GameObject.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"

namespace Varko::Effects {

std::string_view RewardPlaces::TargetTag(const BrisenKovald::Server::ItemOrBonus* value) {
    if (value != nullptr && value->IsItem()) {
        using ItemType = BrisenKovald::Enums::ItemType;
        switch (value->ItemType()) {
            case ItemType::coins: return "Varko/UI/CoinsBar";
            case ItemType::energy: return BanditGlobalMapTag;
            case ItemType::shield: return "Varko/UI/ShieldsBar";
            case ItemType::cards: return "Varko/UI/Cards";
            case ItemType::toolRepair: return "Varko/UI/ToolRepair";
            case ItemType::toolCollectRestart: return "Varko/UI/ToolCollectRestart";
            case ItemType::toolLocationShield: return LocationShieldsBarTag;
            case ItemType::goldbar: return "Varko/UI/JackpotBar";
            case ItemType::miniTournament: return "Varko/UI/MiniTournamentIcon";
            // An item type without a case still gets a destination, so adding a type to the enum
            // does not break its flight.
            default: return LevelAvatarTag;
        }
    }
    if (value != nullptr && value->IsBonus()) {
        using BonusType = BrisenKovald::Enums::BonusType;
        switch (value->BonusType()) {
            case BonusType::BanditGoldFactor: return "Varko/UI/GoldBonus";
            case BonusType::BanditCoinsFactor: return "Varko/UI/CoinsBonus";
            case BonusType::ScoresFactor: return "Varko/UI/ScoresBonus";
            case BonusType::ShopFactor: return "Varko/UI/Shop2x";
            case BonusType::ShopCost: return "Varko/UI/Megacut";
            case BonusType::ChallengeTokenFactor: return "Varko/UI/TokenBonus";
            case BonusType::Premium: return "Varko/UI/Premium";
            default: return LevelAvatarTag;
        }
    }
    // Reached by null and by a value that is neither an item nor a bonus.
    return LevelAvatarTag;
}

namespace {

/// The places of the reward flights that end on a HUD object (a win's bar, a town's reward): fewer
/// than the delivery's carriers have, every other item type going to the level avatar.
std::string_view PlaceTag(const BrisenKovald::Server::ItemOrBonus* value) {
    // Bonuses stop here: `ScoresFactor` has its own tag in `TargetTag` but goes to the avatar in
    // this table. Shields, cards, `toolRepair` and `toolCollectRestart` differ in the same way
    // through the default below, so a change to one table does not carry over to the other.
    if (value == nullptr || !value->IsItem()) return RewardPlaces::LevelAvatarTag;
    using ItemType = BrisenKovald::Enums::ItemType;
    switch (value->ItemType()) {
        case ItemType::goldbar: return "Varko/UI/JackpotBar";
        case ItemType::coins: return "Varko/UI/CoinsBar";
        case ItemType::energy: return RewardPlaces::BanditGlobalMapTag;
        case ItemType::toolLocationShield: return RewardPlaces::LocationShieldsBarTag;
        case ItemType::miniTournament: return "Varko/UI/MiniTournamentIcon";
        default: return RewardPlaces::LevelAvatarTag;
    }
}

}  // namespace

Engine::GameObject* RewardPlaces::GetPlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* itemOrBonus) {
    const std::string_view tag = PlaceTag(itemOrBonus);
    if (Engine::GameObject* place = Engine::GameObject::FindWithTag(tag)) return place;
    // Coins with no coins bar in the scene go to the avatar. If the avatar's tag was the one just
    // searched, a second search would find nothing new, so the result is null and callers must
    // handle it.
    return tag == LevelAvatarTag ? nullptr : Engine::GameObject::FindWithTag(LevelAvatarTag);
}

}  // namespace Varko::Effects
