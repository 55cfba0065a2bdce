/*
 * Gives the class's static empty roulette its one definition in the program.
 */
#include "minigames/varkowheel/Roulette.h"

namespace Varko::VarkoWheel::Client {

const Roulette Roulette::EMPTY;

}  // namespace Varko::VarkoWheel::Client
