// The arena lobby against the stand-in game server, started by the test as a child process,
// with the client's request queue and user-state controller: the refresh price the lobby
// shows is the price the server takes, and a fought set of opponents is replaced by the next
// arena-state reply.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/Type_Contents.h"
#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaTicket.h"
#include "net/Packet_ArenaUser.h"
#include "pvp/PvPTemplates.h"
#include "pvp/UIPvP_Button_ReflashButton.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPEnemySlot.h"
#include "ui/UICommonTemplates.h"
#include "user/testing/StandinClientTest.h"

namespace
{

using ID = MessageID;
using Packet = Network::PacketID;

class PvPLobbyStandinTest : public user_testing::StandinClientTest
{
protected:
    void SetUp() override
    {
        user_testing::StandinClientTest::SetUp();
        ASSERT_TRUE(SignIn()) << "the login chain did not finish";
        server->OpenContents({Type_Contents::PvP});
        engine::ui::InstallUi(*engine);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        RegisterCommonWidgetTemplates();
        RegisterPvPTemplates();
    }
    std::vector<MessageID> Recorded() const override { return {ID::Request_Net_Packet, ID::Call_Popup_ShowDialog_LackGold}; }

    Data_User& User() const { return *controller->UserData(); }
    /// Waits for the reply (or failure) of the next request of kind `id` sent from now.
    bool AnswerOf(Packet id)
    {
        return Until([&] {
            for (const auto& m : recorder->Messages())
                if (m.id == ID::Response_Net_Packet || m.id == ID::Response_Net_Error)
                    if (auto packet = m.data.As<Network::Packet_Base>(); packet && packet->PacketID == id)
                        return true;
            return false;
        });
    }
    void Post(std::shared_ptr<Network::Packet_Base> packet)
    {
        recorder->Clear();
        const Packet id = packet->PacketID;
        MessageManager::SendMessage(ID::Request_Net_Packet, engine::Payload(std::move(packet)));
        ASSERT_TRUE(AnswerOf(id));
        RunFrames(2);
    }
    void Open()
    {
        recorder->Clear();
        lobby = engine::Templates::Instantiate("UI/UIPvP_01", canvas);
        ASSERT_NE(lobby, nullptr);
        MessageManager::SendMessageImmediate(ID::Event_Info_UserData, engine::Payload(controller->UserData()));
        MessageManager::SendMessageImmediate(ID::Event_UI_Show, std::string(pvp_window::Lobby));
        ASSERT_TRUE(AnswerOf(Packet::ArenaUser));
        RunFrames(3);
    }
    void Refresh()
    {
        recorder->Clear();
        lobby->FindInChildren("UIPvP_Button_ReflashButton")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        RunFrames(2);
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* lobby = nullptr;
};

TEST_F(PvPLobbyStandinTest, TheRefreshCostsWhatTheLobbyShows)
{
    // The server's settings as the settings reply gives them (this sign-in skips it).
    GameDefine::Instance().ServerSetting.arena_matching_gold = 1000;
    Open();
    auto* button = lobby->FindInChildren("UIPvP_Button_ReflashButton")->GetComponent<UIPvP_Button_ReflashButton>();
    ASSERT_NE(button, nullptr);
    // The day's first two lists free, then the matching gold (1000 here) per list past the first.
    const int32_t prices[] = {0, 0, 1000, 2000};
    for (const int32_t price : prices)
    {
        EXPECT_EQ(button->Cost(), price) << "shown before list " << User().DailyArenaEnemyRefresh();
        const int32_t gold = User().Gold();
        Refresh();
        ASSERT_TRUE(AnswerOf(Packet::ArenaEnemies));
        RunFrames(2);
        EXPECT_EQ(User().Gold(), gold - price) << "taken for list " << User().DailyArenaEnemyRefresh();
        EXPECT_EQ(User().PvPData()->Enemies.size(), 3u);
        RunFrames(130); // past the busy cover
    }
    GameDefine::Instance().ServerSetting.arena_matching_gold = 0;
}

TEST_F(PvPLobbyStandinTest, SweptOpponentsAreCoveredAndTheNextArenaStateBringsANewSet)
{
    Open();
    const auto first = User().PvPData()->Enemies;
    ASSERT_EQ(first.size(), 3u) << "the first visit draws a set";
    // Tickets enough for the three sweeps.
    while (User().PvPTicket() < 3)
        Post(std::make_shared<Network::Packet_ArenaTicket>());
    for (size_t i = 0; i < first.size(); ++i)
    {
        auto sweep = std::make_shared<Network::Packet_ArenaBattleQuick>();
        sweep->RequestData()->enemy_id = first[i]->UserID;
        Post(sweep);
        ASSERT_EQ(recorder->Count(ID::Response_Net_Packet), 1u) << first[i]->UserID;
        const auto& now = User().PvPData()->Enemies;
        EXPECT_FALSE(now[i]->IsEnable()) << "swept: " << now[i]->UserID;
        if (i + 1 < now.size())
            EXPECT_TRUE(now[i + 1]->IsEnable());
    }
    auto* slot = lobby->FindInChildren("UIPvPEnemySlot0")->GetComponent<UIPvPEnemySlot>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Enemy()->UserID, first[0]->UserID);

    Post(std::make_shared<Network::Packet_ArenaUser>());
    const auto& next = User().PvPData()->Enemies;
    ASSERT_EQ(next.size(), 3u);
    for (const auto& enemy : next)
        EXPECT_TRUE(enemy->IsEnable()) << enemy->UserID;
}

} // namespace
