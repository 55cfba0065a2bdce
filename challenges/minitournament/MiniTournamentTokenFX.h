#pragma once
// The mini-tournament tokens of a spin flying from the slot machine to the HUD's icon.

#include <cstdint>
#include <string>

#include "assets/animation/IAnimationComplete.h"
#include "assets/utils/SerializableEvent.h"
#include "core/features/IBanditEffect.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "server/items/ItemUnit.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Varko::MiniTournament {

/// The style's token effect template (one of the slot machine's win effects). `Init` takes the
/// spin's added and full amounts; the animation calls `ItemAppeared`, which flies up to `maxCount`
/// tokens to the icon tagged "Varko/UI/MiniTournamentIcon" (else the level avatar), the last one
/// being `flyObject`; completion comes when the last one lands (or from `MarkComplete` /
/// `DestroySelf`), once.
class MiniTournamentTokenFX final : public Framework::GameBehaviour,
                                    public FX::Bandit::IBanditEffect,
                                    public Framework::Animation::IAnimationComplete {
public:
    MiniTournamentTokenFX();
    ENGINE_CLONEABLE(MiniTournamentTokenFX)
    static constexpr const char* ICON_TAG = "Varko/UI/MiniTournamentIcon";
    static constexpr const char* LEVEL_AVATAR_TAG = "Varko/UI/LevelAvatar";

    void Init(const BrisenKovald::Server::ItemUnit& addedNum, const BrisenKovald::Server::ItemUnit& fullNum);
    /// The slot machine's tokens: the record's added and full amounts.
    void Init(const Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;
    /// Bound to the animation: starts the flights.
    void ItemAppeared();
    void MarkComplete();
    void DestroySelf();

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    [[nodiscard]] Util::SerializableEvent<>& OnAnimationCompleteEvent() override { return completeEvent; }
    void OnAnimationComplete() override {}
    [[nodiscard]] bool Completed() const override { return completed; }
    [[nodiscard]] std::int32_t AnimsAdded() const { return animsAdded; }
    [[nodiscard]] float FlyFrequency() const { return flyFrequency; }
    [[nodiscard]] Engine::Vector3 PointToFly() const { return pointToFly; }
    /// Tokens that have started flying.
    [[nodiscard]] std::int32_t Flown() const { return flown; }

    std::string textIdToWriteInScore;
    Engine::Ref<Engine::GameObject> oneUnitTemplate;
    Engine::Ref<Engine::GameObject> dotsSplashEffectTemplate;
    Engine::Ref<Engine::GameObject> flyObject;
    float flyDuration = 0.5F;
    float flyDurationLastPiece = 0.7F;
    std::int32_t maxCount = 10;
    float finDelay = 0.3F;
    float minTimeBetweenSplashes = 0.1F;
    float minTimeBetweenSounds = 0.1F;
    float scaleTo = 0.5F;
    float maxAnimTime = 1.5F;
    float minFreq = 0.05F;
    float maxFreq = 0.3F;
    std::string miniTournamentTokenFX = "bubble";
    std::string animatorCompleteParameter = "complete";
    Engine::Ref<Engine::Animator> animator;

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Fly(bool isLast);
    void Arrived(bool isLast);
    void Complete();

    float prevSplashTime = -1000.0F;
    float prevSoundTime = -1000.0F;
    float flyFrequency = 0.0F;
    Engine::Vector3 pointToFly{};
    std::int32_t animsAdded = 0;
    std::int32_t flown = 0;
    BrisenKovald::Server::ItemUnit added = BrisenKovald::Server::ItemUnit::EMPTY;
    BrisenKovald::Server::ItemUnit full = BrisenKovald::Server::ItemUnit::EMPTY;
    bool completed = false;
    Util::SerializableEvent<> completeEvent{"completeEvent"};
};

}  // namespace Varko::MiniTournament
