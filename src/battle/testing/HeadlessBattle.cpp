/*
 * Plays one battle to its end without a player and sums it up in a line that can be compared
 * between runs. Run fixes the seed and the clocks, builds the battle record from the developer
 * account and the tables, loads the scene and steps frames until a result or the frame limit.
 * Meanwhile a watcher on the message bus notes the outcome, and a digest takes in the game log.
 * The status is 0 for a finished battle, won or lost, 1 when no result came and 2 when the battle
 * could not be set up.
 */
#include "battle/testing/HeadlessBattle.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "battle/BattleScenes.h"
#include "battle/records/Msg_BattleStageReady.h"
#include "battle/testing/BattleStandIns.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/MessageListener.h"
#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TreeDump.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/RecordJson.h"
#include "net/UserInfo.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_story.h"
#include "tables/Table_Story_low.h"

namespace
{

constexpr std::string_view DeveloperAccount = "Developer/developer_account.json";
// 2026-01-01 00:00:00 UTC: the device clocks of every run.
constexpr std::chrono::seconds FixedInstant{1767225600};

/// Watches the battle's bus: the first result, the team turns and the last battle message.
class BattleRunWatcher : public MessageListener
{
public:
    // Empty until the battle is decided; the frame loop in Run waits on it.
    std::string Result;
    int32_t TeamTurns = 0;
    // Keeps this value if no battle message arrives, and shows up only in the report of a run
    // without a result.
    std::string LastBattleMessage = "none";
    std::shared_ptr<Msg_BattleStageReady> Ready; // the record the battle was readied with

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        LastBattleMessage = std::string(EnumToString(msgID));
        // Only the first ready record is kept. It can differ from the one Run built, since a
        // presentation may build its own for a story battle, and the final unit list has to come
        // from the one played.
        if (msgID == MessageID::Call_Battle_Stage_Ready && !Ready)
            Ready = data.As<Msg_BattleStageReady>();
        else if (msgID == MessageID::Event_Battle_BeginTeamTurn)
            ++TeamTurns;
        else if (Result.empty() && msgID == MessageID::Event_Battle_GameResult_Success)
            Result = "win";
        else if (Result.empty() && msgID == MessageID::Event_Battle_GameResult_Failure)
            Result = "loss";
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        // Listens by name prefix, so a new message named this way is watched without a change
        // here. Call_StoryBattle_LoadingStart does not match, as its prefix is different.
        for (const auto& entry : EnumEntries<MessageID>())
            if (entry.name.starts_with("Event_Battle_") || entry.name.starts_with("Call_Battle_"))
                AddListener(entry.value);
    }
};

/// SHA-256 over the lines fed to it, as lowercase hex.
class LineDigest
{
public:
    LineDigest() : _ctx(EVP_MD_CTX_new()) { EVP_DigestInit_ex(_ctx, EVP_sha256(), nullptr); }
    ~LineDigest() { EVP_MD_CTX_free(_ctx); }
    // The context is a raw pointer freed by the destructor, so a copy would free it a second time.
    LineDigest(const LineDigest&) = delete;
    LineDigest& operator=(const LineDigest&) = delete;

    /// A game log line without its time stamp (the text up to the first tab).
    void AddLogLine(std::string_view line)
    {
        // Without a tab the whole line counts. No separator is added between lines, so line ends
        // enter the digest only where the line itself carries them.
        const size_t tab = line.find('\t');
        const std::string_view rest = tab == std::string_view::npos ? line : line.substr(tab + 1);
        EVP_DigestUpdate(_ctx, rest.data(), rest.size());
    }
    // Finalising closes the digest, so call this once, after the last line. SHA-256 gives 32 bytes
    // and so 64 characters; the two-digit format keeps leading zeros, as in 0a for 10.
    std::string Hex()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(_ctx, digest, &length);
        std::string out;
        for (unsigned int i = 0; i < length; ++i)
            out += fmt::format("{:02x}", digest[i]);
        return out;
    }

private:
    EVP_MD_CTX* _ctx;
};

// Returns null with `error` filled when the account is missing or unreadable; on success `error`
// is left alone.
std::shared_ptr<Data_User> DeveloperUser(std::string& error)
{
    const std::optional<std::string> text = engine::Resources::LoadText(DeveloperAccount);
    if (!text)
    {
        error = fmt::format("the developer account {} is missing", DeveloperAccount);
        return nullptr;
    }
    const auto login = Network::ReadRecordText<Network::UserInfo>(*text, "developer account");
    if (!login)
    {
        error = fmt::format("the developer account {} cannot be read", DeveloperAccount);
        return nullptr;
    }
    auto user = std::make_shared<Data_User>();
    user->SetLoginData(*login);
    user->SetValkyrieInfos(login->updated_heroes, false);
    return user;
}

// Gives back the words ParseBattle accepts, so the name in a report, such as story:7, can be used
// as input again.
std::string ModeName(HeadlessBattle::Mode mode)
{
    return mode == HeadlessBattle::Mode::Stage ? "stage" : "story";
}

} // namespace

// Accepts "stage:12" or "story:7" and nothing looser: the mode is case-sensitive and spaces are
// not skipped.
std::optional<HeadlessBattle::Options> HeadlessBattle::ParseBattle(std::string_view text)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    Options options;
    const std::string_view mode = text.substr(0, colon);
    if (mode == "stage")
        options.mode = Mode::Stage;
    else if (mode == "story")
        options.mode = Mode::Story;
    else
        return std::nullopt;
    const std::string_view id = text.substr(colon + 1);
    // from_chars stops at the first character that is no digit, so "12x" or "1:2" fails the
    // comparison with the end. A number too large for the id sets `error`, and 0 or a negative id
    // fails the last test.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), options.id);
    if (id.empty() || error != std::errc() || end != id.data() + id.size() || options.id <= 0)
        return std::nullopt;
    // Only mode and id are set; the other options keep their defaults for the caller to change.
    return options;
}

// Reads the tables without loading them, so they must be loaded before the call.
HeadlessBattle::Result HeadlessBattle::Run(engine::Engine& engine, const Options& options)
{
    const std::string name = fmt::format("{}:{}", ModeName(options.mode), options.id);
    // Seeded before anything is built, so that random draws made during the set-up are repeatable
    // too.
    engine.RandomSource().Seed(options.seed);
    // This clock stands still, so nothing derived from the date varies between runs. The battle
    // advances through the fixed step passed to engine.Frame.
    engine::Time::SetUtcClock([] { return std::chrono::system_clock::time_point(FixedInstant); });
    // Local time equals UTC, whatever the zone of the machine.
    engine::Time::SetLocalOffset(std::chrono::seconds(0));

    std::string error;
    const std::shared_ptr<Data_User> user = DeveloperUser(error);
    if (!user)
        return {2, error};
    auto ready = std::make_shared<Msg_BattleStageReady>();
    ready->UserData = user;
    ready->AllyTeamData = user->GetTeamByIndex(0);
    // Checked before PlayReady, which needs a team to work on.
    if (!ready->AllyTeamData || ready->AllyTeamData->Valkyries().empty())
        return {2, "the developer account has no first team"};
    // As the start reply's ready record: the heroines at full HP with their formation's stats.
    ready->AllyTeamData->PlayReady();

    const Table_Manager& tables = Table_Manager::Instance();
    std::shared_ptr<const Table_Story_low> story;
    if (options.mode == Mode::Stage)
    {
        auto stage = std::make_shared<Data_Stage>(options.id, "", 0);
        // A constructor cannot return a failure, so an unknown id is noticed from the finished
        // object: its StageID differs or it has no phases.
        if (stage->StageID != options.id || stage->PhaseCount() == 0)
            return {2, fmt::format("{}: no such stage with monsters", name)};
        ready->StageData = std::move(stage);
    }
    else
    {
        story = tables.GetData<Table_Story_low>(options.id);
        // An episode leads to its battle through stage_story_id. A missing episode and one without
        // a battle row end in the same error.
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

    LineDigest digest;
    // The callback refers to the local `digest`, so it must be removed before Run returns. The
    // returns with status 2 all lie above this line.
    LogManager::SetEcho([&digest](std::string_view line) { digest.AddLogLine(line); });

    BattleScenes::Register(engine);
    InstallBattleStandIns(!options.installPresentation, options.monsterComponents);
    if (options.installPresentation)
        options.installPresentation();
    engine.LoadScene(EnumToString(SceneName::BattleStageScene), false);
    engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
    // Created before the loading messages are sent, so it is there from the first of them on.
    auto* watcher = engine::GameObject::Create("BattleRunWatcher")->AddComponent<BattleRunWatcher>();
    // As the scene switcher delivers them after a load: the player model, then the loading call.
    watcher->SendMessage(MessageID::Event_Info_UserData, engine::Payload(user));
    // The presentation's loading screen builds a story battle's record itself; the stand-in
    // loader is handed the one built here.
    if (story)
        watcher->SendMessage(MessageID::Call_StoryBattle_LoadingStart, engine::Payload(story));
    if (!story || !options.installPresentation)
        watcher->SendMessage(MessageID::Call_Battle_LoadingStart, engine::Payload(ready));

    int64_t frames = 0;
    // The result is tested between frames, so the frame that brings it is completed and counted.
    // With a limit of 0 no frame runs.
    while (watcher->Result.empty() && frames < options.maxFrames)
    {
        engine.Frame(FrameDelta);
        ++frames;
    }
    // Removed right after the loop, so the digest covers the log up to the last frame and nothing
    // logged later.
    LogManager::SetEcho(nullptr);

    // Written even when no result came, which helps to see where the battle stopped. An existing
    // file is replaced.
    if (!options.dumpTree.empty())
        if (const engine::Scene* scene = engine.ActiveScene())
        {
            std::ofstream out(options.dumpTree, std::ios::binary | std::ios::trunc);
            out << engine::DumpScene(*scene);
        }

    if (watcher->Result.empty())
        return {1, fmt::format("{} seed {}: no result after {} frames; the last battle message was {}", name,
                               options.seed, frames, watcher->LastBattleMessage)};

    // The units in the order the spawner made them: the team's heroines by slot, then every
    // phase's monsters.
    if (watcher->Ready && watcher->Ready->AllyTeamData && watcher->Ready->StageData)
        ready = watcher->Ready;
    std::string units;
    // HP below zero is shown as 0, so a fallen unit with -35 appears as "3:0". Each entry brings
    // its own leading space.
    const auto addUnit = [&units](const Data_Character& model) {
        units += fmt::format(" {}:{}", model.ID(), std::max(0, model.CurrentHp));
    };
    for (const auto& heroine : ready->AllyTeamData->Valkyries())
        if (heroine)
            addUnit(*heroine);
    // Every phase is listed, including those the battle did not reach.
    for (const auto& [phase, team] : ready->StageData->MonsterTeams())
        if (team)
            for (const auto& monster : team->Monsters())
                if (monster && monster->MonsterData)
                    addUnit(*monster->MonsterData);
    // A finished run reads like "stage:12 seed 1 result win turns 9 frames 3600 sha256 ... units
    // 30:1000 3:0".
    return {0, fmt::format("{} seed {} result {} turns {} frames {} sha256 {} units{}", name, options.seed,
                           watcher->Result, watcher->TeamTurns, frames, digest.Hex(), units)};
}
