#include "widgets/effects/RewardPlaces.h"

#include "engine/scene/GameObject.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"

namespace Varko::Effects {

Engine::GameObject* RewardPlaces::GetPlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* itemOrBonus) {
    std::string_view tag = LevelAvatarTag;
    if (itemOrBonus != nullptr && !itemOrBonus->IsBonus()) {
        using ItemType = BrisenKovald::Enums::ItemType;
        switch (itemOrBonus->ItemType()) {
            case ItemType::goldbar: tag = "Varko/UI/JackpotBar"; break;
            case ItemType::coins: tag = "Varko/UI/CoinsBar"; break;
            case ItemType::energy: tag = "Varko/UI/BanditGlobalMap"; break;
            case ItemType::toolLocationShield: tag = "Varko/UI/LocationShieldsBar"; break;
            case ItemType::miniTournament: tag = "Varko/UI/MiniTournamentIcon"; break;
            default: break;
        }
    }
    if (Engine::GameObject* place = Engine::GameObject::FindWithTag(tag)) return place;
    return tag == LevelAvatarTag ? nullptr : Engine::GameObject::FindWithTag(LevelAvatarTag);
}

}  // namespace Varko::Effects
