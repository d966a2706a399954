/*
 * Tests the canned replies twice: against a small temporary folder, to see which calls get an
 * answer and what is logged for the rest, and against the project's own reply files, to see that
 * each text is accepted by the packet it answers.
 */
#include "session/LocalCannedReplies.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "buildpaths/BuildPaths.h"
#include "engine/testing/EngineFixture.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_EventMissions.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_Heroes.h"
#include "net/Packet_Login.h"
#include "net/Packet_Notices.h"
#include "net/Packet_StageInfo.h"
#include "net/Packet_Team.h"
#include "net/Packet_UserAttendances.h"

namespace
{

// One packet for each canned call; a call added to the loader's list needs its packet here to have
// its text checked.
std::vector<std::shared_ptr<Network::Packet_Base>> TheTenCalls()
{
    return {std::make_shared<Network::Packet_GameEvents>(),   std::make_shared<Network::Packet_GameContens>(),
            std::make_shared<Network::Packet_Notices>(),      std::make_shared<Network::Packet_Login>(),
            std::make_shared<Network::Packet_Heroes>(),       std::make_shared<Network::Packet_UserAttendances>(),
            std::make_shared<Network::Packet_StageInfo>(),    std::make_shared<Network::Packet_Achievements>(),
            std::make_shared<Network::Packet_EventMissions>(), std::make_shared<Network::Packet_GetVaults>()};
}

TEST(LocalCannedReplies, OnlyTheCallsWithATextAreAnswered)
{
    engine::testing::LogRecorder log;
    const auto folder = std::filesystem::temp_directory_path() / ("gc_canned_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "GameEvents.json") << R"({"game_events": []})";
    std::ofstream(folder / "Notices.json") << "{}";
    std::ofstream(folder / "Team.json") << "{}"; // not one of the canned calls: never read
    const auto source = LocalCannedReplies::Load(folder);
    // The files are gone before the first question, so the answers below can only come from texts
    // held in memory.
    std::filesystem::remove_all(folder);

    EXPECT_EQ(source(Network::Packet_GameEvents()), R"({"game_events": []})");
    EXPECT_EQ(source(Network::Packet_Notices()), "{}");
    EXPECT_EQ(source(Network::Packet_Login()), std::nullopt) << "its file is missing";
    // Team has a file but is not on the list, so it gets no answer. The eight reports are the ten
    // listed calls less the two with a text.
    EXPECT_EQ(source(Network::Packet_Team()), std::nullopt);
    // The eight missing texts are each reported once, at load.
    EXPECT_EQ(log.Count("[LOCAL REQ] no canned reply at"), 8u);
}

TEST(LocalCannedReplies, TheContentTextsAreRepliesOfTheirCalls)
{
    engine::testing::LogRecorder log;
    const auto source = LocalCannedReplies::Load(std::filesystem::path(GC_SOURCE_DIR) / "content/server/canned");
    for (const auto& packet : TheTenCalls())
    {
        const auto text = source(*packet);
        ASSERT_TRUE(text) << static_cast<int>(packet->PacketID);
        EXPECT_TRUE(packet->SetResponseJsonText(*text)) << *text;
    }
    // A line logged during loading or parsing, such as one about a missing file, fails the test
    // and shows its message.
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.message;
}

} // namespace
