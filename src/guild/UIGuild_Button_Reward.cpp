#include "guild/UIGuild_Button_Reward.h"

#include "guild/UIGuild_Reward_userList.h"
