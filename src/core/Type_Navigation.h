/*
 * Lists the navigation targets once, as name and number pairs, and passes that list to GC_ENUM to
 * make the Type_Navigation enum. Numbers do not follow the screen families: the Shop entries run
 * from 0 to 11 and go on at 60 and 63, and World_Local1 to World_Local5 are 41 to 45 but
 * World_Local6 to World_Local8 are 67 to 69. Code that tests for a family by one number range, or
 * computes a target as 40 plus the local number, would therefore go wrong: 40 + 6 is 46,
 * World_Tower_Lobby.
 */
#pragma once
// Navigation targets: the content screens a move can reach.
// Numbers are sent by the server (notices, banners) and stored in tables: keep them exactly as listed.

#include "core/EnumName.h"

// clang-format off

/// The targets of Call_Navigation_Goto. There is no value 70.
#define GC_LIST_Type_Navigation(X) \
    X(Shop, 0) \
    X(Shop1, 1) \
    X(Shop_Package, 2) \
    X(Shop_Booster, 3) \
    X(Shop_Comet, 4) \
    X(Shop2, 5) \
    X(Shop_TradeCenter_Randomshop, 6) \
    X(Shop_TradeCenter_TavrinAvatar, 7) \
    X(Shop_TradeCenter_PvP, 8) \
    X(Shop_TradeCenter_Exchange, 9) \
    X(Shop_TradeCenter_Guild, 10) \
    X(Shop_Locker_Storage, 11) \
    X(TavrinManagement, 12) \
    X(TavrinManagement_Info, 13) \
    X(TavrinManagement_Info_Level, 14) \
    X(TavrinManagement_Info_Skill, 15) \
    X(TavrinManagement_Info_Equipment, 16) \
    X(TavrinManagement_Info_Equipment_Enchant, 17) \
    X(TavrinManagement_Info_Awake, 18) \
    X(TavrinManagement_TargetInfo_Awake, 19) \
    X(TavrinManagement_TargetInfo_Rebirth, 20) \
    X(TavrinProduction, 21) \
    X(Gacha, 22) \
    X(Gacha_Normal, 23) \
    X(Gacha_Custom, 24) \
    X(Gacha_Limit, 25) \
    X(Research, 26) \
    X(Research_Grind, 27) \
    X(Research_Affiliation_Rosemary, 28) \
    X(Research_Affiliation_Volkslock, 29) \
    X(Research_Affiliation_Fairysong, 30) \
    X(Research_Affiliation_Zwaensara, 31) \
    X(Research_Affiliation_Asirian, 32) \
    X(Collection, 33) \
    X(Bag, 34) \
    X(Achievement, 35) \
    X(Achievement_Mission, 36) \
    X(Achievement_Achievement, 37) \
    X(Achievement_Daily, 38) \
    X(Achievement_Weekly, 39) \
    X(World, 40) \
    X(World_Local1, 41) \
    X(World_Local2, 42) \
    X(World_Local3, 43) \
    X(World_Local4, 44) \
    X(World_Local5, 45) \
    X(World_Tower_Lobby, 46) \
    X(World_Dungeon, 47) \
    X(World_Dungeon_Ether, 48) \
    X(World_Dungeon_Treasure, 49) \
    X(World_Dungeon_Fountain, 50) \
    X(World_Search, 51) \
    X(World_SearchReward, 52) \
    X(Event, 53) \
    X(Mail, 54) \
    X(PvP, 55) \
    X(Guild, 56) \
    X(Lobby, 57) \
    X(Lobby_MegaMenu, 58) \
    X(PvP3vs3, 59) \
    X(Shop_Meteor, 60) \
    X(HalloweenStage, 61) \
    X(LobbyChange, 62) \
    X(Shop_SpecialTrade, 63) \
    X(VeltraPath, 64) \
    X(Maze, 65) \
    X(Research_ValkyrieReset, 66) \
    X(World_Local6, 67) \
    X(World_Local7, 68) \
    X(World_Local8, 69) \
    X(Workshop_Trans, 71) \
    X(Event_Empire, 72) \
    X(World_Tower_1, 73) \
    X(World_Tower_2, 74) \
    X(World_Tower_3, 75) \
    X(GuildRaid, 76) \
    X(Notice, 500) \
    X(Help, 501) \
    X(Setting, 502) \
    X(Team, 503) \
    X(Story, 504) \
    X(StageExit, 1000)
// The list is one macro joined by backslashes, so an entry added after StageExit needs a backslash
// on the StageExit line, and a // comment inside the list would swallow the entries after it.
GC_ENUM(Type_Navigation, GC_LIST_Type_Navigation);

// clang-format on
