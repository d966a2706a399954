#include "battle/view/background/BattleShadowPos.h"

#include "engine/GameObject.h"

