/*
 * Turns a spin result into reel stops, and symbols into the sprites that show them. Stops are
 * found by collecting the strip positions that hold the wanted symbol and drawing one at random.
 * Sprites come from a search through layered lists, which the strip version repeats per position.
 * No state is kept between calls.
 */
#include "slot/reels/BanditSymbols.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"

namespace Varko::Bandit {

namespace Enums = BrisenKovald::Enums;

BanditSymbols::StopIndices BanditSymbols::GetStopIndices(const std::vector<BanditSlot>& symbols,
                                                         const std::vector<BanditSlot>& strip, int drumsCount,
                                                         const char* logPrefix) {
    StopIndices result;
    // A mismatch is only logged: missing symbols are taken as Coin, and extra ones get no stop but
    // still count in the equality test below.
    if (drumsCount != static_cast<int>(symbols.size())) {
        Engine::Log::Error("[Bandit][GetStopIndices] types.Length !=  banditConfig.drumsCount");
    }
    std::string line = std::string(logPrefix) + "WinCombination:";
    std::vector<int> positions;
    for (int i = 0; i < drumsCount; ++i) {
        const BanditSlot wanted = i < static_cast<int>(symbols.size()) ? symbols[static_cast<std::size_t>(i)] : BanditSlot::Coin;
        positions.clear();
        for (std::size_t p = 0; p < strip.size(); ++p) {
            if (strip[p] == wanted) positions.push_back(static_cast<int>(p));
        }
        if (positions.empty()) {
            Engine::Log::Error("[Bandit][GetStopIndices] cant find such slot " + Enums::ToString(wanted));
            result.indices.push_back(0);
        } else {
            // This relies on the integer Range leaving out its upper bound: matches at positions 1
            // and 4 need a draw of 0 or 1.
            result.indices.push_back(positions[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(positions.size())))]);
        }
        line += Enums::ToString(wanted) + " | ";
    }
    Engine::Log::Info(line);
    // Starting from false for an empty list keeps symbols[0] from being read below.
    bool allEqual = !symbols.empty();
    for (std::size_t i = 1; i < symbols.size(); ++i) allEqual = allEqual && symbols[i] == symbols[i - 1];
    result.winSlotType = allEqual ? symbols[0] : static_cast<BanditSlot>(0);
    return result;
}

Engine::SpritePtr BanditSymbols::GetSlotSprite(BanditSlot symbol, const SpriteCollections& collections) {
    for (auto list = collections.rbegin(); list != collections.rend(); ++list) {
        if (*list == nullptr) continue;
        for (const BanditSlotSprite& entry : **list) {
            if (entry.type != symbol) continue;
            if (entry.sprite) return entry.sprite;
            break;  // the first entry of the type decides for its list
        }
    }
    return nullptr;
}

std::vector<Engine::SpritePtr> BanditSymbols::GetBarrelSprites(const std::vector<BanditSlot>& strip,
                                                               const SpriteCollections& collections) {
    std::vector<Engine::SpritePtr> sprites;
    sprites.reserve(strip.size());
    // A symbol without a sprite keeps its place as null, so sprite i still belongs to strip
    // position i.
    for (const BanditSlot symbol : strip) sprites.push_back(GetSlotSprite(symbol, collections));
    return sprites;
}

}  // namespace Varko::Bandit
