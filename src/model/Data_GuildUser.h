#pragma once
// One member of a guild, or one user waiting to join it.

#include <cstdint>
#include <optional>
#include <string>

#include "game/GameDefine.h"
#include "engine/Payload.h"
#include "net/GuildInfo.h"

/// A guild member or applicant as the guild records carry them. Names and texts come from
/// players: screens show them without markup.
class Data_GuildUser : public engine::PayloadObject
{
public:
    Data_GuildUser() = default;
    explicit Data_GuildUser(const Network::GuildUser& user) { Set(user); }

    void Set(const Network::GuildUser& user);
    /// The experience the member has contributed, after a donation reply.
    void SetGuildExp(int32_t exp) { GuildExp = exp; }

    /// `Update_At` on the device's local clock (a text naming its zone is converted, one
    /// without a zone is taken as written); none, with an error line, for a text that is no
    /// date-time.
    std::optional<GameDefine::DateTime> LastTime() const;

    std::string UserID;
    std::string Name;
    int32_t Level = 0;
    int32_t ProfileValkyrieID = 0;
    int32_t ProfileValkyrieSkin = 0;
    int32_t AttackPower = 0;
    int32_t GuildExp = 0;
    std::string Update_At;
};
