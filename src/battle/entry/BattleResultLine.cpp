/*
 * Gathers the facts of a battle run and formats them as one line of text. BattleRunWatcher tallies
 * outcome, rounds, revivals, buffs and turns from messages, and LineDigest hashes log lines.
 * BattleResultRounds and BattleResultUnits turn the tallies and the ready records into pieces that
 * BattleResultLine joins with the other facts. The watcher keeps the first result and the first
 * stage record it sees, so it needs a Reset between battles.
 */
#include "battle/entry/BattleResultLine.h"

#include <algorithm>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "tables/Table_Maze_random_buff.h"

// Match is not cleared, so its value carries over to the next run.
void BattleRunWatcher::Reset()
{
    Result.clear();
    Rounds.clear();
    Revivals = 0;
    Buffs.clear();
    TeamTurns = 0;
    Exited = false;
    LastBattleMessage = "none";
    Ready.reset();
}

void BattleRunWatcher::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // This message and the round end below return early, so neither replaces LastBattleMessage.
    if (msgID == MessageID::Call_UI_Push)
    {
        const std::string* window = data.As<std::string>();
        // In a match the result comes from the name of the result window: the ending _Success is a
        // win, any other a loss. The GameResult messages below count only when Match is false.
        if (Match && Result.empty() && window != nullptr && window->starts_with("UIPvP3vs3BattleResult_"))
            Result = window->ends_with("_Success") ? "win" : "loss";
        return;
    }
    if (msgID == MessageID::Event_PvPBattle_EndInfo)
    {
        // One letter a round: a win, a loss and a win read "wlw".
        if (const auto info = data.As<Msg_PvPBattleResultInfo>())
            Rounds += info->Win ? "w" : "l";
        return;
    }
    LastBattleMessage = std::string(EnumToString(msgID));
    if (msgID == MessageID::Event_Battle_Maze_UseRevivalPotion)
        ++Revivals;
    else if (msgID == MessageID::Event_Battle_Maze_SelectBuff)
    {
        // Row ids are joined with commas in the order chosen: 3, then 7, gives "3,7".
        if (const auto row = data.As<Table_Maze_random_buff>())
            Buffs += (Buffs.empty() ? "" : ",") + std::to_string(row->id);
    }
    else if (msgID == MessageID::Call_Battle_Stage_Ready && !Ready)
        Ready = data.As<Msg_BattleStageReady>();
    else if (msgID == MessageID::Event_Battle_BeginTeamTurn)
        ++TeamTurns;
    else if (msgID == MessageID::Event_Battle_Click_Exit)
        Exited = true;
    else if (!Match && Result.empty() && msgID == MessageID::Event_Battle_GameResult_Success)
        Result = "win";
    else if (!Match && Result.empty() && msgID == MessageID::Event_Battle_GameResult_Failure)
        Result = "loss";
}

void BattleRunWatcher::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // Choosing ids by name prefix takes in a newly added battle message without a change here. The
    // two ids added after the loop have neither prefix.
    for (const auto& entry : EnumEntries<MessageID>())
        if (entry.name.starts_with("Event_Battle_") || entry.name.starts_with("Call_Battle_"))
            AddListener(entry.value);
    AddListener(MessageID::Call_UI_Push);
    AddListener(MessageID::Event_PvPBattle_EndInfo);
}

// The digest owns its context from here to the destructor and is ready for lines at once.
LineDigest::LineDigest() : _ctx(EVP_MD_CTX_new())
{
    EVP_DigestInit_ex(_ctx, EVP_sha256(), nullptr);
}

LineDigest::~LineDigest()
{
    EVP_MD_CTX_free(_ctx);
}

void LineDigest::AddLogLine(std::string_view line)
{
    const size_t tab = line.find('\t');
    // Only the text after the first tab is hashed: "12\thit" adds "hit". Runs that differ only in
    // that leading column get the same digest, and a line without a tab counts whole.
    const std::string_view rest = tab == std::string_view::npos ? line : line.substr(tab + 1);
    EVP_DigestUpdate(_ctx, rest.data(), rest.size());
}

std::string LineDigest::Hex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(_ctx, digest, &length);
    // A finished context takes no more data, so it is started anew; the next Hex covers only lines
    // added after this call.
    EVP_DigestInit_ex(_ctx, EVP_sha256(), nullptr);
    std::string out;
    // Two digits a byte keep leading zeros: 10 becomes "0a", and the 32 bytes give 64 characters.
    for (unsigned int i = 0; i < length; ++i)
        out += fmt::format("{:02x}", digest[i]);
    return out;
}

// The piece brings its own leading space, so a battle with neither a maze nor a three-round match
// adds nothing to the line.
std::string BattleResultRounds(const BattleRunWatcher& watcher, const BattleReadyRecords& records)
{
    if (records.maze)
        return fmt::format(" revivals {} buffs {}", watcher.Revivals,
                           watcher.Buffs.empty() ? std::string("none") : watcher.Buffs);
    if (records.arena && records.arena->PvP3vs3)
        return " rounds " + watcher.Rounds;
    return {};
}

std::string BattleResultUnits(const BattleReadyRecords& records)
{
    std::string units;
    const auto addUnit = [&units](const Data_Character& model) {
        // Health below zero is written as 0: a unit 101 at -35 reads " 101:0".
        units += fmt::format(" {}:{}", model.ID(), std::max(0, model.CurrentHp));
    };
    // A missing team or an empty place in it is skipped and leaves no entry.
    const auto addTeam = [&addUnit](const std::shared_ptr<Data_Team_Heroine>& team) {
        if (team)
            for (const auto& heroine : team->Valkyries())
                if (heroine)
                    addUnit(*heroine);
    };
    const auto addMonsters = [&addUnit](const std::shared_ptr<Data_Team_Monster>& team) {
        if (team)
            for (const auto& monster : team->Monsters())
                if (monster && monster->MonsterData)
                    addUnit(*monster->MonsterData);
    };
    // The first record that fits decides; a maze record without MazeData falls through to the
    // arena and the stage.
    if (const auto& maze = records.maze; maze && maze->MazeData)
    {
        addTeam(maze->MazeData->GetCurrentValkyrieTeam());
        for (int32_t phase = 1; phase <= Data_Maze::PhaseCount; ++phase)
            addMonsters(maze->MazeData->GetPhaseMonsterTeam(phase));
    }
    else if (const auto& arena = records.arena; arena && arena->PvP3vs3)
    {
        // Teams alternate by round. With three ally teams and two enemy teams the order is ally,
        // enemy, ally, enemy, ally.
        for (size_t round = 0; round < arena->PvP3vs3AllyTeams.size(); ++round)
        {
            addTeam(arena->PvP3vs3AllyTeams[round]);
            if (round < arena->PvP3vs3EnemyTeams.size())
                addTeam(arena->PvP3vs3EnemyTeams[round]);
        }
    }
    else if (arena)
    {
        addTeam(arena->AllyTeamData);
        addTeam(arena->EnemyTeamData);
    }
    else if (const auto& stage = records.stage)
    {
        addTeam(stage->AllyTeamData);
        if (stage->StageData)
            for (const auto& [phase, team] : stage->StageData->MonsterTeams())
                addMonsters(team);
    }
    return units;
}

std::string BattleResultLine(const BattleResultFacts& facts)
{
    // No space stands before the rounds and units fields, because a filled piece starts with one.
    return fmt::format("{} seed {} result {}{} turns {} frames {} sha256 {} units{}", facts.name, facts.seed,
                       facts.result, facts.rounds, facts.turns, facts.frames, facts.sha256, facts.units);
}
