#pragma once
// One guild: identity, texts, joining rules, experience and level, and its people.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Payload.h"
#include "model/Data_GuildUser.h"
#include "net/GuildInfo.h"

/// The model of a guild, filled from a guild record. The lobby socket client keeps the one
/// of the player's own guild and refills it on every push; the guild screens build others
/// from replies. `Set` replaces everything, member records included; the guild's raid values
/// go to the guild raid model instead.
class Data_Guild : public engine::PayloadObject
{
public:
    void Set(const Network::GuildInfo& info);
    void SetTotalExp(int32_t totalExp) { TotalExp = totalExp; }

    /// The level of the first guild experience row whose total is above `TotalExp`, or of
    /// the last row when none is; 0 without rows.
    int32_t Level() const;
    /// The level of the last guild experience row; 0 without rows.
    int32_t MaxLevel() const;

    std::shared_ptr<Data_GuildUser> GetMemberData(std::string_view userID) const;
    /// The member with that id when the id is a manager's; null otherwise.
    std::shared_ptr<Data_GuildUser> GetManagerData(std::string_view userID) const;
    std::shared_ptr<Data_GuildUser> GetWaitingMemberData(std::string_view userID) const;

    int32_t UserLevel = 0;
    int32_t TotalExp = 0;
    std::string GuildID;
    std::string OwnerID;
    std::string Name;
    std::string Message;
    std::string Notice;
    bool IsPublic = false;
    std::vector<std::string> Managers;
    std::vector<std::shared_ptr<Data_GuildUser>> Members;
    std::vector<std::shared_ptr<Data_GuildUser>> WaitingMembers;
};
