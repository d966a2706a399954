/*
 * Tests the heroine album and the heroine detail window by opening each one, sending the messages
 * and clicks that a player or a server reply would cause, and then reading both the widgets and
 * the messages that went out. The two fixtures share CollectionTest, from which Open, Send,
 * RunFrames, the player and the recorder come; one opens the album, the other the detail. The
 * expected values rest on eight heroines with ids 1 to 8, which the tests address by id. Effects
 * that come some frames later are checked after RunFrames. The recorder keeps counting until
 * Clear, so a test clears it where a count must belong to one step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroRecruit.h"
#include "tables/Table_Character.h"
#include "team/CollectionFixture.h"
#include "team/UICollection.h"
#include "team/UICollection_Window_Tab.h"
#include "team/UICollection_CharacterInfo.h"
#include "team/UICollection_CharacterInfoTap.h"
#include "team/UICollection_CharacterInfo_TapWindow01.h"
#include "team/UICollection_CharacterInfo_TapWindow02.h"
#include "team/UICollection_CharacterInfo_SkillListItem.h"
#include "team/UICollection_CharacterInfo_Button_CustomGacha.h"
#include "team/UICollection_CharacterInfo_Button_Skin.h"
#include "team/UICollection_CharacterInfo_Button_Voice.h"
#include "team/UICollection_ListTavrin.h"
#include "team/UICollection_SlotTavrin.h"
#include "ui/UICommonGachaCharacterProduction.h"

namespace
{

using collection_testing::CollectionTest;

// Fixture for the album. Its helpers search the window again on each call, so they can be used
// after a sort or a filter has changed what is listed.
class CollectionAlbumTest : public CollectionTest
{
protected:
    void SetUp() override { album = Open("UICollection"); }

    UICollection_ListTavrin* List() const { return album->GetComponentInChildren<UICollection_ListTavrin>(); }
    // Returns the ids in the order the list holds them, so one comparison checks both which
    // heroines are shown and how they are sorted.
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> ids;
        for (const auto& info : List()->List())
            ids.push_back(info->ValTable->id);
        return ids;
    }
    // Finds a slot by the heroine it holds, not by its place on screen. Slots without data are
    // skipped, and null comes back when no slot holds the id.
    UICollection_SlotTavrin* SlotOf(int32_t id) const
    {
        for (auto* slot : album->GetComponentsInChildren<UICollection_SlotTavrin>())
            if (slot->Data() && slot->Data()->ValTable->id == id)
                return slot;
        return nullptr;
    }
    // A reference that was never set counts as hidden, so an expectation of false does not prove
    // that the object exists.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
    std::string Count() const { return List()->TMP_Count->GetText(); }

    engine::GameObject* album = nullptr;
};

TEST_F(CollectionAlbumTest, SlotsShowPiecesRecruitAndRewardStateOfEachHeroine)
{
    struct Case
    {
        int32_t id;
        const char* name;
        const char* pieces;
        float bar;
        bool recruit, cover, reward, mark;
    };
    // The recruit button turns on at 40 pieces and not before: 39/40 leaves it off with the bar at
    // 39 / 40 = 0.975. Above the need the text keeps the real number while the bar stops at full,
    // as 55/40 shows. The cover lies over the heroines not owned, and the reward and its mark
    // never show together.
    const Case cases[] = {
        {3, "Hero3", "39/40", 0.975f, false, true, false, false},
        {5, "Hero5", "40/40", 1.0f, true, true, false, false},
        {6, "Hero6", "55/40", 1.0f, true, true, false, false},
        {7, "Hero7", "0/40", 0.0f, false, true, false, false}, // no model: her table name and the cover
        {1, "Hero1", "0/40", 0.0f, false, false, true, false},  // awakening 5, reward open
        {2, "Hero2", "0/40", 0.0f, false, false, false, true},  // reward taken
    };
    // The trace names the heroine in a failure message, since all cases share the same
    // expectations.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        UICollection_SlotTavrin* slot = SlotOf(c.id);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->TMP_Name->GetText(), c.name);
        EXPECT_EQ(slot->TMP_PieceCount->GetText(), c.pieces);
        EXPECT_FLOAT_EQ(slot->ProgressValue(), c.bar);
        EXPECT_EQ(Shown(slot->GetTavrin), c.recruit);
        EXPECT_EQ(Shown(slot->Enable), c.cover);
        EXPECT_EQ(Shown(slot->Reward), c.reward);
        EXPECT_EQ(Shown(slot->Mark), c.mark);
    }
    EXPECT_TRUE(Shown(SlotOf(1)->New));
    EXPECT_TRUE(SlotOf(2)->TMP_Avatar->GameObject().ActiveSelf());
    EXPECT_EQ(SlotOf(2)->TMP_Avatar->GetText(), "2");
}

// The sort must be stable in both directions, and the filter must keep the direction chosen before
// it.
TEST_F(CollectionAlbumTest, SortsByGradeOnlyKeepingTableOrderAndCountsCheckedFactions)
{
    // Grades 5, 5, 4, 4, 3, 3, 3, 2: equal grades in table order.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 7, 4, 8, 1, 3, 6, 5}));
    // The first number counts owned heroines, the second those that pass the faction filter.
    EXPECT_EQ(Count(), "3/8");
    // False turns the grade order round to lowest first. This is not the old list reversed: grade
    // 3 still reads 1, 3, 6 and grade 5 still 2, 7, because equal grades keep table order.
    Send(MessageID::Event_Collection_Sort, false);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{5, 1, 3, 6, 4, 8, 2, 7}));

    Send(MessageID::Event_Story_OnClick_UnionSort, Type_Affiliation::Rosemary); // 1 and 7 out
    EXPECT_EQ(Ids(), (std::vector<int32_t>{5, 3, 6, 4, 8, 2}));
    // Two heroines left the list but the first number fell only from 3 to 2, because 1 is owned
    // and 7 is not.
    EXPECT_EQ(Count(), "2/6");
    ASSERT_EQ(recorder->Count(MessageID::Call_Story_SetSort), 1u);
    // With the faction unchecked above, these five leave no heroine's faction checked. The list
    // must then be empty and the count 0/0.
    for (int type = 2; type <= 6; ++type)
        Send(MessageID::Event_Story_OnClick_UnionSort, static_cast<Type_Affiliation>(type));
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(Count(), "0/0");
}

// Stepping follows the list as the player sees it, so the filter is set first and the expected
// neighbours come from the filtered order, not from the ids.
TEST_F(CollectionAlbumTest, NextAndPreviousWrapInTheCurrentChoiceAndOrder)
{
    Send(MessageID::Event_Story_OnClick_UnionSort, Type_Affiliation::Volkslock); // 2 and 8 out
    // Shown order: 7, 4, 1, 3, 6, 5.
    struct Case
    {
        MessageID step;
        int32_t from, to;
    };
    // The first two cases wrap round the ends, from the last heroine 5 to the first, 7, and back.
    // Heroine 2 has been filtered out and so has no neighbours: next then starts at the front of
    // the list and previous at its end.
    const Case cases[] = {
        {MessageID::Event_CollectionCharacterInfo_NextCharacter, 5, 7},
        {MessageID::Event_CollectionCharacterInfo_PrevCharacter, 7, 5},
        {MessageID::Event_CollectionCharacterInfo_NextCharacter, 4, 1},
        {MessageID::Event_CollectionCharacterInfo_NextCharacter, 2, 7}, // not shown: the first
        {MessageID::Event_CollectionCharacterInfo_PrevCharacter, 2, 5}, // not shown: the last
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.from);
        // Each case must see just its own answer, as the size check below expects a single
        // message.
        recorder->Clear();
        // The heroine sent is a new object built from her table row, so the list has to find its
        // place by id and not by comparing pointers.
        auto shown = std::make_shared<Data_Character_Valkyrie>(Table_Manager::Instance().GetData<Table_Character>(c.from));
        Send(c.step, engine::Payload(shown));
        const auto set = SentObjects<Data_Character_Valkyrie>(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
        ASSERT_EQ(set.size(), 1u);
        EXPECT_EQ(set[0]->ID(), c.to);
    }
    // Heroine 7 has no model: the detail gets a not-yet-owned one built from her row.
    EXPECT_FALSE(UICollection_ListTavrin::Step(List()->List(), 5, 1)->ValData);
}

// Covers three replies: an unknown heroine, a new one and one already owned. Only the last may end
// in a reward dialog.
TEST_F(CollectionAlbumTest, RecruitRepliesPlayTheRevealAndAnOwnedHeroineEndsWithOneAvatar)
{
    // Builds a recruit packet as if the server had answered, with the hero's id in the JSON body.
    auto reply = [](int32_t id)
    {
        auto packet = std::make_shared<Network::Packet_HeroRecruit>(id);
        EXPECT_TRUE(packet->SetResponseJsonText(R"({"hero":{"hero_id":)" + std::to_string(id) + "}}"));
        // The cast to the base class gives the payload the type under which packets travel in
        // these messages, whatever packet it is.
        return engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet));
    };
    auto* production = List()->Production.Get();
    ASSERT_NE(production, nullptr);

    Send(MessageID::Response_Net_Packet, reply(99)); // no row: nothing
    EXPECT_FALSE(production->GameObject().ActiveSelf());

    // The reveal runs until the player taps through it.
    const auto tapThrough = [this, production]
    {
        // At most six taps, each after 130 frames, and none once the reveal has closed. The limit
        // keeps a reveal that never closes from hanging the test; the check after the call then
        // reports it.
        for (int i = 0; i < 6 && production->GameObject().ActiveSelf(); ++i)
        {
            RunFrames(130);
            production->OnClickSkip();
        }
        // Gives what follows the closing of the reveal time to happen before the caller looks at
        // the recorder.
        RunFrames(2);
    };
    Send(MessageID::Response_Net_Packet, reply(5)); // not owned before: no avatar in the model
    EXPECT_TRUE(production->GameObject().ActiveSelf());
    // The full-screen reveal lies over the album's tabs and back button: a tap on them lands
    // on the reveal.
    for (const char* button : {"Tab_Collection", "Tab_Picture", "Button_Back"})
    {
        engine::GameObject* o = album->FindInChildren(button);
        ASSERT_NE(o, nullptr) << button;
        // Casts at the centre of the button's screen rectangle. The hit has to be the reveal or
        // something inside it, which also proves that the button below cannot take the tap.
        const engine::GameObject* hit = engine::Input::Raycast(engine::ui::RectTransform::Of(*o).ScreenRect().Center());
        ASSERT_NE(hit, nullptr) << button;
        EXPECT_TRUE(hit == &production->GameObject() || hit->IsChildOf(&production->GameObject()))
            << button << " is drawn over the reveal: " << hit->Name();
    }
    tapThrough();
    EXPECT_FALSE(production->GameObject().ActiveSelf());
    // The recorder is not cleared in this test, so this zero also makes sure that the one dialog
    // found later belongs to heroine 2.
    EXPECT_EQ(recorder->Count(MessageID::Call_Popup_ShowDialog_Reward), 0u);

    Send(MessageID::Response_Net_Packet, reply(2)); // owned, avatars in the model
    tapThrough();
    const auto rewards = SentObjects<Msg_Popup_Reward>(MessageID::Call_Popup_ShowDialog_Reward);
    ASSERT_EQ(rewards.size(), 1u);
    ASSERT_EQ(rewards[0]->Rewards.size(), 1u);
    // An owned heroine who is recruited again is shown as one avatar, with her own id as the item
    // id.
    EXPECT_EQ(rewards[0]->Rewards[0].Currency, ID_Currency::ValkyrieAvatar);
    EXPECT_EQ(rewards[0]->Rewards[0].ItemID, 2);
    EXPECT_EQ(rewards[0]->Rewards[0].Count, 1);
}

// The dialog takes its entries from the reply's reward list, and falls back to the change in cash
// only when that list yields nothing.
TEST_F(CollectionAlbumTest, AwakeningRewardDialogListsWhatTheReplyGranted)
{
    struct Case
    {
        const char* reply;
        std::vector<Msg_Popup_Reward::Item> shown;
    };
    // The diamonds in hand were 100; diamonds that arrived meanwhile (the reply's cash of 180)
    // are not the reward.
    const Case cases[] = {
        {R"({"rewards":[{"type":1,"id":0,"amount":50}],"cash":180})", {{ID_Currency::Diamond, 0, 50}}},
        {R"({"rewards":[{"type":4,"id":7,"amount":3},{"type":1,"id":0,"amount":5}],"cash":190})",
         {{4, 7, 3}, {ID_Currency::Diamond, 0, 5}}},
        {R"({"rewards":[],"cash":200})", {{ID_Currency::Diamond, 0, 10}}}, // no list: the difference
        {R"({"cash":200})", {}},                                            // unchanged: no entries
    };
    // The cases build on one another and must stay in this order, because each reply's cash
    // becomes the amount in hand for the next: 100, 180, 190, 200. So the third shows 200 - 190 =
    // 10 diamonds and the fourth 200 - 200 = 0, hence no entry. In the first the gain would be 80,
    // but the listed 50 is what is shown.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reply);
        recorder->Clear();
        auto packet = std::make_shared<Network::Packet_HeroAwakeReward>(1);
        ASSERT_TRUE(packet->SetResponseJsonText(c.reply));
        Send(MessageID::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
        const auto rewards = SentObjects<Msg_Popup_Reward>(MessageID::Call_Popup_ShowDialog_Reward);
        // The dialog is sent even when it has nothing to list, as in the last case.
        ASSERT_EQ(rewards.size(), 1u);
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(rewards[0]->Rewards.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i)
        {
            EXPECT_EQ(rewards[0]->Rewards[i].Currency, c.shown[i].Currency);
            EXPECT_EQ(rewards[0]->Rewards[i].ItemID, c.shown[i].ItemID);
            EXPECT_EQ(rewards[0]->Rewards[i].Count, c.shown[i].Count);
        }
    }
}

// The heroines are chosen by state: 6 has pieces enough to be recruited, 1 has an open reward, and
// 7 has no model.
TEST_F(CollectionAlbumTest, SlotButtonsSendTheirRequestsAndTheInfoButtonPushesTheDetail)
{
    SlotOf(6)->OnClickGetTavrin();
    SlotOf(1)->OnClickReward();
    RunFrames(2);
    // Both requests go out under the same message, so they are told apart by packet id, in the
    // order of the clicks.
    const auto packets = SentObjects<Network::Packet_Base>(MessageID::Request_Net_Packet);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0]->PacketID, Network::PacketID::HeroRecruit);
    EXPECT_EQ(packets[1]->PacketID, Network::PacketID::HeroAwakeReward);

    SlotOf(7)->OnClickInfo();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(MessageID::Call_UI_Push), 0u); // waits for the curtain
    // The event is sent twice on purpose: the first one pushes the detail and the second must not
    // push it again.
    Send(MessageID::Event_ChangeAction_Showed);
    Send(MessageID::Event_ChangeAction_Showed);
    EXPECT_EQ(recorder->Count(MessageID::Call_UI_Push), 1u);
    const auto queued = SentObjects<Msg_DeliveryData>(MessageID::Call_UI_MessageAfterPush);
    ASSERT_EQ(queued.size(), 1u);
    // The heroine does not travel with the push itself but in a message queued to follow it. For 7
    // that is a model built from her row, which counts as not owned.
    const auto heroine = queued[0]->SendMessageData.As<Data_Character_Valkyrie>();
    ASSERT_TRUE(heroine);
    EXPECT_EQ(heroine->ID(), 7);
    EXPECT_FALSE(heroine->IsEnable());
}

TEST_F(CollectionAlbumTest, TheShownTabWearsItsSelectedLookAndTheOtherItsPlainOne)
{
    engine::GameObject* albumTab = album->Find("Tabs/Tab_Collection");
    engine::GameObject* bookTab = album->Find("Tabs/Tab_Picture");
    ASSERT_NE(albumTab, nullptr);
    ASSERT_NE(bookTab, nullptr);
    // Reads the four flags afresh on each call, in the order album selected, album plain, book
    // selected, book plain. Exactly one look per tab may be on.
    const auto looks = [&]
    {
        return std::vector<bool>{albumTab->Find("Selection")->ActiveSelf(), albumTab->Find("Unselection")->ActiveSelf(),
                                 bookTab->Find("Selection")->ActiveSelf(), bookTab->Find("Unselection")->ActiveSelf()};
    };
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false, true})); // opens on the album
    bookTab->GetComponent<UICollection_Window_Tab>()->OnClick();
    RunFrames(2);
    EXPECT_TRUE(album->Find("Window_Picture")->ActiveSelf());
    EXPECT_EQ(looks(), (std::vector<bool>{false, true, true, false}));
    albumTab->GetComponent<UICollection_Window_Tab>()->OnClick();
    RunFrames(2);
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false, true}));
}

// Fixture for the detail window. Opening it sets no heroine; each test does that through Show.
class CollectionDetailTest : public CollectionTest
{
protected:
    void SetUp() override { detail = Open("UICollection_CharacterInfo"); }
    // Sends the player's own model when there is one and otherwise a new one built from the table
    // row, so heroines who are not owned can be shown too.
    void Show(int32_t id)
    {
        auto model = player->GetValkyrie(id);
        if (!model)
            model = std::make_shared<Data_Character_Valkyrie>(Table_Manager::Instance().GetData<Table_Character>(id));
        Send(MessageID::Call_CollectionCharacterInfo_SetValkyrieData, engine::Payload(model));
    }
    UICollection_CharacterInfo* Window() const { return detail->GetComponent<UICollection_CharacterInfo>(); }
    template <class T> T* Find() const { return detail->GetComponentInChildren<T>(true); }

    engine::GameObject* detail = nullptr;
};

TEST_F(CollectionDetailTest, OpeningAHeroineMarkedNewClearsTheMarkOnce)
{
    // Drops whatever opening the window recorded, so that the counts below start from Show.
    recorder->Clear();
    Show(1);
    EXPECT_EQ(recorder->Count(MessageID::Call_ContentNotice_Update), 1u);
    EXPECT_FALSE(SaveManager::ContainsStringListItem(SaveManager::Key::NewValkyries, "1"));
    Show(1);
    Show(4);
    // Still one: the second Show(1) finds the mark gone and heroine 4 had none, so neither sends
    // another update.
    EXPECT_EQ(recorder->Count(MessageID::Call_ContentNotice_Update), 1u);
}

// The preview works on the window's own heroine, separate from the player's model, and is lost
// when another heroine is shown.
TEST_F(CollectionDetailTest, SkinPreviewTakesOnlyOwnedSkinsAndTheNextHeroineStartsAtHerDefault)
{
    // Of the two skins tried below only 21 is owned, so 22 must be refused.
    player->SetValkyrieSkinIDs({21});
    Show(2);
    auto choose = [this](int32_t skin)
    {
        auto choice = std::make_shared<UICharacterInfo_Button_SkinList_item::InfoSkinData>(2, skin);
        Send(MessageID::Event_CharacterInfo_Click_SkinChoice, engine::Payload(choice));
    };
    choose(22);
    // Comparing the whole vector checks that exactly one answer was sent and that it was a
    // refusal. The skin stays at 0, the default.
    EXPECT_EQ(SentValues<bool>(MessageID::Event_CharacterInfo_SkinSelected), std::vector<bool>{false});
    EXPECT_EQ(Window()->Current()->Skin, 0);
    choose(21);
    EXPECT_EQ(Window()->Current()->Skin, 21);
    EXPECT_EQ(player->GetValkyrie(2)->Skin, 0); // the player's model is never touched
    Show(4);
    EXPECT_EQ(Window()->Current()->Skin, 0);
    // A heroine without skins gets the toast instead of the popup.
    Find<UICollection_CharacterInfo_Button_Skin>()->OnClick();
    RunFrames(2);
    EXPECT_EQ(SentValues<std::string>(MessageID::Call_Popup_ShowToast), std::vector<std::string>{"No skins"});
}

// The button keeps its place between clicks, so the names are gathered click by click over one
// full round and one more.
TEST_F(CollectionDetailTest, VoiceButtonPlaysEveryNameInColumnOrderAndWraps)
{
    Show(1);
    auto* voice = Find<UICollection_CharacterInfo_Button_Voice>();
    // 17 columns: the hit column holds three names, every other column one (empty unless set).
    const auto voices = UICollection_CharacterInfo_Button_Voice::VoicesOf(1);
    // 16 columns with one entry each and the hit column with three make 19. Empty names keep their
    // entry, so positions do not shift with the data.
    ASSERT_EQ(voices.size(), 19u);
    EXPECT_EQ(voices[0].first, "hit_a");
    EXPECT_EQ(voices[2].first, "hit_c");
    std::vector<std::string> played;
    // Runs one click more than there are names, 20 for 19, so that the last one shows the return
    // to the first name.
    for (size_t i = 0; i <= voices.size(); ++i)
    {
        // Without this, the messages of earlier clicks would be collected again on each pass.
        recorder->Clear();
        voice->OnClick();
        RunFrames(30); // past the button's repeat guard
        // A name goes out under one of two messages. The prefix L: keeps the logo message apart,
        // so the check on entry 15 covers the kind as well as the name.
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Call_Audio_Voice_LastOne || m.id == MessageID::Call_Audio_Voice_Logo)
                played.push_back((m.id == MessageID::Call_Audio_Voice_Logo ? "L:" : "") + *m.data.As<std::string>());
    }
    // Every click must play exactly one entry, even where the name is empty.
    ASSERT_EQ(played.size(), voices.size() + 1);
    EXPECT_EQ(played[1], "hit_b");
    EXPECT_EQ(played[15], "L:logo"); // etc_logo: the 14th column, after two extra hit names
    EXPECT_EQ(played.back(), "hit_a");
    Show(8); // no voice row: nothing
    recorder->Clear();
    voice->OnClick();
    RunFrames(30);
    EXPECT_EQ(recorder->Count(MessageID::Call_Audio_Voice_LastOne), 0u);
}

// The tab does not exist until it is first asked for, and from then on the same one is used again.
TEST_F(CollectionDetailTest, SkillTabIsCreatedOneFrameAfterItsFirstShowWithNineItemsAtLevelSix)
{
    Show(2);
    const auto tabs = [this] { return detail->GetComponentsInChildren<UICollection_CharacterInfo_TapWindow02>(true); };
    EXPECT_TRUE(tabs().empty());
    // The frames are stepped by hand from here: after one there is still no tab, after two more
    // there is one.
    recorder->SendMessage(MessageID::Event_CollectionCharacterInfo_ChangedTap, UICollection_CharacterInfoTap::Tap::Skill);
    RunFrames(1);
    EXPECT_TRUE(tabs().empty());
    RunFrames(2);
    ASSERT_EQ(tabs().size(), 1u);
    const auto& items = tabs()[0]->Items();
    ASSERT_EQ(items.size(), 9u);
    // The order is fixed: passive and leader skill without a rank, the active skills as two runs
    // of ranks 1 to 3, and the awakening skill last, again with rank 0.
    const int32_t ranks[] = {0, 0, 1, 2, 3, 1, 2, 3, 0};
    const Type_Skill types[] = {Type_Skill::Passive, Type_Skill::Leader, Type_Skill::Active,
                                Type_Skill::Active,  Type_Skill::Active, Type_Skill::Active,
                                Type_Skill::Active,  Type_Skill::Active, Type_Skill::Awaken};
    for (size_t i = 0; i < 9; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(items[i]->SkillData);
        EXPECT_EQ(items[i]->Rank, ranks[i]);
        EXPECT_EQ(items[i]->SkillData->Type, types[i]);
        EXPECT_EQ(items[i]->SkillData->Level, 6);
    }
    EXPECT_TRUE(items[0]->Selection->ActiveSelf());
    // Leaving the tab and coming back must not create a second one.
    Send(MessageID::Event_CollectionCharacterInfo_ChangedTap, UICollection_CharacterInfoTap::Tap::Profile);
    Send(MessageID::Event_CollectionCharacterInfo_ChangedTap, UICollection_CharacterInfoTap::Tap::Skill);
    EXPECT_EQ(tabs().size(), 1u);
    EXPECT_EQ(detail->GetComponentsInChildren<UICollection_CharacterInfo_TapWindow01>(true).size(), 1u);
}

// The profile tab's texts stay inside its panel and clear of the ">" button that lies over the
// panel's right edge, and the whole story can be scrolled to: its content is as tall as the
// wrapped text and as wide as the view.
TEST_F(CollectionDetailTest, TheProfileStaysInItsPanelClearOfTheArrowAndTheWholeStoryScrolls)
{
    Show(1);
    // Lets the layout settle before any rectangle is read.
    RunFrames(2);
    const auto rectOf = [](engine::GameObject* o) { return engine::ui::RectTransform::Of(*o).ScreenRect(); };
    engine::GameObject* panel = detail->FindInChildren("TapPanel");
    engine::GameObject* next = detail->FindInChildren("Button_Right");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(next, nullptr);
    const engine::Rect panelRect = rectOf(panel);
    const engine::Rect arrow = rectOf(next);
    auto* tab = Find<UICollection_CharacterInfo_TapWindow01>();
    ASSERT_NE(tab, nullptr);
    // The story is left out, since it lies in a scroll view and may be taller than the panel; it
    // has its own checks below.
    for (auto* text : tab->GameObject().GetComponentsInChildren<engine::ui::Text>())
    {
        engine::GameObject& o = text->GameObject();
        SCOPED_TRACE(o.Name());
        const engine::Rect r = rectOf(&o);
        if (text != tab->Story.Get())
        {
            // The overlap equals the text's own rectangle only when the text lies wholly inside
            // the panel.
            EXPECT_EQ(engine::Intersect(r, panelRect), r) << "outside the panel";
            EXPECT_EQ(engine::Intersect(r, arrow).width, 0.0f) << "under the arrow";
        }
    }
    ASSERT_TRUE(tab->Story);
    ASSERT_TRUE(tab->StoryScroll);
    EXPECT_NE(tab->Story->GetText().find("In winter"), std::string::npos);
    const engine::Rect view = rectOf(&tab->StoryScroll->GameObject());
    const engine::Rect story = rectOf(&tab->Story->GameObject());
    EXPECT_EQ(engine::Intersect(view, panelRect), view);
    EXPECT_EQ(engine::Intersect(view, arrow).width, 0.0f);
    // No shared height with the scroll view means that the row lies clear of it, above or below.
    for (const auto& row : tab->ProfileTexts)
        EXPECT_EQ(engine::Intersect(rectOf(&row->GameObject()), view).height, 0.0f) << "a profile row under the story";
    EXPECT_GE(story.x, view.x);
    EXPECT_LE(story.x + story.width, view.x + view.width) << "the story runs past its view";
    // Makes sure the text is long enough for the next checks to mean something; a story of one
    // line would pass them without any scrolling.
    EXPECT_GT(tab->Story->PreferredHeight(), 24.0f) << "the story wraps onto several lines";
    EXPECT_GE(story.height, tab->Story->PreferredHeight()) << "the story's last lines cannot be reached";
    const engine::Rect content = rectOf(&tab->StoryScroll->Content()->GameObject());
    // The scroll range comes from the content, so it has to be at least as tall as the story or
    // the end could not be reached.
    EXPECT_GE(content.height, story.height);
    // The skill strip too stays clear of the arrow.
    Send(MessageID::Event_CollectionCharacterInfo_ChangedTap, UICollection_CharacterInfoTap::Tap::Skill);
    // The skill tab is created some frames after its first show, so the strip cannot be found at
    // once.
    RunFrames(2);
    engine::GameObject* skills = detail->FindInChildren("SkillScroll");
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(engine::Intersect(rectOf(skills), arrow).width, 0.0f);
}

// Picking and stepping exclude each other: either the arrows are shown or the pick button, never
// both.
TEST_F(CollectionDetailTest, PickModeShowsThePickButtonAndACountOfZeroHidesTheArrows)
{
    Show(1);
    auto* pick = Find<UICollection_CharacterInfo_Button_CustomGacha>();
    const auto steps = detail->GetComponentsInChildren<UICollection_CharacterInfo_Button_Step>(true);
    // Fixes the number of arrows, so that the loops below cannot pass by finding none.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_FALSE(pick->Window->ActiveSelf());
    for (auto* step : steps)
        EXPECT_TRUE(step->Window->ActiveSelf());
    // The mode is set before the heroine is shown, and the checks come after Show, so it must
    // survive the arrival of a heroine.
    Send(MessageID::Call_CollectionCharacterInfo_CustomGacha, int32_t{0});
    Show(4);
    EXPECT_TRUE(pick->Window->ActiveSelf());
    for (auto* step : steps)
        EXPECT_FALSE(step->Window->ActiveSelf());
}

} // namespace
