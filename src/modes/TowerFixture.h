#pragma once
// Test support for the tower screens: the stage fixture's world with three small towers of
// their own, a player whose towers a test opens and clears, a game event keeper that answers
// at once, and the tower templates.

#include <memory>
#include <string>
#include <vector>

#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_Tower.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "modes/ModesTemplates.h"
#include "stage/StageFixture.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"

namespace tower_testing
{

/// Tower 1 has five floors of 9 hearts each (7101 to 7105), towers 2 and 3 one floor each.
/// Tower 1's reward group 17100 holds two rows; its floors' group 24100 a gold row.
class TowerTest : public stage_testing::StageTest
{
protected:
    TowerTest()
    {
        UseTexts({{"KO", "tower_name_1\tDawn\ntower_name_2\tStars\ntower_name_3\tEmbers\n"
                         "areaoftower_rest_time\t{0}d {1}h {2}m\n"
                         "areaoftower_pop_check_open\tOpen?\n"
                         "areaoftower_pop_check_charge\tPay?\n"
                         "areaoftower_stage_power\t{0} ~ {1}\n"
                         "ui_floor\tFloor {0}\n"
                         "ui_power\tPower\n"}});
        tables.Set<Table_Stage_tower>("id,tower_name,tower_reward\n1,tower_name_1,17100\n2,tower_name_2,17200\n"
                                      "3,tower_name_3,17300\n");
        tables.Set<Table_Stage_tower_list>("id,st_floor,st_stemina,st_power,reward_id\n"
                                           "7101,1,9,100,24100\n7102,1,9,200,24100\n7103,1,9,300,24100\n"
                                           "7104,1,9,400,24100\n7105,1,9,1500,24100\n"
                                           "7201,2,9,2000,0\n7301,3,9,3000,0\n");
        tables.Set<Table_Stage_reward>("id,reward_type,reward_id,reward_count\n"
                                       "17100,1,0,150\n17100,9,1006,1\n24100,2,0,500\n");
        tables.Load();
        RegisterModesTemplates();
        player = LoggedIn(3);
        player->SetHeartInfo(30, 0);
        player->SetPDiamond(100);
        user->User = player;
        GameDefine::Instance().ServerSetting.tower_unlock_free = 1;
        GameDefine::Instance().ServerSetting.tower_unlock_pcash = 300;
        recorder = Record({MessageID::Call_UI_Push, MessageID::Call_UI_Push_Popup, MessageID::Call_UI_Pop,
                           MessageID::Call_UI_MessageAfterPush, MessageID::Request_Net_Packet,
                           MessageID::Request_GameEvent_List, MessageID::Request_TowerSeason_DateInfo,
                           MessageID::Call_TowerSeason_EnableAutoMaintenanceCheck, MessageID::Event_Call_TowerOpenAnimation,
                           MessageID::Call_Popup_ShowDialog_LackHeart, MessageID::Call_InputEvent_Lock,
                           MessageID::Call_InputEvent_Unlock, MessageID::Event_PhantomTower_Click_LobbyPopup});
        // The game event keeper answers inside the same call.
        recorder->SetReaction([this](BusRecorder& self, const BusRecorder::Received& message) {
            if (message.id == MessageID::Request_GameEvent_List)
                self.SendMessageImmediate(MessageID::Response_GameEvent_List,
                                          std::make_shared<std::vector<EventController::GameEventInfo>>(events));
        });
    }
    ~TowerTest() override
    {
        GameDefine::Instance().ServerSetting.tower_unlock_free = 0;
        GameDefine::Instance().ServerSetting.tower_unlock_pcash = 0;
    }

    /// Opens the towers `open` and clears floors 1 to `cleared` of tower 1.
    void Towers(std::vector<int32_t> open, int32_t cleared = 0)
    {
        for (int32_t id : open)
            player->GetTower(id)->SetOpen(true);
        player->GetTower(1)->SetClearLevel(cleared);
    }

    /// A tower event of `type` and `value` percent running now.
    EventController::GameEventInfo Event(int32_t type, int32_t value) const
    {
        EventController::GameEventInfo info = StaminaEvent(value);
        info.EventInfo.type = type;
        return info;
    }

    /// The messages of `id` recorded so far.
    std::vector<engine::Payload> Sent(MessageID id) const
    {
        std::vector<engine::Payload> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                out.push_back(m.data);
        return out;
    }

    std::vector<EventController::GameEventInfo> events;
    BusRecorder* recorder = nullptr;
};

} // namespace tower_testing
