// The guild raid screens drawn with the SDL2 backend over the built pack and compared with
// the stored PNGs under src/guild/testdata: the raid lobby, the ready screen after the free
// tries, the cost popup of a paid try and the season's closing dialog. A missing PNG is
// written and the test says so.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "game/GameDefine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "guild/GuildFixture.h"
#include "guild/GuildRaidFixture.h"
#include "guild/GuildRaidSeasonChecker.h"
#include "guild/UIGuild_Ready_BattleStart.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/HeroInfo.h"
#include "net/RecordJson.h"
#include "net/TeamInfo.h"
#include "net/UserInfo.h"
#include "resources/testing/BuiltPack.h"
#include "stage/StageTemplates.h"
#include "ui/PopupTemplates.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;
using guild_testing::Me;
using guild_testing::RaidMember;

class GuildRaidScreens : public guild_testing::GuildTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        GuildTestOf::SetUp();
        TextManager& texts = TextManager::Instance();
        texts.ChangeLanguage(TextManager::Language::EN, false);
        texts.Init_AssetBundle();
        RegisterStageTemplates();
        RegisterGuildTemplates();
        PlaceWindows(screen);
        ASSERT_TRUE(guild_testing::SeatRaidTeam(*player));
        player->SetGuildCoin(900);
        player->SetItem(10005, 2);
        SaveManager::DeleteKey(SaveManager::Key::GuildRaidTeam);
        auto& setting = GameDefine::Instance().ServerSetting;
        setting.guild_raid_stage_free_try = 2;
        setting.guild_raid_stage_limit = 3;
        keeper = engine::GameObject::Create("RaidKeeper")->AddComponent<guild_testing::RaidKeeper>();
        raid = std::make_shared<Data_GuildRaid>();
        // The pack's season 1: the guild has opened stages 1 to 3; the player played both free
        // tries and one paid one today.
        // The ranking shows each member's name, level and profile heroine.
        const auto named = [](Network::GuildRaidUser member, const char* name, int32_t hero)
        {
            member.name = name;
            member.level = 30;
            member.profile_hero_id = hero;
            return member;
        };
        raid->Set(1, 6200,
                  {named(RaidMember("cpu-1", 2400), "Mira Lantern", 1001),
                   named(RaidMember(Me, 1800, 2, 1), "Ada", 1002),
                   named(RaidMember("cpu-2", 900), "Oren Vale", 1003)},
                  {300, 100, 0});
        keeper->Raid = raid;
        keeper->User = player;
        RunFrames(1);
    }
    void TearDown() override
    {
        EXPECT_EQ(log.Count("drawing a placeholder"), 0u)
            << "a picture of the screen is missing from the pack";
        GameDefine::Instance().ServerSetting.guild_raid_stage_free_try = 0;
        GameDefine::Instance().ServerSetting.guild_raid_stage_limit = 0;
        GuildTestOf::TearDown();
    }
    void Shot(const char* name)
    {
        RunFrames(30);
        ExpectStoredPicture(name, std::string("src/guild/testdata/") + name + ".png");
    }
    std::shared_ptr<Msg_Send_GuildRaidInfo> Record() const
    {
        auto record = std::make_shared<Msg_Send_GuildRaidInfo>();
        record->Guild_Raid_Data = raid;
        record->UserData = player;
        return record;
    }

    engine::testing::LogRecorder log;
    std::unique_ptr<boot_testing::BuiltPack> pack;
    guild_testing::RaidKeeper* keeper = nullptr;
    std::shared_ptr<Data_GuildRaid> raid;
};

TEST_F(GuildRaidScreens, TheLobbyTheReadyScreenAndTheCostPopup)
{
    Open(M::Call_UI_Push, "UIGuild_Cooperative", M::Event_GuildCooperative_Call_GuildData, Record());
    Shot("guild_raid_lobby");

    auto* enter = Find<UIGuild_Ready_BattleStart>();
    ASSERT_NE(enter, nullptr);
    recorder->SendMessage(M::Event_Call_RaidStageInfo_Right);
    RunFrames(2);
    enter->Button->OnClick().Invoke();
    RunFrames(6);
    Shot("guild_raid_ready");

    recorder->SendMessage(M::Event_ReadyBattle_StartBattle);
    RunFrames(6);
    Shot("guild_raid_cost");
}

TEST_F(GuildRaidScreens, TheSeasonsEndClosesTheRaid)
{
    RegisterPopupTemplates();
    engine::GameObject* holder = engine::GameObject::Create("PopupController", screen);
    engine->BeginBuild();
    BuildPopupController(*holder);
    engine->EndBuild();
    Open(M::Call_UI_Push, "UIGuild_Cooperative", M::Event_GuildCooperative_Call_GuildData, Record());
    // Half a second into the break between the pack's past season and the running one.
    using namespace std::chrono;
    engine::Time::SetLocalOffset(seconds(0));
    engine::Time::SetUtcClock(
        [] {
            return sys_days{year{2025} / 12 / 31} + hours(23) + minutes(59) + seconds(59) + milliseconds(500);
        });
    engine::GameObject::Create("Checker")->AddComponent<GuildRaidSeasonChecker>()->SetAutoMaintenanceCheck(
        true);
    RunFrames(40);
    Shot("guild_raid_maintenance");
    engine::Time::ResetWallClocks();
}

} // namespace
