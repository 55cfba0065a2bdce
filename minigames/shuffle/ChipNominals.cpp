/*
 * Picks one of three fields by a zero-based index, so index 2 gives `chip3Nominal`, while 3 or -1
 * ends in the error log.
 */
#include "minigames/shuffle/ChipNominals.h"

#include "engine/Log.h"

namespace Varko::Shuffle {

std::int32_t ChipNominals::GetNominalByIndex(int index) const {
    switch (index) {
        case 0: return chip1Nominal;
        case 1: return chip2Nominal;
        case 2: return chip3Nominal;
        default: break;
    }
    Engine::Log::ErrorF("[ShuffleController][GetNominalByIndex] Unexpected index value {0}", index);
    return 0;
}

}  // namespace Varko::Shuffle
