#pragma once
// Test support for the event window: the attendance tables, a logged-in player, the event hub
// on the persistent controllers and the window's templates.

#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "events/EventTemplates.h"
#include "events/UIEvent_List_ItemTap.h"
#include "events/UIEvent_List_Tap.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_UserAttendances.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfo.h"
#include "tables/Table_Attendance.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Newbie_attandance.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace event_testing
{

/// The attendance table of 31 days: day n gives n diamonds (type 1) in odd months and n × 10
/// gold (type 2) in even months; the newcomer table seven days of 100 × n diamonds.
inline std::string AttendanceRows()
{
    std::string rows = "id,odd_reward_type,odd_reward_id,odd_reward_count,even_reward_type,even_reward_id,"
                       "even_reward_count\n";
    for (int day = 1; day <= 31; ++day)
        rows +=
            std::to_string(day) + ",1,0," + std::to_string(day) + ",2,0," + std::to_string(day * 10) + "\n";
    return rows;
}

inline std::string NewbieRows(int days = 7)
{
    std::string rows = "order,odd_reward_type,odd_reward_id,odd_reward_count\n";
    for (int day = 1; day <= days; ++day)
        rows += std::to_string(day) + ",1,0," + std::to_string(day * 100) + "\n";
    return rows;
}

template <class Base> class EventTestOf : public Base
{
protected:
    EventTestOf()
    {
        engine::Time::SetUtcClock([this] { return utcNow; });
        Base::UseTexts({{"KO", "ui_month_reward\tMonthly\n"
                               "ui_newbie_attandence\tNewcomer\n"
                               "ui_week_event_name\tGoals\n"
                               "ui_account_reward\tAccount\n"
                               "ui_date\t~{0}.{1}.{2}\n"
                               "ui_month\tMonth {0}\n"
                               "event_trade\tTrading Post\n"
                               "ui_gold\tGold\n"
                               "ui_days\tDay {0}\n"
                               "event_mission_locked\tOpens later\n"}});
        tables.Set<Table_Attendance>(AttendanceRows());
        tables.Set<Table_Newbie_attandance>(NewbieRows());
        // The reward currencies' names and icons, as in the pack's table.
        tables.Set<Table_Content_resources>("key,name_description,file_type,name,icon_file_name\n"
                                            "1,diamond,1,currency_name_diamond,icon_currency_diamond\n"
                                            "2,gold,1,currency_name_gold,icon_currency_gold\n");
        tables.Set<Table_Event_info>("id,event_prefab,event_name,event_image,event_notice,event_warning\n"
                                     "5,UIEventPanel_Trade,event_trade,,Event_Trade,Event_Halloween_Trade\n");
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterEventTemplates();
        hub = this->controllers->template AddComponent<EventController>();
        Network::UserInfo login;
        login.level = 10;
        player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
        this->user->User = player;
        ServerTime("2026-03-10T12:00:00");
    }
    ~EventTestOf() override { GameDefine::Instance().ServerSetting = Network::ServerSetting(); }

    /// The server's wall clock, as the settings reply sets it.
    static void ServerTime(const char* serverDate)
    {
        GameDefine::Instance().ServerSetting.server_date = serverDate;
        GameUtil::UpdateServerTime();
    }

    void Send(MessageID id, const engine::Payload& data = {}, int frames = 3)
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        this->RunFrames(frames, 0.05);
    }

    /// The attendance reply `json`, stored in the player model as the user state does and then
    /// seen by the hub. Unless `withModel` is false, the hub has seen the player model first,
    /// as at sign-in.
    void Attendance(const std::string& json, bool withModel = true)
    {
        if (withModel)
            Send(MessageID::Event_InfoUpdate_UserData, player, 1);
        auto packet = std::make_shared<Network::Packet_UserAttendances>();
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        player->SetAttendanceInfo(packet->ResponseData());
        Send(MessageID::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet), 1);
    }

    /// Opens the window as the screen loader does: built, then given the player model.
    engine::GameObject* Open(engine::GameObject* parent = nullptr)
    {
        window =
            engine::Templates::Instantiate("UI/UIEvent", parent != nullptr ? parent : this->canvasObject);
        MessageManager::SendMessageImmediate(MessageID::Call_Info_EventUserData);
        // The list asks the hub, fills, selects, and the host makes the panel: a frame each.
        this->RunFrames(8, 0.05);
        return window;
    }

    /// Taps the tab of event `id` in the open window, then lets the host show its panel.
    void Select(int32_t id)
    {
        for (const auto& ref : window->GetComponentInChildren<UIEvent_List_Tap>()->Pool())
            if (auto* item = dynamic_cast<UIEvent_List_ItemTap*>(ref.Get());
                item && item->Info() && item->Info()->Data_Event->ID == id)
                item->OnClick();
        this->RunFrames(6, 0.1);
    }

    std::chrono::system_clock::time_point utcNow =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + std::chrono::hours(3);
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    EventController* hub = nullptr;
    engine::GameObject* window = nullptr;
};

/// A month in days taken, a reward waiting, the newcomer days and the period with rewards.
inline std::string AttendanceJson(int monthDays, bool monthWaiting, int newbieDays = 0,
                                  bool newbieWaiting = false, int periodRewards = 0, int periodDays = 0,
                                  bool periodWaiting = false, const std::string& subject = "Spring Festival")
{
    std::string newbie = R"("newbie_attendance_info": {"rewards": [)";
    for (int day = 1; day <= 7; ++day)
        newbie += std::string(day > 1 ? "," : "") + R"({"type": 1, "id": 0, "amount": )" +
                  std::to_string(day * 100) + "}";
    newbie += "]}";
    std::string period;
    if (periodRewards > 0)
    {
        period =
            R"(, "period_attendance_info": {"from": "2026-03-01T00:00:00Z", "until": "2026-04-01T00:00:00Z",
            "subject": ")" +
            subject + R"(", "tab_image_url": "https://example.test/tab.png",
            "image_url": "https://example.test/back.png", "rewards": [)";
        for (int day = 1; day <= periodRewards; ++day)
            period += std::string(day > 1 ? "," : "") + R"({"type": 1, "id": 0, "amount": )" +
                      std::to_string(day * 1000) + "}";
        period += "]}";
    }
    return "{\"attendance_day\": " + std::to_string(monthDays) +
           ", \"attendance_has_reward\": " + (monthWaiting ? "true" : "false") + ", " + newbie +
           ", \"newbie_attendance_day\": " + std::to_string(newbieDays) +
           ", \"newbie_attendance_has_reward\": " + (newbieWaiting ? "true" : "false") + period +
           ", \"period_attendance_day\": " + std::to_string(periodDays) +
           ", \"period_attendance_has_reward\": " + (periodWaiting ? "true" : "false") + "}";
}

using EventTest = EventTestOf<ui_testing::UIFrameworkTest>;

} // namespace event_testing
