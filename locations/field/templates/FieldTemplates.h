#pragma once
// The fields' code-built templates, registered with the engine under their project paths.

#include <string>

namespace Varko::Locations {

/// The location bundles' configurations name these paths; the program registers the templates.
///
/// - the field: places 1 … `PLACES` on a row, `SAFE_PLACES` safe places, the field renderer and
///   its effects (upgrade and decoration effects with a particle effect of `EFFECT_SECONDS`; the
///   tournament scores and gift templates carry no scores effect until the challenges bring it);
/// - a building view per slot, level (0 … `LEVELS` − 1) and damaged state: `FieldItemPawn`, an
///   animator with the "appear" and "hide" triggers, a sprite, and `DECORATIONS` decorations, the
///   decoration i shown by bit i of the decor mask.
struct FieldTemplates final {
    FieldTemplates() = delete;

    static constexpr int PLACES = 6;
    static constexpr int SAFE_PLACES = 4;
    static constexpr int LEVELS = 6;
    static constexpr int DECORATIONS = 2;
    static constexpr float EFFECT_SECONDS = 1.0F;

    static constexpr const char* FIELD = "Assets/Varko/Locations/Templates/Field.prefab";
    static constexpr const char* UPGRADE_FX = "Assets/Varko/Locations/Templates/FieldItemUpgradeFx.prefab";
    static constexpr const char* DECOR_FX = "Assets/Varko/Locations/Templates/DecorUpgradeFx.prefab";
    static constexpr const char* SCORES_FX = "Assets/Varko/Locations/Templates/TournamentScoresFx.prefab";
    static constexpr const char* SCORES_DECOR_FX = "Assets/Varko/Locations/Templates/TournamentScoresDecorFx.prefab";
    static constexpr const char* GIFT_FX1 = "Assets/Varko/Locations/Templates/TournamentScoresGiftFx1.prefab";
    static constexpr const char* GIFT_FX2 = "Assets/Varko/Locations/Templates/TournamentScoresGiftFx2.prefab";

    /// Registers (or replaces) every template.
    static void RegisterAll();
    /// The building view of slot `position` (1-based) at `level`.
    [[nodiscard]] static std::string PawnPath(int position, int level, bool damaged);
};

}  // namespace Varko::Locations
