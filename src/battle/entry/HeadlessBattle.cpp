#include "battle/entry/HeadlessBattle.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "battle/BattleScenes.h"
#include "boot/SceneController.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/entry/BattleResultLine.h"
#include "battle/entry/BattleStandIns.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/MessageListener.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TreeDump.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "core/ID_Item.h"
#include "model/Data_Maze.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/DungeonInfo.h"
#include "net/PVPEnemyInfo.h"
#include "net/RecordJson.h"
#include "net/UserInfo.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Stage_story.h"
#include "tables/Table_Story_low.h"

namespace
{

constexpr std::string_view DeveloperAccount = "Developer/developer_account.json";
constexpr size_t BattlePvPRounds = 3;
constexpr std::string_view PersistentScene = "HeadlessBattle";
// 2026-01-01 00:00:00 UTC: the device clocks of every run.
constexpr std::chrono::seconds FixedInstant{1767225600};

/// The developer account file: the login record, with the account's bag beside it (the login
/// reply carries no items; a sign-in asks for them apart).
#define GC_MEMBERS_DeveloperAccountRecord(X) X(std::vector<Network::ItemInfo>, items, {})
struct DeveloperAccountRecord : Network::UserInfo
{
    GC_RECORD_EXTENDS(DeveloperAccountRecord, Network::UserInfo, GC_MEMBERS_DeveloperAccountRecord);
};

/// The developer account, signed in on the engine's preferences: its per-user settings keep
/// the attack AI mode and automatic play on (the player's cards chosen by the AI) or off (the
/// player's cards wait for taps).
std::shared_ptr<Data_User> DeveloperUser(bool autoPlay, std::string& error)
{
    const std::optional<std::string> text = engine::Resources::LoadText(DeveloperAccount);
    if (!text)
    {
        error = fmt::format("the developer account {} is missing", DeveloperAccount);
        return nullptr;
    }
    const auto login = Network::ReadRecordText<DeveloperAccountRecord>(*text, "developer account");
    if (!login)
    {
        error = fmt::format("the developer account {} cannot be read", DeveloperAccount);
        return nullptr;
    }
    SaveManager::SetString(SaveManager::Key::UserID, login->user_id);
    SaveManager::SetInt(SaveManager::Key::InGame_Auto_v2, autoPlay ? 1 : 0);
    SaveManager::SetInt(SaveManager::Key::InGame_AI, 0);
    // Both one-time tooltips seen: no battle stops for a tap.
    SaveManager::SetInt(SaveManager::Key::InGameToolTip, 1);
    SaveManager::SetInt(SaveManager::Key::Tutorial_FastPlay, 1);
    auto user = std::make_shared<Data_User>();
    user->SetLoginData(*login);
    user->SetValkyrieInfos(login->updated_heroes, false);
    user->SetItems(login->items, false);
    return user;
}

std::string BattleName(const HeadlessBattle::Options& options)
{
    switch (options.mode)
    {
    case HeadlessBattle::Mode::Stage: return fmt::format("stage:{}", options.id);
    case HeadlessBattle::Mode::Story: return fmt::format("story:{}", options.id);
    case HeadlessBattle::Mode::PvP: return "pvp";
    case HeadlessBattle::Mode::PvP3vs3: return "pvp3v3";
    case HeadlessBattle::Mode::Maze: return options.id > 0 ? fmt::format("maze:{}", options.id) : "maze";
    }
    return {};
}

std::shared_ptr<Data_PvPEnemy> SampleOpponent(std::string_view path, std::string& error)
{
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    const auto info = text ? Network::ReadRecordText<Network::PVPEnemyInfo>(*text, "arena opponent") : nullptr;
    if (!info)
    {
        error = fmt::format("the sample arena opponent {} is missing or cannot be read", path);
        return nullptr;
    }
    return std::make_shared<Data_PvPEnemy>(*info);
}

std::shared_ptr<Data_Team_Enemy> OpponentTeam(const Data_PvPEnemy& opponent, size_t index)
{
    if (index >= opponent.Teams().size() || !opponent.Teams()[index])
        return nullptr;
    const Data_PvPEnemy::BattleTeamInfo& team = *opponent.Teams()[index];
    return std::make_shared<Data_Team_Enemy>(team.LeaderID, team.FormationID, team.FormationLevel,
                                             std::make_shared<const Data_Team_Heroine::ValkyrieList>(team.Valkyries),
                                             team.Power);
}

/// The maze ready record of floor `floor` (0: the floor the account's maze record stands on):
/// the account's maze team filled with its strongest heroines, the floor's six phases chosen;
/// null with the error set for a floor without them.
std::shared_ptr<Msg_BattleMazeReady> MazeReady(const std::shared_ptr<Data_User>& user, int32_t floor,
                                               std::string& error)
{
    const std::shared_ptr<Data_Maze>& maze = user->MazeData();
    maze->SetMazeValyrieData();
    if (floor > 0)
    {
        Network::DungeonInfo dungeon;
        dungeon.level = floor - 1;
        maze->SetDungeonInfo(dungeon);
    }
    else
        floor = maze->CurrentLevel;
    maze->SetAutoTeam();
    auto battle = maze->Copy();
    battle->StageReady();
    for (int32_t phase = 1; phase <= Data_Maze::PhaseCount; ++phase)
        if (!battle->GetPhaseMonsterTeam(phase))
        {
            error = fmt::format("maze:{}: no such floor with six phases of monsters", floor);
            return nullptr;
        }
    auto ready = std::make_shared<Msg_BattleMazeReady>();
    ready->MazeData = std::move(battle);
    ready->UserData = user;
    return ready;
}

/// The arena ready record from the developer account and the sample opponent, its teams made
/// ready as the arena start makes them; null with the error set when the content lacks them.
std::shared_ptr<Msg_BattlePvPReady> ArenaReady(const std::shared_ptr<Data_User>& user, bool match,
                                               std::shared_ptr<Data_PvPEnemy>& opponent, std::string& error,
                                               const HeadlessBattle::Options& options,
                                               std::shared_ptr<Msg_PvPBattleLoading>& loading)
{
    opponent = SampleOpponent(match ? "Developer/arena_opponent_3vs3.json" : "Developer/arena_opponent.json", error);
    if (!opponent)
        return nullptr;
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->UserData = user;
    ready->EnemyUserID = opponent->UserID;
    ready->AllyUserName = user->UserName();
    ready->EnemyUserName = opponent->Name;
    if (!match)
    {
        ready->PvPData = user->PvPData();
        ready->AllyTeamData = user->GetTeamByIndex(0);
        ready->EnemyTeamData = OpponentTeam(*opponent, 0);
        if (!ready->AllyTeamData || !ready->EnemyTeamData)
        {
            error = "the developer account or the sample opponent has no arena team";
            return nullptr;
        }
        ready->AllyTeamData->PlayPvPReady();
        ready->EnemyTeamData->PlayPvPReady();
        return ready;
    }
    ready->PvP3vs3 = true;
    ready->PvP3vs3Data = user->PvP3vs3Data();
    ready->PvP3vs3EnemyData = opponent;
    ready->PvP3vs3Data->AttackTeams.clear();
    for (size_t round = 0; round < BattlePvPRounds; ++round)
    {
        auto ally = user->GetTeamByIndex(static_cast<int32_t>(round));
        auto enemy = OpponentTeam(*opponent, round);
        if (!ally || !enemy)
        {
            error = "the developer account or the sample opponent has fewer than three arena teams";
            return nullptr;
        }
        if (options.startMatch)
        {
            ready->PvP3vs3Data->AttackTeams.push_back(std::move(ally));
            continue;
        }
        ally->PlayPvP3vs3Ready();
        enemy->PlayPvP3vs3Ready();
        ready->PvP3vs3Data->AttackTeams.push_back(ally);
        ready->PvP3vs3AllyTeams.push_back(std::move(ally));
        ready->PvP3vs3EnemyTeams.push_back(std::move(enemy));
    }
    // As the ready panel starts a match, from the account's teams as its attack teams.
    if (options.startMatch)
    {
        HeadlessBattle::Options::MatchStart start = options.startMatch(user, opponent);
        loading = std::move(start.Loading);
        return start.Ready;
    }
    return ready;
}

/// What the arena's loading curtain shows of the first battle: the player's team and the
/// opponent's first team, in an enemy team object of its own.
std::shared_ptr<Msg_PvPBattleLoading> ArenaLoading(const Msg_BattlePvPReady& ready, const Data_PvPEnemy& opponent)
{
    auto loading = std::make_shared<Msg_PvPBattleLoading>();
    loading->PvP3vs3 = ready.PvP3vs3;
    loading->UserData = ready.UserData;
    loading->EnemyUser = std::make_shared<Data_PvPEnemy>(opponent);
    loading->Enemy = OpponentTeam(opponent, 0);
    if (ready.PvP3vs3)
    {
        loading->UserGrade = ready.PvP3vs3Data ? ready.PvP3vs3Data->Grade : 0;
        loading->Ally = ready.PvP3vs3AllyTeams.empty() ? nullptr : ready.PvP3vs3AllyTeams.front();
    }
    else
    {
        loading->UserGrade = ready.PvPData ? ready.PvPData->Grade : 0;
        loading->Ally = ready.AllyTeamData;
    }
    return loading;
}

/// The ready panel's part in an arena battle the entry starts on the arena's own curtain: once
/// the curtain's opening has played, the player model and the loading call with the ready
/// record are queued for after the load and the arena scene is loaded; before each 3v3 round's
/// reload the player model is queued again, as the sign-in's broadcast reaches every new scene.
class ArenaCurtainStart : public MessageListener
{
public:
    std::shared_ptr<Data_User> UserData;
    std::shared_ptr<Msg_BattlePvPReady> Ready; // the first battle's, until it is loaded

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == MessageID::Call_3vs3Info_Send)
            AfterLoad(MessageID::Event_Info_UserData, engine::Payload(UserData));
        else if (msgID == MessageID::Event_PvPBattle_LoadingReady && Ready)
        {
            AfterLoad(MessageID::Event_Info_UserData, engine::Payload(UserData));
            AfterLoad(MessageID::Call_Battle_LoadingStart, engine::Payload(std::exchange(Ready, nullptr)));
            SendMessage(MessageID::Call_Scene_Load, engine::Payload(SceneName::BattlePvPScene));
        }
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(MessageID::Event_PvPBattle_LoadingReady);
        AddListener(MessageID::Call_3vs3Info_Send);
    }

private:
    void AfterLoad(MessageID id, engine::Payload data)
    {
        SendMessage(MessageID::Call_Scene_MesssageAfterLoad,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(id, std::move(data))));
    }
};

} // namespace

std::optional<HeadlessBattle::Options> HeadlessBattle::ParseBattle(std::string_view text)
{
    if (text == "maze")
    {
        Options options;
        options.mode = Mode::Maze;
        return options;
    }
    if (text == "pvp" || text == "pvp3v3")
    {
        Options options;
        options.mode = text == "pvp" ? Mode::PvP : Mode::PvP3vs3;
        return options;
    }
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    Options options;
    const std::string_view mode = text.substr(0, colon);
    if (mode == "stage")
        options.mode = Mode::Stage;
    else if (mode == "story")
        options.mode = Mode::Story;
    else if (mode == "maze")
        options.mode = Mode::Maze;
    else
        return std::nullopt;
    const std::string_view id = text.substr(colon + 1);
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), options.id);
    if (id.empty() || error != std::errc() || end != id.data() + id.size() || options.id <= 0)
        return std::nullopt;
    return options;
}

HeadlessBattle::Result HeadlessBattle::Run(engine::Engine& engine, const Options& options)
{
    const std::string name = BattleName(options);
    engine.SeedRandom(options.seed);
    engine::Time::SetUtcClock([] { return std::chrono::system_clock::time_point(FixedInstant); });
    engine::Time::SetLocalOffset(std::chrono::seconds(0));

    std::string error;
    const std::shared_ptr<Data_User> user = DeveloperUser(options.autoPlay, error);
    if (!user)
        return {2, error};
    const bool arena = options.mode == Mode::PvP || options.mode == Mode::PvP3vs3;
    std::shared_ptr<Msg_BattleStageReady> ready;
    std::shared_ptr<Msg_BattlePvPReady> arenaReady;
    std::shared_ptr<Data_PvPEnemy> opponent;
    std::shared_ptr<Msg_PvPBattleLoading> matchLoading; // the ready panel's, for a 3v3 match
    std::shared_ptr<Msg_BattleMazeReady> mazeReady;
    std::shared_ptr<const Table_Story_low> story;
    if (options.mode == Mode::Maze)
    {
        mazeReady = MazeReady(user, options.id, error);
        if (!mazeReady)
            return {2, error};
    }
    else if (arena)
    {
        arenaReady = ArenaReady(user, options.mode == Mode::PvP3vs3, opponent, error, options, matchLoading);
        if (!arenaReady)
            return {2, error};
    }
    else
    {
        ready = std::make_shared<Msg_BattleStageReady>();
        ready->UserData = user;
        ready->AllyTeamData = user->GetTeamByIndex(0);
        if (!ready->AllyTeamData || ready->AllyTeamData->Valkyries().empty())
            return {2, "the developer account has no first team"};
        // As the start reply's ready record: the heroines at full HP with their formation's stats.
        ready->AllyTeamData->PlayReady();

        const Table_Manager& tables = Table_Manager::Instance();
        if (options.mode == Mode::Stage)
        {
            auto stage = std::make_shared<Data_Stage>(options.id, "", 0);
            if (stage->StageID != options.id || stage->PhaseCount() == 0)
                return {2, fmt::format("{}: no such stage with monsters", name)};
            ready->StageData = std::move(stage);
        }
        else
        {
            story = tables.GetData<Table_Story_low>(options.id);
            const auto battle = story ? tables.GetData<Table_Stage_story>(story->stage_story_id) : nullptr;
            if (!battle)
                return {2, fmt::format("{}: no such story episode with a battle", name)};
            auto stage = std::make_shared<Data_Stage>(battle->stage_enemy_placement_id, battle->stage_set_map, 0,
                                                      battle->stage_set_lv, battle->stage_set_skill_lv, 0,
                                                      Type_Stage::StoryStage);
            if (stage->PhaseCount() == 0)
                return {2, fmt::format("{}: the story battle has no monsters", name)};
            ready->StageData = std::move(stage);
        }
    }

    LineDigest digest;
    LogManager::SetEcho([&digest](std::string_view line) { digest.AddLogLine(line); });

    BattleScenes::Register(engine);
    if (options.installArenaBattle)
        options.installArenaBattle();
    InstallBattleStandIns(!options.installCards, !options.installPresentation,
                          static_cast<bool>(options.installArenaScreens), static_cast<bool>(options.installArenaBattle));
    if (options.installCards)
        options.installCards();
    if (options.installPresentation)
        options.installPresentation();
    if (options.installStory)
        options.installStory();
    BattleRunWatcher* watcher = nullptr;
    if (arena || mazeReady)
    {
        // The bus, the watcher and the scene switcher live in a scene of their own, so that the
        // battle scene can be loaded, popped and reloaded under them.
        engine.RegisterScene(std::string(PersistentScene), [](engine::Scene&) {});
        engine.SetActiveScene(engine.LoadScene(PersistentScene, false));
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        watcher = engine::GameObject::Create("BattleRunWatcher")->AddComponent<BattleRunWatcher>();
        watcher->Match = arenaReady && arenaReady->PvP3vs3;
        engine::GameObject::Create("SceneController")->AddComponent<SceneController>();
        engine::GameObject::Create("SceneCurtain")->AddComponent<StandInSceneCurtain>();
        // The arena's own curtain, or its stand-in.
        const bool curtain = arenaReady && options.installArenaScreens;
        if (curtain)
            options.installArenaScreens(*engine::GameObject::Create("ArenaScreens"));
        else
            engine::GameObject::Create("PvP3vs3Loading")->AddComponent<StandInPvPLoadingPopup>()->UserData = user;
        auto* maze = engine::GameObject::Create("MazeNeighbours")->AddComponent<StandInMazeNeighbours>();
        maze->UserData = user;
        maze->UsePotion = options.mazePotion;
        maze->PickBuff = options.mazeBuffStandIn;
        if (mazeReady)
            user->SetItem(ID_Item::MazeRevivalPotion, 1);
        // As the 3v3 start does: the first round (the ready panel's start has reset them).
        if (!matchLoading)
        {
            UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::PvP3vs3_Play, engine::Payload(0));
            for (const auto key :
                 {UIStateInfoManager::Key::PvP3vs3_Result_1, UIStateInfoManager::Key::PvP3vs3_Result_2,
                  UIStateInfoManager::Key::PvP3vs3_Result_3, UIStateInfoManager::Key::PvP3vs3_PlayTime,
                  UIStateInfoManager::Key::PvP3vs3_Staistics})
                UIStateInfoManager::Instance().Remove(key);
        }
        const auto afterLoad = [watcher](MessageID id, engine::Payload data) {
            watcher->SendMessage(MessageID::Call_Scene_MesssageAfterLoad,
                                 engine::Payload(std::make_shared<Msg_DeliveryData>(id, std::move(data))));
        };
        if (curtain)
        {
            // As the ready panel does: the curtain first, the battle once it has opened.
            auto* start = engine::GameObject::Create("ArenaCurtainStart")->AddComponent<ArenaCurtainStart>();
            start->UserData = user;
            start->Ready = arenaReady;
            watcher->SendMessage(MessageID::Call_UI_Push, engine::Payload("UIPVP3vs3_Loading"));
            watcher->SendMessage(MessageID::Call_UI_MessageAfterPush,
                                 engine::Payload(std::make_shared<Msg_DeliveryData>(
                                     MessageID::Event_PvPBattle_LoadingInfo,
                                     engine::Payload(matchLoading ? matchLoading
                                                                  : ArenaLoading(*arenaReady, *opponent)))));
        }
        else
        {
            afterLoad(MessageID::Event_Info_UserData, engine::Payload(user));
            if (mazeReady)
                afterLoad(MessageID::Call_Battle_LoadingStart, engine::Payload(mazeReady));
            else
                afterLoad(MessageID::Call_Battle_LoadingStart, engine::Payload(arenaReady));
            watcher->SendMessage(MessageID::Call_Scene_Load,
                                 engine::Payload(mazeReady ? SceneName::BattleMazeScene : SceneName::BattlePvPScene));
        }
    }
    else
    {
        engine.LoadScene(EnumToString(SceneName::BattleStageScene), false);
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        watcher = engine::GameObject::Create("BattleRunWatcher")->AddComponent<BattleRunWatcher>();
        // As the scene switcher delivers them after a load: the player model, then the loading call.
        watcher->SendMessage(MessageID::Event_Info_UserData, engine::Payload(user));
        // The presentation's loading screen builds a story battle's record itself; the stand-in
        // loader is handed the one built here.
        if (story)
            watcher->SendMessage(MessageID::Call_StoryBattle_LoadingStart, engine::Payload(story));
        if (!story || !options.installPresentation)
            watcher->SendMessage(MessageID::Call_Battle_LoadingStart, engine::Payload(ready));
    }

    int64_t frames = 0;
    // A story battle goes on after its result: the closing scenario plays before it leaves.
    const auto over = [&] { return !watcher->Result.empty() && (!story || watcher->Exited); };
    while (!over() && frames < options.maxFrames)
    {
        if (!options.stepFrame)
            engine.Frame(FrameDelta);
        else if (!options.stepFrame(engine))
            break;
        ++frames;
    }
    LogManager::SetEcho(nullptr);

    // Every loaded scene: an arena or maze battle's scene lies beside the persistent one.
    if (!options.dumpTree.empty())
    {
        std::ofstream out(options.dumpTree, std::ios::binary | std::ios::trunc);
        for (const engine::Scene* scene : engine.LoadedScenes())
            out << engine::DumpScene(*scene);
    }

    if (watcher->Result.empty())
        return {1, fmt::format("{} seed {}: no result after {} frames; the last battle message was {}", name,
                               options.seed, frames, watcher->LastBattleMessage)};

    if (watcher->Ready && watcher->Ready->AllyTeamData && watcher->Ready->StageData)
        ready = watcher->Ready;
    const BattleReadyRecords records{ready, arenaReady, mazeReady};
    return {0, BattleResultLine({name, options.seed, watcher->Result, BattleResultRounds(*watcher, records),
                                 watcher->TeamTurns, frames, digest.Hex(), BattleResultUnits(records)})};
}
