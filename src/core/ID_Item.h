/*
 * Names item ids as compile-time integers, so code can compare them with ids from tables or the
 * server without a cast. The struct holds only static constants: it has no state, and no object of
 * it is needed. The compiler accepts two names with the same number, so a new id has to be checked
 * against the whole list.
 */
#pragma once
// Item ids.
// Tables, the server and asset names use these values: keep them exactly as listed.

#include <cstdint>

/// Item ids of the item table that code refers to directly. The numbers are not in name
/// order (EtherPiece 110, MazeRevivalPotion 3001, Key 9000).
struct ID_Item
{
    static constexpr int32_t PieceBase_Material_1 = 1;
    static constexpr int32_t PieceBase_Material_2 = 2;
    static constexpr int32_t PieceBase_Material_3 = 3;
    static constexpr int32_t Faction_Material_Rosemary = 4;
    static constexpr int32_t Faction_Material_Volkslock = 5;
    static constexpr int32_t Faction_Material_Fairy = 6;
    static constexpr int32_t Faction_Material_Zwaensara = 7;
    static constexpr int32_t Faction_Material_Asirian = 8;
    static constexpr int32_t Faction_Material_Veltra = 9;
    // The five grades run without a gap from 10, so SR, two steps above N, is 12. The CommonToken
    // ids use the same steps from 5001.
    static constexpr int32_t Awaken_Material_N = 10;
    static constexpr int32_t Awaken_Material_R = 11;
    static constexpr int32_t Awaken_Material_SR = 12;
    static constexpr int32_t Awaken_Material_SSR = 13;
    static constexpr int32_t Awaken_Material_UR = 14;
    static constexpr int32_t AwakeningStone = 20;
    static constexpr int32_t GoddessTears = 21;
    static constexpr int32_t EtherGemstone = 22;
    static constexpr int32_t AdvancementGemstone = 23;
    // The three kits are not one run: 30 and 31 are followed by 51, so a range test would miss the
    // last.
    static constexpr int32_t Skill_Research_Kit = 30;
    static constexpr int32_t Skill_Awaken_Kit = 31;
    static constexpr int32_t Skill_Max_Kit = 51;
    static constexpr int32_t Equipment_Material_Upgrade_1 = 100;
    static constexpr int32_t Equipment_Material_Upgrade_2 = 101;
    static constexpr int32_t Equipment_Material_Upgrade_3 = 102;
    static constexpr int32_t Enchant_Scroll_1 = 200;
    static constexpr int32_t Enchant_Scroll_2 = 201;
    static constexpr int32_t Enchant_Scroll_3 = 202;
    // By number this falls between the upgrade materials, which end at 102, and the scrolls, which
    // start at 200.
    static constexpr int32_t EtherPiece = 110;
    // The suffix starts at 2 while the id starts at 1001, so the id is 999 plus the suffix: 5
    // gives 1004.
    static constexpr int32_t Exp_Regent_2 = 1001;
    static constexpr int32_t Exp_Regent_3 = 1002;
    static constexpr int32_t Exp_Regent_4 = 1003;
    static constexpr int32_t Exp_Regent_5 = 1004;
    static constexpr int32_t Astron_TicketCharge = 2000;
    static constexpr int32_t Sweep_Ticket = 2001;
    static constexpr int32_t IngameSkillCardAgain = 3000;
    static constexpr int32_t AvatarProductionKit = 4000;
    // Directly follows IngameSkillCardAgain by number, although a 4000 id is listed between them.
    static constexpr int32_t MazeRevivalPotion = 3001;
    static constexpr int32_t CommonToken = 5001;
    static constexpr int32_t CommonToken_R = 5002;
    static constexpr int32_t CommonToken_SR = 5003;
    static constexpr int32_t CommonToken_SSR = 5004;
    static constexpr int32_t CommonToken_UR = 5005;
    static constexpr int32_t Gacha_Ticket_Custom_1 = 6001;
    static constexpr int32_t Gacha_Ticket_Custom_2 = 6002;
    static constexpr int32_t Gacha_Ticket_Limit = 6003;
    static constexpr int32_t Gacha_Ticket_Normal = 6004;
    static constexpr int32_t Gacha_Ticket_Tutorial = 6005;
    static constexpr int32_t VeltraPath = 10003;
    static constexpr int32_t ValkyrieResetTicket = 10004;
    // The event ids have a gap: 20002 and 20003 have no name in this list.
    static constexpr int32_t Event_Watermelon = 20001;
    static constexpr int32_t Event_Days100Ticket = 20004;
    static constexpr int32_t Key = 9000;
    static constexpr int32_t Event_Bingo_Coin = 20005;
    // Continues the run that ends with ValkyrieResetTicket at 10004, not the event ids just above.
    static constexpr int32_t GuildRaid_ticket_Normal = 10005;
    static constexpr int32_t GuildRaid_ticket_Hard = 10006;
};
