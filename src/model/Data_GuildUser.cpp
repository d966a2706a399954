/*
 * Copies a guild record's user into the model and keeps the update time as text. `LastTime` parses
 * that text at each call, so a bad date is reported when asked for, not in `Set`.
 */
#include "model/Data_GuildUser.h"

#include "engine/Log.h"
#include "model/ModelTime.h"

void Data_GuildUser::Set(const Network::GuildUser& user)
{
    UserID = user.user_id;
    Name = user.name;
    Level = user.level;
    ProfileValkyrieID = user.profile_hero_id;
    ProfileValkyrieSkin = user.profile_hero_skin_id;
    AttackPower = user.attack_power;
    GuildExp = user.guild_exp;
    Update_At = user.updated_at;
}

std::optional<GameDefine::DateTime> Data_GuildUser::LastTime() const
{
    auto time = ModelTime::ParseToDeviceLocal(Update_At, ModelTime::Zoneless::Local);
    if (!time)
        engine::Log::Error("Data_GuildUser.LastTime: \"" + Update_At + "\" of " + UserID + " is no date-time");
    return time;
}
