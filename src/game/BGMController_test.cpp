/*
 * Shows screens and changes the stored lobby number, then checks which track the controller asked
 * for. No audio controller is created: a recorder catches the requests, and the music table comes
 * from fixture rows.
 */
#include "game/BGMController.h"

#include <gtest/gtest.h>

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/testing/GameTestSupport.h"
#include "core/testing/BusRecorder.h"
#include "engine/testing/EngineFixture.h"
#include "platform/SecureStorage.h"

namespace
{

class BGMControllerTest : public engine::testing::EngineTest
{
protected:
    // The rows cover the edge cases: number 2 appears twice, number 3 has an empty resource, and 9
    // is absent.
    BGMControllerTest()
        : resources("bgm"),
          tables(resources, {{"Background_music_info", "1,n,e,t,Lobby_Main,fx,i,,0,0\n"
                                                       "2,n,e,t,lobby_night,fx,i,,0,0\n"
                                                       "2,n,e,t,lobby_second,fx,i,,0,0\n"
                                                       "3,n,e,t,,fx,i,,0,0\n"}})
    {
        // The lobby music is a per-user setting: someone has to be signed in.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user1");
        game_testing::CreateBusRunner();
        rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Call_Audio_PlayBGM});
    }

    // The track name the last Call_Audio_PlayBGM carried.
    std::string LastTrack() const
    {
        if (rec->Messages().empty())
            return "<none>";
        const auto& data = rec->Messages().back().data;
        // Screen tracks arrive as Audio values and lobby tracks as text, so both are brought to
        // text here.
        if (auto audio = data.As<Audio>())
            return std::string(EnumToString(*audio));
        return data.ValueOr(std::string("<not a name>"));
    }

    void Show(const char* screen)
    {
        rec->Clear();
        MessageManager::SendMessageImmediate(MessageID::Event_UI_Showed, engine::Payload(screen));
        RunFrames(1);
    }

    // Has to be declared before the tables, whose constructor uses it; members are built in
    // declaration order.
    game_testing::TempResources resources;
    game_testing::FixtureTables tables;
    BusRecorder* rec = nullptr;
};

TEST_F(BGMControllerTest, ScreensPickTheirTracks)
{
    // Stored before the first frame, because Start reads the number and the screen events do not
    // read it again.
    SaveManager::SetInt(SaveManager::Key::Lobby_BGM, 2);
    engine::GameObject::Create("bgm")->AddComponent<BGMController>();
    RunFrames(1);

    const struct
    {
        const char* screen;
        const char* track; // "<none>": no request
    } cases[] = {
        {"UIShop_01", "bgm_ui_shop"},     {"UIStage", "bgm_ui_adventure"},
        {"UIPhantomTower", "bgm_ui_adventure"}, {"UIReadyPvP3vs3", "bgm_ui_pvp"},
        {"UITeam_Main", "bgm_ui_set_tavrin"},   {"UILobby_01", "lobby_night"}, // the first row of the number
        {"UIGuild", "lobby_night"},       {"UIOption", "<none>"},
    };
    for (const auto& c : cases)
    {
        Show(c.screen);
        EXPECT_EQ(LastTrack(), c.track) << c.screen;
    }
}

TEST_F(BGMControllerTest, LobbyTrackFallsBackToTheCastle)
{
    auto* controller = engine::GameObject::Create("bgm")->AddComponent<BGMController>();
    // The component exists already, but Start runs only with the frame below, so it still sees
    // this number.
    SaveManager::SetInt(SaveManager::Key::Lobby_BGM, 9); // no such row
    RunFrames(1);
    EXPECT_EQ(controller->CurrentBackgroundBaseBGM(), "Lobby_Castle");

    SaveManager::SetInt(SaveManager::Key::Lobby_BGM, 3); // a row without a resource
    rec->Clear();
    MessageManager::SendMessageImmediate(MessageID::Event_LobbyChange_ChangeBGM);
    RunFrames(1);
    EXPECT_EQ(LastTrack(), "Lobby_Castle");

    SaveManager::SetInt(SaveManager::Key::Lobby_BGM, 1);
    MessageManager::SendMessageImmediate(MessageID::Event_LobbyChange_ChangeBGM);
    RunFrames(1);
    // The record was not cleared since the previous request, so this relies on LastTrack reading
    // the newest message.
    EXPECT_EQ(LastTrack(), "Lobby_Main");
    // Removes the stored number so that it does not carry over into another test.
    SaveManager::DeleteKey(SaveManager::Key::Lobby_BGM);
}

} // namespace
