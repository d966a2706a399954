// Replay tests of the development battle entry: they load the project's built content pack and
// fight its stages on the stand-ins, or as the client's entry does on the real cards and
// presentation, so they prove both that a battle is a function of its seed and that the
// content's battles can be fought to a result.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/BattleScenes.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/cards/BattleCardsInstaller.h"
#include "battle/cards/CardTemplates.h"
#include "battle/cards/graph/CardGraphOperations.h"
#include "battle/entry/HeadlessBattle.h"
#include "story/StoryBattleInstaller.h"
#include "story/StoryManager.h"
#include "battle/view/BattleViewInstaller.h"
#include "battle/view/cutin/CelAniSkipManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/graph/FreeOperations.h"
#include "engine/graph/OperationRegistry.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"

namespace
{

const std::filesystem::path SourceDir = GC_SOURCE_DIR;

class HeadlessBattleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::ifstream in(SourceDir / "config" / "client.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto settings = nlohmann::json::parse(text.str());
        ASSERT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                       settings.at("log_key").get<std::string>()));
        _savedDataPath = engine::Application::PersistentDataPath();
        _dataDir = std::filesystem::temp_directory_path() / ("gc_headless_battle_" + std::to_string(::getpid()));
        // As the client's entry: the content's cut-in clips stand for the downloaded ones, which
        // the content download keeps in the data folder's content folder.
        const std::filesystem::path clips = _dataDir / AssetBundleManager::ContentFolderName;
        std::filesystem::create_directories(clips);
        for (const auto& clip : std::filesystem::directory_iterator(SourceDir / "content" / "videos"))
            if (clip.path().extension() == ".mp4")
                std::filesystem::copy_file(clip.path(), clips / clip.path().filename());
    }
    void TearDown() override
    {
        engine::Application::SetPersistentDataPath(_savedDataPath);
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }

    /// Which real pieces a battle runs on, at which battle speed and with which cut-in option.
    struct Pieces
    {
        bool cards = false;
        bool view = false;
        int32_t speed = 0; // 0 x1, 1 x1.4, 2 x1.8
        Data_Option::Value_Produce cutIns = Data_Option::Value_Produce::Off;
    };

    /// One battle in a fresh engine on the stand-ins, or with `realPieces` as the client's
    /// entry runs it: on the cards and the presentation, the graphs from the built bundles.
    HeadlessBattle::Result Fight(const std::string& battle, uint64_t seed,
                                 int64_t maxFrames = HeadlessBattle::DefaultMaxFrames, bool realPieces = false,
                                 const std::filesystem::path& dumpTree = {})
    {
        return Fight(battle, seed, Pieces{realPieces, realPieces}, maxFrames, dumpTree);
    }

    HeadlessBattle::Result Fight(const std::string& battle, uint64_t seed, const Pieces& pieces,
                                 int64_t maxFrames = HeadlessBattle::DefaultMaxFrames,
                                 const std::filesystem::path& dumpTree = {})
    {
        const bool realPieces = pieces.cards;
        HeadlessBattle::Result result;
        {
            engine::Engine engine;
            engine::Application::SetPersistentDataPath(_dataDir);
            engine::Resources::SetRoot(GC_RESOURCE_DIR);
            if (realPieces)
            {
                ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
                AssetBundleManager::Instance().Init({});
                RegisterCardTemplates();
                engine::graph::FreeOperations::Register(engine::graph::OperationRegistry::Current());
                RegisterCardGraphOperations(engine::graph::OperationRegistry::Current());
            }
            LogManager::ResetInstance();
            LogManager::Instance().Init();
            Table_Manager::Instance().Init(true);
            EXPECT_FALSE(Table_Manager::Instance().GetDataList<Table_Stage>().empty())
                << "the content pack is not built in " << GC_RESOURCE_DIR;
            std::optional<HeadlessBattle::Options> options = HeadlessBattle::ParseBattle(battle);
            EXPECT_TRUE(options) << battle;
            if (!options)
                return {};
            options->seed = seed;
            options->maxFrames = maxFrames;
            options->dumpTree = dumpTree;
            if (realPieces)
                options->installCards = BattleCardsInstaller::Install;
            if (pieces.view)
                // As the client's entry: the battle has signed the account in by now, so the
                // speed is stored before the scene's speed button reads it.
                options->installPresentation = [&pieces] {
                    SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, pieces.speed);
                    BattleViewInstaller::Install();
                    CelAniSkipManager::Instance().Set(pieces.cutIns);
                };
            // Story battles play their scenarios through the real viewer, read afresh.
            StoryManager::ResetForTest();
            options->installStory = StoryBattleInstaller::Install;
            result = HeadlessBattle::Run(engine, *options);
            CelAniSkipManager::Instance().Set(Data_Option::Value_Produce::Off);
            BattleScenes::ClearInstallers();
            BattleUnitTemplates::ClearComponentHooks();
            engine::Templates::Clear();
        }
        LogManager::ResetInstance();
        engine::Resources::SetRoot({});
        ResourceLoad::SetDataFolder({});
        Table_Manager::Instance().Init(true);
        engine::Time::ResetWallClocks();
        return result;
    }

    std::filesystem::path _savedDataPath;
    std::filesystem::path _dataDir;
};

std::string Checksum(const std::string& line)
{
    const size_t at = line.find("sha256 ");
    return at == std::string::npos ? std::string() : line.substr(at + 7, 64);
}

TEST_F(HeadlessBattleTest, OneSeedGivesOneBattleAndAnotherSeedAnother)
{
    const HeadlessBattle::Result first = Fight("stage:102", 7);
    const HeadlessBattle::Result second = Fight("stage:102", 7);
    const HeadlessBattle::Result other = Fight("stage:102", 8);
    ASSERT_EQ(first.exitCode, 0) << first.line;
    EXPECT_EQ(first.line, second.line);
    EXPECT_TRUE(first.line.starts_with("stage:102 seed 7 result win turns ")) << first.line;
    ASSERT_EQ(other.exitCode, 0) << other.line;
    EXPECT_NE(Checksum(first.line), Checksum(other.line));
    EXPECT_EQ(Checksum(first.line).size(), 64u);
}

// Arena battles against the content's sample opponent and a maze floor replay alike; a 3v3
// match plays its three rounds, each in a scene of its own, before its result.
TEST_F(HeadlessBattleTest, ArenaBattlesReplayAndTheMatchPlaysThreeRounds)
{
    for (const char* battle : {"pvp", "pvp3v3", "maze:1"})
    {
        SCOPED_TRACE(battle);
        const HeadlessBattle::Result first = Fight(battle, 7);
        const HeadlessBattle::Result second = Fight(battle, 7);
        ASSERT_EQ(first.exitCode, 0) << first.line;
        EXPECT_EQ(first.line, second.line);
        EXPECT_TRUE(first.line.starts_with(std::string(battle) + " seed 7 result ")) << first.line;
    }
    const HeadlessBattle::Result match = Fight("pvp3v3", 7);
    const size_t rounds = match.line.find(" rounds ");
    ASSERT_NE(rounds, std::string::npos) << match.line;
    const std::string played = match.line.substr(rounds + 8, match.line.find(' ', rounds + 8) - rounds - 8);
    EXPECT_EQ(played.size(), 3u) << match.line;
    const auto wins = std::count(played.begin(), played.end(), 'w');
    EXPECT_NE(match.line.find(wins >= 2 ? " result win " : " result loss "), std::string::npos) << match.line;
}

// The project's milestone stage, three phases with a main boss, and a story battle after its
// opening scenario, fought to their results.
TEST_F(HeadlessBattleTest, TheContentsBattlesEndInAResult)
{
    for (const char* battle : {"stage:106", "stage:20001", "stage:40001", "story:13", "story:14"})
    {
        const HeadlessBattle::Result result = Fight(battle, 7);
        EXPECT_EQ(result.exitCode, 0) << battle << ": " << result.line;
        EXPECT_NE(result.line.find(" result "), std::string::npos) << result.line;
    }
}

// As the client's entry fights them: every kind of battle on the real hands, sequencer, skill
// graphs, loaders and directions, to its result and the same twice. A 3v3 match's later
// rounds start although the round before paused the game time at its result, and the arena's
// loader lets time run once the versus screen has finished. The trees of a frame in the fight
// (the fallen units are gone by the end, once their figures have played "Dead") and of the
// last frame show that none of the card or presentation stand-ins took part.
TEST_F(HeadlessBattleTest, TheRealCardsAndPresentationFightEveryKindOfBattleToItsResult)
{
    constexpr int64_t InTheFight = 900;
    const std::filesystem::path tree = _dataDir / "tree.txt";
    const auto readTree = [&tree] {
        std::ifstream in(tree, std::ios::binary);
        std::stringstream dump;
        dump << in.rdbuf();
        return dump.str();
    };
    for (const char* battle : {"stage:106", "story:13", "pvp", "pvp3v3", "maze:1"})
    {
        SCOPED_TRACE(battle);
        const bool arena = std::string_view(battle).starts_with("pvp");
        Fight(battle, 7, InTheFight, true, tree);
        const std::string during = readTree();
        const HeadlessBattle::Result first = Fight(battle, 7, HeadlessBattle::DefaultMaxFrames, true, tree);
        ASSERT_EQ(first.exitCode, 0) << first.line;
        EXPECT_TRUE(first.line.starts_with(std::string(battle) + " seed 7 result ")) << first.line;
        const std::string last = readTree();
        for (const char* real : {"[UIBattleTeamTurnController]", "[BattleCharacterSkillController]",
                                 arena ? "[UIBattlePvPDirection]" : "[BattleCharacterAppearDirectionController]"})
            EXPECT_NE(during.find(real), std::string::npos) << real;
        EXPECT_NE(last.find("[UIBattleTeamTurnController]"), std::string::npos);
        for (const char* standIn :
             {"[AlternatingSequencer]", "[ScriptedCardHand]", "[ScriptedSkillHost]", "[StandInLoadingScreen]",
              "[StandInDirections]"})
        {
            EXPECT_EQ(during.find(standIn), std::string::npos) << standIn;
            EXPECT_EQ(last.find(standIn), std::string::npos) << standIn;
        }
        EXPECT_EQ(Fight(battle, 7, HeadlessBattle::DefaultMaxFrames, true).line, first.line);
    }
}

/// The result line without its frame count: a faster battle takes fewer frames.
std::string WithoutFrames(const std::string& line)
{
    const size_t at = line.find(" frames ");
    if (at == std::string::npos)
        return line;
    const size_t end = line.find(' ', at + 8);
    return line.substr(0, at) + (end == std::string::npos ? "" : line.substr(end));
}

// A seed fixes the battle: what is only seen and heard (random sound rows chosen by the speed
// and the cut-in option, camera shakes, the background's shine, the loading picture, animation
// picks, the maze's buff offer) draws from a stream of its own, so the battle speed, the
// cut-in option and the presentation itself leave the logic's draws, and so the result, as
// they are.
class SeedFixesTheBattleTest : public HeadlessBattleTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(SeedFixesTheBattleTest, WhateverTheSpeedTheCutInsAndTheView)
{
    using P = Data_Option::Value_Produce;
    const Pieces runs[] = {
        {true, true, 0, P::Off}, {true, true, 1, P::On}, {true, true, 2, P::Off},
        {true, true, 2, P::On},  {true, false, 0, P::Off},
    };
    std::string first;
    for (const Pieces& pieces : runs)
    {
        SCOPED_TRACE(testing::Message() << "speed " << pieces.speed << " cut-ins skipped " << (pieces.cutIns == P::On)
                                        << " view " << pieces.view);
        const HeadlessBattle::Result result = Fight(GetParam(), 7, pieces);
        ASSERT_EQ(result.exitCode, 0) << result.line;
        if (first.empty())
            first = WithoutFrames(result.line);
        else
            EXPECT_EQ(WithoutFrames(result.line), first);
    }
}

INSTANTIATE_TEST_SUITE_P(Battles, SeedFixesTheBattleTest, testing::Values("stage:106", "pvp", "pvp3v3", "maze:1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ':', '_');
                             return name;
                         });

TEST_F(HeadlessBattleTest, AFrameCapEndsAStalledBattleNamingTheLastBattleMessage)
{
    const HeadlessBattle::Result capped = Fight("stage:102", 7, 120);
    EXPECT_EQ(capped.exitCode, 1);
    EXPECT_TRUE(capped.line.starts_with("stage:102 seed 7: no result after 120 frames; the last battle message was "))
        << capped.line;
}

TEST_F(HeadlessBattleTest, BattlesThatCannotBeBuiltAreRefused)
{
    for (const char* text :
         {"stage", "stage:", "stage:x", "stage:-4", "maze:0", "maze:x", "stage:12abc", "pvp:1", "pvp3v3:2"})
        EXPECT_FALSE(HeadlessBattle::ParseBattle(text)) << text;
    EXPECT_EQ(Fight("stage:999999", 7).exitCode, 2);
    EXPECT_EQ(Fight("maze:99", 7).exitCode, 2); // a floor the content does not have
    EXPECT_EQ(Fight("story:11", 7).exitCode, 2); // an episode without a battle
}

} // namespace
