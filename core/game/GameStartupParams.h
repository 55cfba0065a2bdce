#pragma once
// `GameStartupParams` lives beside the restart reasons it carries.

#include "core/game/GameRestartReason.h"
