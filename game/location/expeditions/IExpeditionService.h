#pragma once
// The expedition's contracts live with the shared contracts (the quests count its starts).
#include "game/foundation/contracts/IExpeditionService.h"
