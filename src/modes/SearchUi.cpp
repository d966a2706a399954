/*
 * Looks up localized texts and checks the player's daily world count against the server's limit.
 */
#include "modes/SearchUi.h"

#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"

namespace search_ui
{

std::string Text(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

bool DailyLimitReached(const Data_User* user)
{
    const auto& activity = user ? user->ActivityInfo() : nullptr;
    // A missing user or activity counts as 0 done, so only a limit of 0 or less is then reached.
    const int32_t done = activity ? activity->daily_world_count : 0;
    return done >= GameDefine::Instance().ServerSetting.world_daily_limit;
}

} // namespace search_ui
