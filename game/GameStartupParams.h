#pragma once
// `GameStartupParams` lives beside the restart reasons it carries.

#include "game/GameRestartReason.h"
