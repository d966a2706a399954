// The formation tab: the effect panel, the formation list with its marks and clicks, next and
// previous, and the level-up and detail buttons.

#include <gtest/gtest.h>

#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Charge.h"
#include "game/GameDefine.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/Packet_FormationExpUpgrade.h"
#include "tables/Table_Formation_exp.h"
#include "team/TeamFixture.h"
#include "team/UITeam_Button_AutoSelection.h"
#include "team/UITeam_Button_SlotMenu.h"
#include "team/UITeam_Button_CharacterDetail.h"
#include "team/UITeam_Button_CharacterEditEnd.h"
#include "team/UITeam_Button_CharacterRelease.h"
#include "team/UITeam_Button_LeaderChange.h"
#include "team/UITeam_Button_PlacementChange.h"
#include "team/UITeam_Button_LeaderChangeClose.h"
#include "team/UITeam_Button_Tap.h"
#include "team/UITeam_Button_SaveBase.h"
#include "team/UITeam_Button_TeamSettingSaveButton.h"
#include "team/UITeam_Button_FormationSettingSaveButton.h"
#include "team/UITeam_List_List.h"
#include "team/UITeam_List_ListItem.h"
#include "team/UITeam_List_Button_Close.h"
#include "team/UITeamEditorFormationSlot.h"
#include "team/UITeamFormationSettingTap.h"
#include "team/UITeamFormationList.h"
#include "team/UITeamFormationListSlot.h"
#include "team/UITeam_Button_FormationUpgrade.h"
#include "team/UITeam_Button_FormationDetail.h"
#include "team/UITeam_Formation.h"
#include "team/UITeamTap.h"

namespace team_formation_tab_test
{

using M = MessageID;
using FormationInfo = UITeamWindowRecords::FormationInfo;

std::string TextOf(const engine::Ref<engine::ui::Text>& label)
{
    return label.Get() ? label.Get()->GetText() : std::string("<none>");
}

// False covers both an unset reference and an inactive object, so a true result proves the
// reference is bound as well as the object active.
bool Shown(const engine::Ref<engine::GameObject>& object)
{
    return object.Get() && object.Get()->ActiveSelf();
}

/// Formations 1 to 6 open at levels 0, 5, 10, 3, 20, 1; formation 2 (level 3) adds 500 at
/// level 1 and 100 a level; formation 3 is owned at the top level 5; formation 4 lowers the
/// enemy's attack by 300. Level-ups cost 70 diamonds.
class TeamFormationTest : public team_testing::TeamTest
{
protected:
    // The base constructor runs first and has already filled the tables and the builder, so this
    // body only replaces or extends what the formation tab needs. It all happens before Open,
    // which is where the builder makes the player.
    TeamFormationTest()
    {
        UseTexts({{"KO",
                   "hero_1\tAster\nui_common_1\tTeam 1\nui_common_2\tTeam 2\nui_maxlevel\tMAX\nui_ally\tAllies\n"
                   "ui_enemy\tEnemies\nui_attack\tAttack\nui_team_number\tTeam {0}\n"
                   "formaition_open_info\tOpens at level {0}\nformation_2\tWedge\nformation_4\tHunt\n"}});
        // Effects count in hundredths of a percent: the value is defalut_value plus level_up_value
        // for each level above 1. Formation 2 at level 3 gives 500 + 2 × 100 = 700, shown as
        // 7.00%.
        tables.Set<Table_Formation_Info>(
            "id,name,information,open_level,apply_type,effect,defalut_value,level_up_value,image_file,"
            "character_formation_info\n"
            "1,formation_1,info_1,0,1,1,100,10,icon_formation_line,1.1#3.1#5.1#7.1\n"
            "2,formation_2,info_2,5,1,1,500,100,icon_formation_wedge,1.1#2.1#1.2#2.2\n"
            "3,formation_3,info_3,10,1,1,200,50,icon_formation_wall,1.4#3.3#5.2#7.1\n"
            "4,formation_4,info_4,3,2,1,-300,-20,icon_formation_hunt,2.1#4.1#6.1#8.1\n"
            "5,formation_5,info_5,20,1,1,100,10,icon_formation_line,1.1#1.2#1.3#1.4\n"
            "6,formation_6,info_6,1,1,1,100,10,icon_formation_line,8.1#8.2#8.3#8.4\n");
        // Level 5 is the last row, which is why a formation at level 5 shows MAX instead of a next
        // value.
        tables.Set<Table_Formation_exp>("level,formation_exp_maximum,formation_point\n"
                                        "1,500,1\n2,1000,2\n3,1500,3\n4,2000,4\n5,0,5\n");
        // The base constructor loaded its own versions of these tables, so the replacements need a
        // load of their own.
        tables.Load();
        // Joins formations 1 and 2 from the base fixture. Formations 5 and 6 stay unowned: 5 needs
        // level 20 while the player has level 10, and 6 is within reach at level 1 but still not
        // owned.
        builder.Formation(3, 5).Formation(4, 1);
        GameDefine::Instance().ServerSetting.formation_exp_cash = 70;
        // A second recorder beside the fixture's. Open clears only the fixture's one, so whatever
        // this one caught during opening stays until a test clears it.
        extra = Record({M::Call_Popup_ShowDialog_Charge, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush,
                        M::Call_Popup_ShowToast, M::Call_ContentNotice_Update, M::Event_Team_SelectionFormation});
    }
    // The price and the new-formation marks live outside the fixture, in a singleton and in static
    // storage, so they would carry over into the next test if they were not put back.
    ~TeamFormationTest() override
    {
        GameDefine::Instance().ServerSetting.formation_exp_cash = 0;
        SaveManager::SetString(SaveManager::Key::NewFormations, "");
    }

    // The path is relative to the editor's root object. Null means that either the object or the
    // component on it was not found.
    template <class T> T* Widget(const char* path) const
    {
        engine::GameObject* o = editor->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    UITeamFormationSettingTap* Panel() const
    {
        return Widget<UITeamFormationSettingTap>("Tap/TapWindow_Formation/FormationSettingTap");
    }
    UITeam_Button_FormationUpgrade* Upgrade() const
    {
        return Widget<UITeam_Button_FormationUpgrade>("Tap/TapWindow_Formation/Button_FormationUpgrade");
    }
    // Searches the editor's own list, which holds unowned formations too, so a test can also
    // choose formation 5.
    std::shared_ptr<FormationInfo> Formation(int32_t id) const
    {
        for (const auto& f : *Window()->FormationInfoList())
            if (f->ID() == id)
                return f;
        return nullptr;
    }
    // Posts the selection event directly and so bypasses the list item's click checks. This lets a
    // test select a formation that a click would refuse. The event also counts in `extra`, which
    // listens for it.
    void Choose(int32_t id) { Send(M::Event_Team_SelectionFormation, engine::Payload(Formation(id))); }
    // Clearing `extra` last makes the counts in the tests start from zero with the tab already
    // open.
    void OpenFormationTab()
    {
        Open();
        Send(M::Event_Team_SelectionTap, UITeamTap::Tap::FormationSetting);
        extra->Clear();
    }
    /// The formation items in list order.
    std::vector<UITeamFormationListSlot*> Items() const
    {
        std::vector<UITeamFormationListSlot*> items;
        auto* list = Widget<UITeamFormationList>("Tap/TapWindow_Formation/FormationList");
        // The pool may hold entries of another type or without a formation; these are skipped.
        // Pool order is not taken as list order, hence the sort by index below.
        for (const auto& ref : list->Pool())
            if (auto* item = dynamic_cast<UITeamFormationListSlot*>(ref.Get()); item && item->Formation())
                items.push_back(item);
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return items;
    }
    // Looks the item up afresh at each call, so tests call it again after an event instead of
    // holding on to a pointer while the list redraws.
    UITeamFormationListSlot* Item(int32_t id) const
    {
        for (auto* item : Items())
            if (item->Formation()->ID() == id)
                return item;
        return nullptr;
    }
    // Plays the server's answer for the current team's formation. The packet is given only the
    // formation id, so a test that wants a new level must set it on the player's model before
    // calling this.
    void Reply()
    {
        auto packet = std::make_shared<Network::Packet_FormationExpUpgrade>(Team().Formation->ID());
        // The payload is made from the base packet pointer, the same type by which Saves reads
        // packets back.
        Send(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
    }
    // Narrows the recorded packet requests to level-ups, so other requests do not disturb the
    // counts. It covers everything since the fixture's recorder was last cleared.
    std::vector<std::shared_ptr<Network::Packet_Base>> LevelUps() const
    {
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& p : Saves())
            if (p->PacketID == Network::PacketID::FormationExpUpgrade)
                out.push_back(p);
        return out;
    }

    BusRecorder* extra = nullptr;
};

// Team 0 starts with heroines 1, 2 and 3, which gives the partly filled state first; the fourth is
// placed halfway through to reach the full one.
TEST_F(TeamFormationTest, TheEffectPanelShowsTheStatNowAndNextOnlyForAFullTeam)
{
    OpenFormationTab();
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Choose(2);
    // Three heroines: one check per heroine and no values.
    EXPECT_TRUE(Shown(panel->NotFull));
    EXPECT_FALSE(Shown(panel->Full));
    EXPECT_EQ(TextOf(panel->NotFull_SlotValue), "3/4");
    auto* checks = panel->NotFull_SlotCheck.Get();
    ASSERT_EQ(checks->ChildCount(), 4u);
    // Checks fill from the left: children 0 to 2 are active for three heroines and child 3 is not.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(checks->GetChild(k)->ActiveSelf(), k < 3) << k;
    EXPECT_EQ(TextOf(panel->FormationLevel), "Lv3");

    struct Case
    {
        int32_t formation;
        const char* current;
        const char* currentValue;
        const char* nextLevel;
        const char* nextValue;
        // False at the top level, where the arrow and the next-stat object are both hidden while
        // the value label still reads MAX.
        bool arrow;
    };
    // Formation 3 at level 5 gives 200 + 4 × 50 = 400, so 4.00% with nothing after it. Formation 4
    // at level 1 gives -300, and level 2 gives -300 - 20 = -320, so -3.20%; its apply type 2 names
    // the enemies instead of the allies.
    const Case cases[] = {
        {2, "Allies Attack +7.00%", "7.00%", "4", "8.00%", true},
        {3, "Allies Attack +4.00%", "4.00%", "", "MAX", false},
        {4, "Enemies Attack -3.00%", "-3.00%", "2", "-3.20%", true},
    };
    // Slots count from 0, so this fills the fourth and last place. It must come before the loop,
    // because the values appear only for a full team.
    Place(4, 3);
    for (const Case& c : cases)
    {
        Choose(c.formation);
        SCOPED_TRACE(c.formation);
        EXPECT_TRUE(Shown(panel->Full));
        EXPECT_FALSE(Shown(panel->NotFull));
        EXPECT_EQ(TextOf(panel->CurrentStatValue), c.current);
        EXPECT_EQ(TextOf(panel->Full_CurrentStatValue), c.currentValue);
        EXPECT_EQ(TextOf(panel->Full_NextStatLevel), c.nextLevel);
        EXPECT_EQ(TextOf(panel->Full_NextStatValue), c.nextValue);
        EXPECT_EQ(Shown(panel->Arrow), c.arrow);
        EXPECT_EQ(Shown(panel->NextStat), c.arrow);
        EXPECT_EQ(TextOf(panel->Full_CurrentStatNameValue), "Attack");
    }
}

TEST_F(TeamFormationTest, TheListPutsFormationsOfOtherSubTeamsLastAndTheyCannotBePicked)
{
    // Both arena teams go into the builder before Open builds the player from it. The first uses
    // formation 2 and the second formation 1.
    builder.GroupArenaTeam(0, 2, {4, 0, 0, 0}).GroupArenaTeam(0, 1, {1, 0, 0, 0});
    Open(UIStateInfoManager::Key::TeamUI_PvP3vs3_Data);
    Send(M::Event_Team_SelectionTap, UITeamTap::Tap::FormationSetting);
    extra->Clear();
    // Sub-team 1 (position 0) is edited: sub-team 2 uses formation 1.
    const auto items = Items();
    ASSERT_EQ(items.size(), 6u);
    std::vector<int32_t> order;
    for (auto* item : items)
        order.push_back(item->Formation()->ID());
    // Open levels run 1, 3, 5, 10, 20 for formations 6, 4, 2, 3, 5. Formation 1 has open level 0
    // and would lead the list, but its use by the other sub-team moves it to the end. Formation 2,
    // used by the edited sub-team itself, keeps its normal place.
    EXPECT_EQ(order, (std::vector<int32_t>{6, 4, 2, 3, 5, 1})) << "free by open level, then the used one";
    EXPECT_EQ((*Window()->FormationInfoList())[0]->ID(), 6) << "the editor's own list takes the order";
    auto* used = Item(1);
    EXPECT_TRUE(Shown(used->PvP3vs3));
    EXPECT_EQ(TextOf(used->PvP3vs3Number), "Team 2");
    used->OnClick();
    RunFrames(2);
    // The click stops before any selection event is sent, so the edited team keeps formation 2.
    EXPECT_EQ(extra->Count(M::Event_Team_SelectionFormation), 0u);
    EXPECT_EQ(Team().Formation->ID(), 2);
}

TEST_F(TeamFormationTest, ClicksOnLockedNewAndOwnedFormations)
{
    // Marks are ids joined by "#"; here there is a single one. It is stored before the tab opens
    // so that the items show it from the start.
    SaveManager::SetString(SaveManager::Key::NewFormations, "4");
    OpenFormationTab();
    EXPECT_TRUE(Shown(Item(4)->New));
    EXPECT_FALSE(Shown(Item(2)->New));
    EXPECT_TRUE(Shown(Item(5)->Lock));

    // Locked: a toast with its open level, nothing else.
    Item(5)->OnClick();
    RunFrames(2);
    ASSERT_EQ(extra->Count(M::Call_Popup_ShowToast), 1u);
    EXPECT_EQ(*extra->Messages().back().data.As<std::string>(), "Opens at level 20");
    // The player's level 10 is below the required 20, so the team stays on formation 1.
    EXPECT_EQ(Team().Formation->ID(), 1);
    EXPECT_EQ(extra->Count(M::Event_Team_SelectionFormation), 0u);

    // The only new one: its id goes, the notices refresh once, and it is picked.
    RunFrames(20, 0.05); // past the button's repeat guard
    Item(4)->OnClick();
    RunFrames(3);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::NewFormations), "");
    EXPECT_FALSE(Shown(Item(4)->New));
    EXPECT_EQ(extra->Count(M::Call_ContentNotice_Update), 1u);
    EXPECT_EQ(Team().Formation->ID(), 4);
    EXPECT_TRUE(Shown(Item(4)->Selection));
    EXPECT_TRUE(Shown(Item(4)->Equip));
    EXPECT_FALSE(Shown(Item(1)->Selection));

    // Back to the team tab with new marks left: emptied, one refresh.
    SaveManager::SetString(SaveManager::Key::NewFormations, "2#3");
    // Drops the refresh counted for the click above, so the final count of one belongs to the tab
    // change alone.
    extra->Clear();
    Send(M::Event_Team_SelectionTap, UITeamTap::Tap::TeamSetting);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::NewFormations), "");
    EXPECT_EQ(extra->Count(M::Call_ContentNotice_Update), 1u);
}

TEST_F(TeamFormationTest, NextAndPreviousStepOverFormationsNotOwned)
{
    OpenFormationTab();
    // List order: 1 (0), 6 (1), 4 (3), 2 (5), 3 (10), 5 (20); owned 1, 2, 3, 4.
    Send(M::Event_TeamFormation_Click_Next);
    // Next from formation 1 meets 6 first. Its open level 1 is reached but it is not owned, so the
    // step goes on to 4; ownership decides here, not level.
    EXPECT_EQ(Team().Formation->ID(), 4);
    Send(M::Event_TeamFormation_Click_Prev);
    EXPECT_EQ(Team().Formation->ID(), 1);
    Send(M::Event_TeamFormation_Click_Prev);
    // Going back from the first entry wraps to the end of the list, meets 5, and moves on to 3.
    EXPECT_EQ(Team().Formation->ID(), 3) << "wraps past formation 5, not owned";
}

TEST_F(TeamFormationTest, LevelUpAsksFirstAndTradesWhenDiamondsAreShort)
{
    struct Case
    {
        const char* name;
        bool yes;
        int32_t diamonds;
        // Counts the level-up requests sent right after the answer, before any exchange is
        // completed.
        size_t requestsAtOnce;
        bool trade;
    };
    // The amounts sit on both sides of the price: 70 is exactly enough and sends the request,
    // while 69 is one short and leads to the exchange.
    const Case cases[] = {
        {"no", false, 500, 0, false},
        {"yes with enough diamonds", true, 70, 1, false},
        {"yes with too few diamonds", true, 69, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each pass starts from a new builder, otherwise heroines and teams would pile up from
        // pass to pass. The team is full and uses formation 2 at level 3, so a level-up is still
        // possible.
        builder = model_testing::PlayerBuilder();
        builder.Level(10).Formation(1).Formation(2, 3).Formation(3, 5);
        for (int id = 1; id <= 4; ++id)
            builder.Hero({id, 10 + id});
        builder.Team(2, {1, 2, 3, 4}, 1);
        // The first pass has no editor yet. Later ones remove the old editor and run frames before
        // opening another, so that two editors do not answer the same messages.
        if (editor)
            engine::GameObject::Destroy(editor);
        RunFrames(2);
        OpenFormationTab();
        recorder->Clear();
        // Set on the built player and not on the builder, since Open has already made the player
        // by this point.
        player->SetDiamond(c.diamonds);
        auto* button = Upgrade();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(Shown(button->Normal));
        EXPECT_EQ(TextOf(button->Cost), "70");
        button->OnClick();
        ASSERT_EQ(extra->Count(M::Call_Popup_ShowDialog_Charge), 1u);
        auto charge = extra->Messages().back().data.As<Msg_Popup_Charge>();
        EXPECT_EQ(charge->CurrencyID, 1);
        EXPECT_EQ(charge->Cost, 70);
        // Stands in for the player's answer in the dialog; no real dialog is needed, because the
        // message carries the callback.
        charge->CallBack(c.yes, 0);
        RunFrames(2);
        EXPECT_EQ(LevelUps().size(), c.requestsAtOnce);
        EXPECT_EQ(extra->Count(M::Call_UI_Push_Popup), c.trade ? 1u : 0u);
        if (c.trade)
        {
            std::shared_ptr<Msg_CurrencyTradeInfo> info;
            for (const auto& m : extra->Messages())
                if (auto delivery = m.data.As<Msg_DeliveryData>())
                    info = delivery->SendMessageData.As<Msg_CurrencyTradeInfo>();
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->TradeType, 2);
            // The exchange is asked for the whole price of 70, not for the single diamond that is
            // missing.
            EXPECT_EQ(info->Count, 70);
            // Completing the exchange by hand is what releases the request; until then the count
            // of level-ups stays at 0.
            info->TradeComplete();
            RunFrames(2);
            EXPECT_EQ(LevelUps().size(), 1u) << "the request follows the exchange";
        }
        // The "no" pass sends nothing, so there is no path to check. In the others the path
        // carries the id of the team's formation, 2.
        if (!LevelUps().empty())
            EXPECT_EQ(LevelUps()[0]->WebPath, "/formations/2/exp");
        extra->Clear();
    }
}

TEST_F(TeamFormationTest, ALevelUpReplyRedrawsAndShowsTheEffectForOneRealSecond)
{
    builder = model_testing::PlayerBuilder();
    // Formation 2 starts one level below the top, so a single reply is enough to move the button
    // from its normal look to the maximum one.
    builder.Level(10).Formation(1).Formation(2, 4).Formation(3, 5);
    for (int id = 1; id <= 4; ++id)
        builder.Hero({id, 10 + id});
    builder.Team(2, {1, 2, 3, 4}, 1);
    OpenFormationTab();
    auto* button = Upgrade();
    EXPECT_TRUE(Shown(button->Normal));
    // The reply raised formation 2 to the top level 5 in the player model.
    player->GetFormationByID(2)->SetLevel(5);
    Reply();
    EXPECT_TRUE(Shown(button->ExpFx));
    EXPECT_TRUE(Shown(button->MaxLevel));
    EXPECT_FALSE(Shown(button->Normal));
    EXPECT_EQ(TextOf(Panel()->Full_NextStatValue), "MAX");
    EXPECT_EQ(TextOf(Item(2)->Level), "Lv.5");
    RunFrames(12, 0.05); // 0.6 s: a second reply does not restart the effect
    Reply();
    // By now about 1.1 s have passed since the first reply but only about 0.5 s since the second.
    // An effect restarted by the second reply would still be showing.
    RunFrames(10, 0.05);
    EXPECT_FALSE(Shown(button->ExpFx));

    // Not owned: the max look, and a click asks nothing.
    Choose(5);
    EXPECT_TRUE(Shown(button->MaxLevel));
    extra->Clear();
    RunFrames(10, 0.05);
    button->OnClick();
    EXPECT_EQ(extra->Count(M::Call_Popup_ShowDialog_Charge), 0u);
}

TEST_F(TeamFormationTest, TheDetailButtonOpensTheFormationPopupWithTheTeam)
{
    OpenFormationTab();
    auto* detail = Widget<UITeam_Button_FormationDetail>("Tap/TapWindow_Formation/Button_FormationDetail");
    ASSERT_NE(detail, nullptr);
    detail->OnClick();
    RunFrames(2);
    ASSERT_EQ(extra->Count(M::Call_UI_Push_Popup), 1u);
    std::shared_ptr<Msg_DeliveryData> delivery;
    for (const auto& m : extra->Messages())
        if (auto d = m.data.As<Msg_DeliveryData>())
            delivery = d;
    ASSERT_NE(delivery, nullptr);
    EXPECT_EQ(delivery->SendMessageID, M::Event_TeamFormation_TeamInfo);
    // Compares pointers: the popup is handed the very team object the editor is working on, not a
    // copy.
    EXPECT_EQ(delivery->SendMessageData.As<UITeamWindowRecords::TeamInfo>(), Window()->CurrentTeamInfo());

    engine::GameObject* popup = engine::Templates::Instantiate("UI/UITeam_Formation", canvasObject);
    ASSERT_NE(popup, nullptr);
    // Delivers by hand the message that the push request carries, now that the popup exists to
    // receive it.
    Send(delivery->SendMessageID, delivery->SendMessageData);
    auto* formation = popup->GetComponent<UITeam_Formation>();
    size_t shown = 0;
    for (const auto& cell : formation->Cells)
        shown += Shown(cell) ? 1 : 0;
    // Four cells show although the team has three heroines, so the cells follow the formation's
    // places and not the number of members.
    EXPECT_EQ(shown, 4u);
    EXPECT_TRUE(Shown(formation->Cells[0])) << "formation 1 stands on column 1, row 1";
}

TEST_F(TeamFormationTest, ABoardSlotShowsItsHeroineAndHandsTheLeadOver)
{
    Open();
    // Neither recorder listens for the leader change by default, so it is added here before the
    // first click.
    extra->Listen(M::Event_Team_ChangedLeader);
    engine::GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UITeamEditorFormationSlot", canvasObject);
    ASSERT_NE(o, nullptr);
    RunFrames(1);
    auto* board = o->GetComponent<UITeamEditorFormationSlot>();
    EXPECT_FALSE(Shown(board->InfoBar));
    const auto& slots = Team().SlotList;
    board->Set(1, slots[1], 120, 40, 0, -30, false);
    EXPECT_EQ(o->Transform().LocalPosition().x, 120.0f) << "placed at once without the walk";
    EXPECT_TRUE(Shown(board->InfoBar));
    EXPECT_FALSE(Shown(board->LeaderMark)) << "heroine 2 does not lead";
    // The builder gives each heroine level 10 + id, so heroine 2 has level 12.
    EXPECT_EQ(TextOf(board->Level), "Lv 12");
    board->OnClickLeaderChange();
    RunFrames(2);
    ASSERT_EQ(extra->Count(M::Event_Team_ChangedLeader), 1u);
    // The editor has handled the message as well, so the team's own leader has moved from 1 to 2.
    EXPECT_EQ(Team().LeaderID(), 2);
    // The leader's slot hands nothing over.
    board->SetCharacterInfo(slots[1]);
    EXPECT_TRUE(Shown(board->LeaderMark));
    board->OnClickLeaderChange();
    RunFrames(2);
    EXPECT_EQ(extra->Count(M::Event_Team_ChangedLeader), 1u);
    // A walk of more than ten units takes its time.
    board->Set(1, slots[1], 400, 40, 0, -30, true);
    // The target is 280 units from the current 120, far beyond the ten-unit limit, so the slot is
    // still on its way right after the call. The 30 frames of 0.05 s that follow give it 1.5 s to
    // arrive exactly.
    EXPECT_LT(o->Transform().LocalPosition().x, 400.0f);
    RunFrames(30, 0.05);
    EXPECT_EQ(o->Transform().LocalPosition().x, 400.0f);
}

} // namespace team_formation_tab_test
