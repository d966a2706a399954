/*
 * Builds a player model from two JSON texts and hands it to screens by message, in place of a
 * login. Awake creates the model and tries to fill it; if the tables are not there yet, the
 * message for loaded static data triggers the fill. All posts carry the same shared model, so a
 * screen that received it empty sees the data once it is filled and the update event tells it to
 * redraw.
 */
#include "devtools/Test_UITest.h"

#include "core/LogManager.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "net/Packet_Heroes.h"
#include "net/RecordJson.h"
#include "net/UserInfo.h"

// The two replies belong together: the teams here name heroines 1001 to 1006, which HeroesReply
// lists, and formations 1 and 2, which stand in the formation list below. A new ID in a team needs
// its entry there too.
const char* Test_UITest::LoginReply()
{
    // A sample guest of level 26: currencies, two teams, three formations, a few items.
    return R"({
  "user_id": "ui-test-guest", "name": "UI Tester", "level": 26, "exp": 120, "profile_hero_id": 1001,
  "gold": 250000, "cash": 4800, "pcash": 300, "heart": 90, "heart_next_regen_seconds": 120, "max_heart": 120,
  "heart_regen_interval": 300, "heart_regen_amount": 1, "ticket": 5, "ticket2": 5, "team_index": 0,
  "items": [{"item_id": 1001, "quantity": 40}, {"item_id": 1002, "quantity": 12}, {"item_id": 1201, "quantity": 3}],
  "teams": [
    {"name": "", "formation_id": 1, "hero_ids": [1001, 1002, 1003, 1004], "leader_hero_id": 1001, "attack_power": 0},
    {"name": "", "formation_id": 2, "hero_ids": [1005, 1006, 0, 0], "leader_hero_id": 1005, "attack_power": 0}],
  "formations": [{"formation_id": 1, "level": 3, "exp": 0}, {"formation_id": 2, "level": 1, "exp": 0},
                 {"formation_id": 3, "level": 1, "exp": 0}],
  "guild_name": ""
})";
}

const char* Test_UITest::HeroesReply()
{
    // Each heroine carries three skill levels and two equips.
    return R"({"heroes": [
  {"hero_id": 1001, "level": 30, "star": 2, "awake": 0, "skill_levels": [3, 2, 1],
   "equips": [{"level": 5, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}, {"level": 5, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}]},
  {"hero_id": 1002, "level": 28, "star": 1, "awake": 0, "skill_levels": [2, 2, 1],
   "equips": [{"level": 3, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}, {"level": 3, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}]},
  {"hero_id": 1003, "level": 26, "star": 1, "awake": 0, "skill_levels": [1, 1, 1],
   "equips": [{"level": 1, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}, {"level": 1, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}]},
  {"hero_id": 1004, "level": 26, "star": 0, "awake": 0, "skill_levels": [1, 1, 1],
   "equips": [{"level": 1, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}, {"level": 1, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}]},
  {"hero_id": 1005, "level": 20, "star": 0, "awake": 0, "skill_levels": [1, 1, 1],
   "equips": [{"level": 0, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}, {"level": 0, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}]},
  {"hero_id": 1006, "level": 20, "star": 0, "awake": 0, "skill_levels": [1, 1, 1],
   "equips": [{"level": 0, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}, {"level": 0, "upgrade_bonus": 0, "prefix": 0, "suffix": 0}]}]})";
}

void Test_UITest::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // The model must exist before Fill, which writes through this pointer, and before Start posts
    // it.
    _userData = std::make_shared<Data_User>();
    _userData->Init();
    TextManager::Instance().Init(); // the default texts, unless already loaded
    Fill();
}

// The replies name table rows (formations, heroines), so the model is filled once the tables
// are there: at once when they already are, else when the static data has loaded.
void Test_UITest::Fill()
{
    // An empty formation table is taken as the sign that the tables have not loaded. The flag
    // limits the fill to one run, so a later static data message does not overwrite the model.
    if (_filled || Table_Manager::Instance().GetDataList<Table_Formation_Info>().empty())
        return;
    // Set before the texts are read, so a text that fails to parse is not tried again.
    _filled = true;
    LogManager::Log("Test_UITest: the built-in player model");
    // Each reply is applied only if it parses, and one that fails does not hold back the other.
    if (const auto login = Network::ReadRecordText<Network::UserInfo>(LoginReply(), "Test_UITest login"))
        _userData->SetLoginData(*login);
    if (const auto heroes = Network::ReadRecordText<Network::Packet_Heroes::Encrypted>(HeroesReply(), "Test_UITest heroes"))
        _userData->SetValkyrieInfos(heroes->heroes, true);
}

void Test_UITest::Start()
{
    MessageListener::Start();
    // Posted even if the model is still empty; the static data message brings the update later.
    SendMessage(MessageID::Event_Info_UserData, _userData);
}

void Test_UITest::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_UI_Showed);
    AddListener(MessageID::Event_Init_LoadedStaticData);
}

void Test_UITest::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Init_LoadedStaticData)
    {
        // A screen given the model before it was filled redraws from the update.
        Fill();
        // Both events go out even when Fill had nothing to do: the first hands over the model, the
        // second makes screens that already hold it redraw.
        SendMessage(MessageID::Event_Info_UserData, _userData);
        SendMessage(MessageID::Event_InfoUpdate_UserData, _userData);
    }
    else if (msgID == MessageID::Event_UI_Showed)
        SendMessage(MessageID::Event_Info_UserData, _userData);
}
