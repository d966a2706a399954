#pragma once
// The result of a quick arena battle.

#include <cstdint>
#include <memory>

class Data_User;
class Data_PvP;

/// The result of a quick arena battle (Event_PvPBattle_QuickGameResult_Info). Travels as a
/// std::shared_ptr<Msg_PvPBattleQuickGameResultInfo>.
struct Msg_PvPBattleQuickGameResultInfo
{
    std::shared_ptr<Data_User> UserData;
    std::shared_ptr<Data_PvP> PvPData;
    int32_t DiffScore = 0;
    int32_t AcquiredUserExp = 0;
    int32_t AcquiredValkyrieExp = 0;
    bool IsAccountLevelUp = false;
};
