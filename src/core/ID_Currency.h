#pragma once
// Currency and reward kinds.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <cstdint>

/// The reward and price kinds of a (type, id) pair, also the `type` of the server's reward
/// entries. CashDiamond (101) and Valkyrie (999, the heroine herself) stand apart.
struct ID_Currency
{
    static constexpr int32_t Diamond = 1;
    static constexpr int32_t Gold = 2;
    static constexpr int32_t Heart = 3;
    static constexpr int32_t Booster = 4;
    static constexpr int32_t Box = 5;
    static constexpr int32_t Item = 6;
    static constexpr int32_t Enchant = 7;
    static constexpr int32_t ValkyriePiece = 8;
    static constexpr int32_t ValkyrieAvatar = 9;
    static constexpr int32_t ValkyrieSkin = 10;
    static constexpr int32_t PvPTicket = 11;
    static constexpr int32_t GuildCoin = 12;
    static constexpr int32_t PvPCoin = 13;
    static constexpr int32_t Arena3 = 14;
    static constexpr int32_t Arena3Coin = 15;
    static constexpr int32_t LobbyBack = 16;
    static constexpr int32_t CashDiamond = 101;
    static constexpr int32_t Valkyrie = 999;
};
