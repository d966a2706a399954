#include "guild/UIGuild_Button_RaidBuffs.h"

#include "guild/UIGuild_RaidBuffs_info.h"
