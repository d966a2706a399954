// The team tab: the leader skill and formation panel, renaming a team, the save buttons, the
// slot-menu buttons, the team list popup and the left panel's mode keys.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics/GameAnalyticsManager.h"
#include "game/testing/GameTestSupport.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "resources/ResourceLoad.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/Packet_Team.h"
#include "tables/Table_Advancement.h"
#include "team/TeamFixture.h"
#include "team/UITeam_Button_TeamSettingSaveButton.h"
#include "team/UITeam_Button_FormationSettingSaveButton.h"
#include "team/UITeam_List_ListItem.h"
#include "team/UITeamCharacterSlot.h"
#include "team/sort/UITeam_Button_Favorite.h"
#include "team/sort/UITeam_Button_SortType.h"
#include "team/sort/UITeam_Button_Order.h"
#include "team/UITeamTeamSettingTap.h"
#include "team/UITeamSlot.h"
#include "team/UITeamManagement.h"

namespace team_tab_widgets_test
{

using M = MessageID;
using Key = UIStateInfoManager::Key;

std::string TextOf(const engine::Ref<engine::ui::Text>& label)
{
    return label.Get() ? label.Get()->GetText() : std::string("<none>");
}

// An empty reference counts as hidden. A check that something is not shown therefore also passes
// for a part that was not wired, which is why the tests mostly pair it with a check that its
// counterpart is shown.
bool Shown(const engine::Ref<engine::GameObject>& object)
{
    return object.Get() && object.Get()->ActiveSelf();
}

/// The leader skill opens at awakening step 2; heroine 1 is at step 0. "bad" is a banned word.
class TeamTabTest : public team_testing::TeamTest
{
protected:
    // The bundle has to be set before Init_AssetBundle reads the texts from it, and both tables
    // have to be set before tables.Load(). The recorder comes last and listens to the messages the
    // tests count.
    TeamTabTest()
    {
        // The texts and the banned-word list come from one downloaded bundle.
        ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(
            std::map<std::string, std::string, std::less<>>{
                {std::string(TextManager::TableName) + "KO",
                 "ui_common_1\tTeam 1\nui_common_2\tTeam 2\nformation_1\tLine\nformation_2\tWedge\n"
                 "info_1\tFront row first\nui_apply\tOn\nui_unapplied\tOff\n"
                 "ui_awken_limit_leaderskill\tOpens at awakening {0}\nui_contain_slang\tBanned word\n"
                 "ui_change_name_error2\tBad character\n"},
                {"Slang_TW", "index\tword\n0\theader\n1\tbad\n"}}));
        // The language picks the table: KO matches the bundle entry whose key is TableName plus
        // "KO".
        TextManager::Instance().ChangeLanguage(TextManager::Language::KO, false);
        TextManager::Instance().Init_AssetBundle();
        tables.Set<Table_Formation_Info>("id,name,information,character_formation_info\n"
                                         "1,formation_1,info_1,1.1#3.1#5.1#7.1\n2,formation_2,info_2,1.1#2.1#1.2#2.2\n");
        // The row with id 2 is the first whose open_ability is 1. That is where the 2 in "Opens at
        // awakening 2" comes from, once it replaces {0} in ui_awken_limit_leaderskill.
        tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement,open_ability,tooltip_id\n"
                                      "0,20,5,0,0\n1,30,8,0,0\n2,40,10,1,0\n");
        tables.Load();
        // One recorder takes all of these ids in the order they are posted, so a test can check
        // order as well as number. Tests that count the messages of a single action call
        // extra->Clear() before it.
        extra = Record({M::Call_Popup_ShowToast, M::Call_Team_ChangeTeamName, M::Call_UI_Pop,
                        M::Event_Team_Click_ReleaseFromTeam, M::Event_Team_SelectedLeader,
                        M::Event_Team_CharacterPlacement, M::Event_Team_Click_EndCharacterEdit});
    }

    // Gives null both when the path does not exist and when the object lacks the component, so
    // callers assert before use. The search starts at the current `editor`: call Open() first, and
    // fetch widgets again after the editor has been destroyed and reopened.
    template <class T> T* Widget(const std::string& path) const
    {
        engine::GameObject* o = editor->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The index counts from 0 while the names shown count from 1: Slot(1) is the one that reads
    // "Team 2".
    UITeamSlot* Slot(int i) const
    {
        return Widget<UITeamSlot>("Tap/TapSubWindow_Team/UITeamManagement/StageTeamLeftSlots/TeamSlot" +
                                  std::to_string(i));
    }
    UITeam_Button_TeamSettingSaveButton* TeamSave() const
    {
        return Widget<UITeam_Button_TeamSettingSaveButton>("Tap/TapSubWindow_Team/Button_TeamSave");
    }
    UITeam_Button_FormationSettingSaveButton* FormationSave() const
    {
        return Widget<UITeam_Button_FormationSettingSaveButton>("Tap/TapSubWindow_Formation/Button_FormationSave");
    }
    // Lets time pass before a click that has to count: ten frames with a step of 0.05, together
    // 0.5.
    void ClearGuard() { RunFrames(10, 0.05); }

    BusRecorder* extra = nullptr;
};

// The formation text depends on how many heroines are placed and the leader skill on the awakening
// of heroine 1, so the two halves of the panel are changed one after the other.
TEST_F(TeamTabTest, TheLeaderSkillIsLockedBelowItsStepAndTheEffectAppliesWithFourHeroines)
{
    Open();
    auto* tap = Widget<UITeamTeamSettingTap>("Tap/TapSubWindow_Team/TeamSettingTap");
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(Shown(tap->LockLeaderSkill));
    EXPECT_FALSE(Shown(tap->EnableLeaderSkill));
    EXPECT_EQ(TextOf(tap->LeaderSkillNotice), "Opens at awakening 2");
    EXPECT_EQ(TextOf(tap->FormationEffectName), "Line <size=17.5>[Off]</size>");
    EXPECT_EQ(TextOf(tap->FormationEffectExplication), "Front row first");
    // The team starts as 1, 2, 3, 0. Heroine 4 goes to index 3, the one empty place, which makes
    // four and turns [Off] into [On].
    Place(4, 3);
    EXPECT_EQ(TextOf(tap->FormationEffectName), "Line <size=17.5>[On]</size>");
    // This writes to the model directly, which tells nobody. The panel changes after the event
    // below hands it the team again.
    Info(1)->ValkyrieData->Awaken = 2;
    Send(M::Event_Team_UpdateTeamInfo, engine::Payload(Window()->CurrentTeamInfo()));
    EXPECT_TRUE(Shown(tap->EnableLeaderSkill));
    EXPECT_FALSE(Shown(tap->LockLeaderSkill));
}

// Names are trimmed before they are judged. A refused name leaves the old one on the label and
// sends no request, whether or not a toast explains the refusal.
TEST_F(TeamTabTest, RenamingSendsOnlyAnAllowedChangedName)
{
    Open();
    auto* slot = Slot(1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(TextOf(slot->TeamName), "Team 2");
    struct Case
    {
        const char* typed;
        const char* toast;
        const char* shown;
    };
    // The first two are dropped silently: spaces trim to nothing, and " Team 2 " trims to the name
    // the team already has. "so bad" contains the banned word, and "a<b>" has characters that are
    // not accepted; these two raise a toast. A null toast means that none may appear.
    const Case refused[] = {
        {"   ", nullptr, "Team 2"},
        {" Team 2 ", nullptr, "Team 2"},
        {"so bad", "Banned word", "Team 2"},
        {"a<b>", "Bad character", "Team 2"},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.typed);
        extra->Clear();
        slot->OnEndEditName(c.typed);
        RunFrames(2);
        EXPECT_EQ(extra->Count(M::Call_Team_ChangeTeamName), 0u);
        EXPECT_EQ(extra->Count(M::Call_Popup_ShowToast), c.toast ? 1u : 0u);
        // The recorder was cleared in this pass and the counts above hold, so the first message is
        // the toast.
        if (c.toast)
            EXPECT_EQ(*extra->Messages().front().data.As<std::string>(), c.toast);
        EXPECT_EQ(TextOf(slot->TeamName), c.shown);
    }
    EXPECT_TRUE(Saves().empty());

    // Ownership moves to platform::Analytics, so a plain pointer is kept for reading the events.
    // It may be used until SetCurrent(nullptr) below, and the names are copied out before that.
    auto recording = std::make_unique<platform::RecordingAnalytics>();
    auto* analytics = recording.get();
    platform::Analytics::SetCurrent(std::move(recording));
    GameAnalyticsManager::Instance().SetEnable(true);
    // The spaces around the name are cut before sending: both the request and the label hold
    // "Wing".
    slot->OnEndEditName("  Wing  ");
    RunFrames(3);
    ASSERT_EQ(extra->Count(M::Call_Team_ChangeTeamName), 1u);
    ASSERT_EQ(Saves().size(), 1u);
    const auto save = nlohmann::json::parse(Saves()[0]->RequestJsonText());
    EXPECT_EQ(save["team"]["name"], "Wing");
    EXPECT_EQ(TextOf(slot->TeamName), "Wing");
    std::vector<std::string> names;
    for (const auto& event : analytics->Events())
        if (event.kind == platform::AnalyticsEvent::Kind::Design && !event.names.empty())
            names.push_back(event.names[0]);
    // The manager and the analytics target outlive this test, so both are put back before the next
    // one runs.
    GameAnalyticsManager::Instance().SetEnable(false);
    platform::Analytics::SetCurrent(nullptr);
    // The event carries the index counted from 0, so "Team 2" is reported as TeamNumber1.
    EXPECT_NE(std::find(names.begin(), names.end(), "Teams:NameChange:TeamNumber1"), names.end());
    // The same name again sends nothing.
    slot->OnEndEditName("Wing");
    RunFrames(3);
    EXPECT_EQ(Saves().size(), 1u);
}

// Heroine changes belong to the team button and formation changes to the formation button. Each
// step checks both buttons, so a change that leaks to the wrong one is noticed.
TEST_F(TeamTabTest, EachSaveButtonWatchesItsOwnChanges)
{
    Open();
    auto* team = TeamSave();
    auto* formation = FormationSave();
    ASSERT_NE(team, nullptr);
    ASSERT_NE(formation, nullptr);
    EXPECT_FALSE(team->IsSaveEnabled());
    EXPECT_FALSE(formation->IsSaveEnabled());
    EXPECT_TRUE(Shown(team->Disable));

    // Entry 1 is the second formation, "Wedge", while the team starts with the first, "Line", so
    // this is a real change.
    Send(M::Event_Team_SelectionFormation, engine::Payload((*Window()->FormationInfoList())[1]));
    EXPECT_FALSE(team->IsSaveEnabled());
    EXPECT_TRUE(formation->IsSaveEnabled());
    EXPECT_FALSE(Shown(formation->Disable));

    // Selecting the slot anew starts the next case: after it the placement alone is pending, and
    // the formation button is off again.
    Send(M::Event_Team_SelectedTeamSlot, 0);
    Place(4, 3);
    EXPECT_TRUE(team->IsSaveEnabled());
    EXPECT_FALSE(formation->IsSaveEnabled());

    // A successful save disables both.
    Send(M::Event_TeamList_SelectedTeamData, engine::Payload(player->GetTeamByIndex(1)));
    // Taking over the data of another team touches heroines and formation alike. Both buttons have
    // to be on here, or the check after the reply would prove nothing.
    EXPECT_TRUE(team->IsSaveEnabled());
    EXPECT_TRUE(formation->IsSaveEnabled());
    // The pointer is turned into one to Packet_Base before it is wrapped, so the payload is made
    // from the base pointer type and not from Packet_Team.
    Send(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                     std::make_shared<Network::Packet_Team>())));
    EXPECT_FALSE(team->IsSaveEnabled());
    EXPECT_FALSE(formation->IsSaveEnabled());

    // A click while enabled posts the save click and disables it.
    Place(5, 3);
    ClearGuard();
    team->OnClick();
    // No reply has been sent and no frame has run since the click, so the click itself switches
    // the button off.
    EXPECT_FALSE(team->IsSaveEnabled());
}

TEST_F(TeamTabTest, SlotMenuButtonsActOnlyOnAKeptSlot)
{
    Open();
    const std::string slotPath = "Tap/TapWindow_Team/CharacterPlacement/Slots/Slot1";
    const std::string menu = slotPath + "/CharacterEdit/";
    auto* slot = Widget<UITeamCharacterSlot>(slotPath);
    ASSERT_NE(slot, nullptr);
    struct Case
    {
        const char* button;
        M posted;
    };
    const Case cases[] = {{"Button_Leader", M::Event_Team_SelectedLeader},
                          {"Button_Move", M::Event_Team_CharacterPlacement},
                          {"Button_Release", M::Event_Team_Click_ReleaseFromTeam}};
    // The order of the cases matters, as all three act on the same slot. Heroine 2 first becomes
    // leader, is then picked for moving, and is released last; a release any earlier would leave
    // the other buttons an empty slot.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        // The slot's edit menu opens and keeps the slot.
        slot->OnClickTeamEdit();
        RunFrames(2);
        // The shared base type lets one loop fetch all three buttons.
        auto* button = Widget<UIButtonBase>(menu + c.button);
        ASSERT_NE(button, nullptr);
        extra->Clear();
        ClearGuard();
        button->OnClick();
        RunFrames(2);
        ASSERT_EQ(extra->Messages().size(), 2u);
        EXPECT_EQ(extra->Messages()[0].id, M::Event_Team_Click_EndCharacterEdit) << "the menu ends first";
        EXPECT_EQ(extra->Messages()[1].id, c.posted);
        // The kept slot went with the end of editing: a second click does nothing.
        extra->Clear();
        // Without this wait the silence could come from two clicks being too close together
        // instead of from the missing slot.
        ClearGuard();
        button->OnClick();
        RunFrames(2);
        EXPECT_TRUE(extra->Messages().empty());
    }
    EXPECT_EQ(Team().LeaderID(), 1) << "heroine 2 led, then left the team and passed the lead";
    // Releasing leaves a 0 at index 1; the heroines behind it do not move up.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 0, 3, 0}));
}

TEST_F(TeamTabTest, ACopiedTeamEnablesBothSavesAndClosesTheList)
{
    Open();
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UITeam_List", canvasObject);
    ASSERT_NE(popup, nullptr);
    // The popup gets its teams from this event, so it is sent by hand once the popup exists.
    recorder->SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(player));
    RunFrames(3);
    std::vector<UITeam_List_ListItem*> items;
    // Items with a negative index are left out; the four that remain stand for the teams with
    // index 0 to 3. They are sorted below because the search order need not be the index order.
    for (auto* item : popup->GetComponentsInChildren<UITeam_List_ListItem>())
        if (item->Index() >= 0)
            items.push_back(item);
    ASSERT_EQ(items.size(), 4u);
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
    EXPECT_EQ(TextOf(items[1]->TeamName), "Team 2");
    EXPECT_FALSE(items[1]->TeamName.Get()->SupportRichText()) << "names are shown as typed";
    items[1]->OnClick();
    RunFrames(3);
    EXPECT_EQ(extra->Count(M::Call_UI_Pop), 1u);
    // These are the heroines of the team at index 1, now in the team being edited. Nothing is
    // stored yet, which is why both save buttons are on.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{4, 5, 0, 0}));
    EXPECT_TRUE(TeamSave()->IsSaveEnabled());
    EXPECT_TRUE(FormationSave()->IsSaveEnabled());
}

// The mode is passed through keys in UIStateInfoManager, which outlives the editor. A key left
// behind would open the next editor in arena mode.
TEST_F(TeamTabTest, ClosingAnArenaEditorLeavesTheNextOpeningInNormalMode)
{
    Open(Key::TeamUI_PvP_Data);
    auto* management = Widget<UITeamManagement>("Tap/TapSubWindow_Team/UITeamManagement");
    ASSERT_NE(management, nullptr);
    EXPECT_TRUE(Shown(management->PvPTeamLeftSlots));
    EXPECT_FALSE(Shown(management->StageTeamLeftSlots));
    // Two frames are run so that the editor's clean-up is done before the keys are checked.
    engine::GameObject::Destroy(editor);
    RunFrames(2);
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(Key::TeamUI_PvP_Data));
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(Key::TeamUI_PvP3vs3_Data));
    recorder->Clear();
    Open();
    // The earlier pointer belonged to the destroyed editor, so the widget is looked up in the new
    // one.
    management = Widget<UITeamManagement>("Tap/TapSubWindow_Team/UITeamManagement");
    EXPECT_TRUE(Shown(management->StageTeamLeftSlots));
    EXPECT_FALSE(Shown(management->PvPTeamLeftSlots));
    EXPECT_EQ(Team().TeamIndex, 0);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 0}));
}

// One click moves each button one state on: sort type 0 to 1, order from Down to Up, favourite
// from Off to On. The states are read a few frames later, when the messages have gone round.
TEST_F(TeamTabTest, TheSortOrderAndFavouriteButtonsFollowTheList)
{
    Open();
    auto* sort = Widget<UITeam_Button_SortType>("ListButtons/Button_SortType");
    auto* order = Widget<UITeam_Button_Order>("ListButtons/Button_Order");
    auto* favorite = Widget<UITeam_Button_Favorite>("ListButtons/Button_Favorite");
    ASSERT_TRUE(sort && order && favorite);
    EXPECT_TRUE(Shown(sort->SortTypes[0]));
    EXPECT_TRUE(Shown(order->Down));
    EXPECT_TRUE(Shown(favorite->Off));
    sort->OnClick();
    order->OnClick();
    favorite->OnClick();
    RunFrames(3);
    EXPECT_TRUE(Shown(sort->SortTypes[1]));
    EXPECT_FALSE(Shown(sort->SortTypes[0]));
    EXPECT_TRUE(Shown(order->Up));
    EXPECT_TRUE(Shown(favorite->On));
}

} // namespace team_tab_widgets_test
