// The awakening and rebirth tabs: the awaken button's checks, the main material by faction,
// the content-unlock notice once per tooltip and user, the star sequence's input lock, the
// rebirth stat values and notice, and the rebirth button at the last rebirth.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "engine/Log.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineFixture.h"
#include "heroine/UICharacterInfo_Upgrade.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "heroine/UICharacterInfo_Upgrade_AwakenInfo.h"
#include "heroine/UICharacterInfo_Upgrade_Button_Awaken.h"
#include "heroine/UICharacterInfo_Upgrade_Button_Rebirth.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthInfo.h"
#include "net/Packet_HeroAwake.h"
#include "net/Packet_HeroRebirth.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Character_stat.h"

namespace
{

using M = MessageID;

// Gives each test small tables, a logged-in player and a recorder on the message bus. A test calls
// Prepare, then Own where amounts matter, then opens a tab, because the tab draws from the
// player's state at that time. A test that opens several tabs destroys the old one and runs a
// frame first, so that two tabs do not answer the same message.
class UpgradeTabTest : public heroine_testing::HeroineTest
{
protected:
    UpgradeTabTest()
    {
        UseTexts({{"KO", "hero_1\tAster\nhero_3\tCorra\n"
                         "ui_awaken_open_ability_1\tLeader skill\nui_awaken_open_ability_2\tEnchanting\n"
                         "ui_awaken_open_ability_3\tPassive\n"
                         "ui_rebirth_open_ability_1\tCritical +{0}\nui_rebirth_open_ability_2\tCritical +{0}\n"
                         "ui_rebirth_open_ability_3\tNothing\n"
                         "ui_attack\tAttack\nui_critical\tCritical Rate\n"}});
        // Heroines 1 (faction 1) and 3 (faction 3), both grade 3, of stat set 1.
        tables.Set<Table_Character>("id,grade,name,image_key,affiliation,stat_id\n"
                                    "1,3,hero_1,aster,1,1\n2,5,hero_1,brielle,7,1\n3,3,hero_3,corra,3,1\n");
        tables.Set<Table_Character_stat>("id,grade,attack,defence,magic_defence,hp,critical\n"
                                         "1,3,1234,200,300,5000,1000\n1,5,100,100,100,100,100\n");
        // Awakening 2 announces tooltip 7; awakening 3 (the last) none.
        tables.Set<Table_Advancement>("advancement_id,max_level,open_ability,tooltip_id\n"
                                      "0,30,0,0\n1,40,1,0\n2,50,2,7\n3,60,4,0\n");
        // Main materials by faction: 4, 5, 6, and nothing for faction 4 and later.
        tables.Set<Table_Advancement_cost>(
            "grade_id,advancement_id,need_main_item_id,need_main_item_count,need_item1,need_item2,need_item3,gold\n"
            "3,0,4#5#6,2,1,1,1,1000\n3,1,4#5#6,2,1,1,1,1000\n3,2,4#5#6,2,1,1,1,1000\n"
            "5,0,4#5#6,2,1,1,1,1000\n");
        // Grade 3: attack +5 % at rebirth 1 with a critical bonus of 300, +10 % at 2 with 200
        // more, nothing fixed at 3; no row of rebirth 0.
        tables.Set<Table_Breaking_limits>(
            "limit_step,rebirth_grade,char_grade,attack_up,defence_up,magic_defence_up,hp_up,critical_up,"
            "attribution,attribution_value\n"
            "1,1,3,500,0,0,0,0,5,300\n2,2,3,1000,0,0,0,0,5,200\n3,3,3,1000,0,0,0,0,0,0\n"
            "4,4,3,1000,0,0,0,0,0,0\n5,5,3,1000,0,0,0,0,0,0\n");
        tables.Set<Table_Voice>("id,ui_exceed\n1,voice_exceed_a\n");
        // Loading comes after the last Set, and the login after the loading, so the player meets
        // finished tables.
        tables.Load();
        player = LoggedIn();
        user->User = player;
        // These are the messages the tests count or read back; a test that looks at a further one
        // has to add its id here.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_LackGold, M::Call_UI_Push_Popup,
                           M::Call_UI_MessageAfterPush, M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock,
                           M::Call_Audio_Voice_LastOne, M::Event_CharacterInfo_Updage_Click_Awaken,
                           M::Event_CharacterInfo_Updage_Click_Rebirth});
    }

    /// Heroine `id` at `level` of at most 40, awakening `awake` and rebirth `rebirth`.
    void Prepare(int32_t id, int32_t level, int32_t awake, int32_t rebirth = 0, int32_t avatar = 0)
    {
        // Rebirth comes before awakening in this call, the reverse of the order in Prepare's own
        // parameters.
        auto hero = Hero(id, level, 40, 0, rebirth, awake);
        hero.avatar = avatar;
        Heroines({hero});
        user->User = player;
    }

    /// Materials 4, 5, 6 (main) and 20 to 22, and the gold.
    void Own(int32_t each, int32_t gold)
    {
        // Gives the six items the same count; a test that needs one to differ sets that item
        // afterwards.
        for (int32_t item : {4, 5, 6, 20, 21, 22})
            player->SetItem(item, each);
        player->SetGold(gold);
    }

    // Hands the tab over through the member, since ASSERT_NE can be used only in a function that
    // returns void.
    void Open(const char* templateName, int32_t id)
    {
        tab = engine::Templates::Instantiate(std::string("UI/SubUI/") + templateName, canvasObject);
        ASSERT_NE(tab, nullptr);
        // The user goes before the heroine, so that her message finds the owned amounts already in
        // place.
        recorder->SendMessageImmediate(M::Event_CharacterInfo_UserData, engine::Payload(player));
        recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, engine::Payload(Heroine(id)));
        RunFrames(2);
    }
    void OpenAwaken(int32_t id) { Open("UICharacterInfo_TapWindow05", id); }
    void OpenRebirth(int32_t id) { Open("UICharacterInfo_TapWindow06", id); }

    // Asks for visibility in the whole hierarchy, so an object inside a hidden group counts as not
    // shown even when it is active itself.
    bool Shown(const std::string& path) const { return tab->Find(path)->ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) const
    {
        // The path may name a holder object, as the text is searched for among its children too.
        return tab->Find(path)->GetComponentInChildren<engine::ui::Text>(true)->GetText();
    }
    template <class T> T* At(const std::string& path) const { return tab->Find(path)->GetComponent<T>(); }

    // Requests of different kinds share one message id, so the packet's dynamic type decides what
    // is counted.
    template <class P> int Requests() const
    {
        int count = 0;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet && std::dynamic_pointer_cast<P>(m.data.As<Network::Packet_Base>()))
                ++count;
        return count;
    }
    int Count(M id) const
    {
        int count = 0;
        for (const auto& m : recorder->Messages())
            count += m.id == id ? 1 : 0;
        return count;
    }
    // Popup names in the order they were pushed, repeats included, so a comparison with a list
    // also proves that nothing else opened.
    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_Push_Popup)
                out.push_back(*m.data.As<std::string>());
        return out;
    }

    // The tab opened last. After a Destroy it must not be used until Open sets it again.
    engine::GameObject* tab = nullptr;
    BusRecorder* recorder = nullptr;
};

// Awakening -------------------------------------------------------------------------------------

TEST_F(UpgradeTabTest, AwakenButtonSendsOnlyAtTheMaximumLevelWithEverythingOwned)
{
    struct Case
    {
        const char* name;
        int32_t level;
        int32_t each;
        int32_t gold;
        bool notice, disable;
        int requests, lackGold;
    };
    // Awakening 1 at grade 3 costs 2 of the main item, 1 of each of three others and 1000 gold.
    // Owning 2 of each therefore meets the need exactly, and owning 1 of each falls short on the
    // main item alone. Missing gold does not disable the button: the press opens the lack-of-gold
    // dialog in place of sending.
    const Case cases[] = {
        {"one level below the maximum", 39, 9, 9999, true, false, 0, 0},
        {"counts and gold equal to the needs", 40, 2, 1000, false, false, 1, 0},
        {"one material short", 40, 1, 1000, false, true, 0, 0},
        {"gold short", 40, 2, 999, false, false, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Prepare(1, c.level, 1);
        Own(c.each, c.gold);
        OpenAwaken(1);
        // Cleared after opening, so the counts below come from the press alone.
        recorder->Clear();
        EXPECT_EQ(Shown("Awaken/Button_Awaken/MaxLevelNotcie"), c.notice);
        EXPECT_EQ(Shown("Awaken/Button_Awaken/Normal"), !c.notice);
        EXPECT_EQ(Shown("Awaken/Button_Awaken/Disable"), c.disable);
        At<UICharacterInfo_Upgrade_Button_Awaken>("Awaken/Button_Awaken")->OnClick();
        RunFrames(2);
        EXPECT_EQ(Requests<Network::Packet_HeroAwake>(), c.requests);
        EXPECT_EQ(Count(M::Call_Popup_ShowDialog_LackGold), c.lackGold);
        engine::GameObject::Destroy(tab);
        RunFrames(1);
    }
}

TEST_F(UpgradeTabTest, MainMaterialIsTheFactionsEntryAndAMissingEntryIsAMissingCost)
{
    // Faction 3 takes item 6: only that one is owned 5 times.
    Prepare(3, 40, 1);
    Own(2, 5000);
    // Items 4 and 5 stay at 2, so picking the wrong entry would read "2/2" in place of "5/2".
    player->SetItem(6, 5);
    OpenAwaken(3);
    EXPECT_EQ(TextOf("Awaken/AwakenCost/Body/Materials/Material1/Count"), "5/2");
    EXPECT_EQ(TextOf("Awaken/AwakenCost/Body/Materials/Material2/Count"), "2/1");
    // The heroine stands at awakening 1, and the preview comes from row 2 of the table: maximum
    // level 50 and open ability 2, which is "Enchanting".
    EXPECT_EQ(TextOf("Awaken/AwakenCost/Body/NextLevel"), "Lv50");
    EXPECT_EQ(TextOf("Awaken/AwakenCost/Body/AwakenNotice"), "Enchanting");

    // Heroine 2 of faction 7 runs past the three entries: nothing drawn, no press, one error.
    engine::GameObject::Destroy(tab);
    RunFrames(1);
    int errors = 0;
    // The sink writes to a local variable, so it has to be removed before this test ends.
    const int sink = engine::Log::AddSink([&errors](engine::LogType type, std::string_view message, std::string_view) {
        if (type == engine::LogType::Error && message.find("no main material for faction 7") != std::string_view::npos)
            ++errors;
    });
    Prepare(2, 40, 0);
    // Plenty of everything, so the missing table entry is the one thing left that can stop the
    // press.
    Own(9, 99999);
    OpenAwaken(2);
    // Makes the tab look at the cost a second time; the error count must still be 1.
    recorder->SendMessageImmediate(M::Event_InfoUpdate_UserData, engine::Payload(player));
    RunFrames(1);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(TextOf("Awaken/AwakenCost/Body/Materials/Material1/Count"), "");
    EXPECT_EQ(TextOf("Awaken/AwakenCost/Body/NextLevel"), "");
    recorder->Clear();
    At<UICharacterInfo_Upgrade_Button_Awaken>("Awaken/Button_Awaken")->OnClick();
    RunFrames(2);
    // Neither the click event nor a packet may appear, which shows that the press stops before the
    // event is sent.
    EXPECT_EQ(Count(M::Event_CharacterInfo_Updage_Click_Awaken), 0);
    EXPECT_EQ(Requests<Network::Packet_HeroAwake>(), 0);
}

TEST_F(UpgradeTabTest, LastAwakeningShowsOnlyTheMaxGroup)
{
    // Awakening 3 is the last row of the table, so there is no next one to preview.
    Prepare(1, 40, 3);
    OpenAwaken(1);
    EXPECT_TRUE(Shown("MaxAwaken"));
    EXPECT_TRUE(Shown("MaxAwaken/CharacterSlot2"));
    EXPECT_FALSE(Shown("Awaken"));
}

TEST_F(UpgradeTabTest, ReplyOpensTheResultWithAVoiceAndItsCloseAnnouncesATooltipOncePerUser)
{
    // The heroine already stands at awakening 2, the row that carries tooltip 7, as she would once
    // the reply is in.
    Prepare(1, 40, 2);
    OpenAwaken(1);
    recorder->Clear();
    auto reply = std::make_shared<Network::Packet_HeroAwake>(1);
    recorder->SendMessageImmediate(M::Response_Net_Packet,
                                   engine::Payload(std::static_pointer_cast<Network::Packet_Base>(reply)));
    EXPECT_EQ(Pushed(), std::vector<std::string>{UICharacterInfo_Upgrade::ResultName});
    // The voice is looked for one frame after the reply, while the result screen is pushed at
    // once.
    RunFrames(1);
    EXPECT_EQ(Count(M::Call_Audio_Voice_LastOne), 1);

    // Clears the recorder first, so each call returns just the popups which that one close has
    // opened.
    const auto closeResult = [this] {
        recorder->Clear();
        recorder->SendMessageImmediate(M::Event_UI_Hidden, std::string(UICharacterInfo_Upgrade::ResultName));
        return Pushed();
    };
    EXPECT_EQ(closeResult(), std::vector<std::string>{"UIContentsUnlock"});
    // The message for the pushed popup follows the push itself, so it is the last one recorded.
    const auto delivered = recorder->Messages().back().data.As<Msg_DeliveryData>();
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->SendMessageID, M::Call_ContentUnlock_SetTooltip);
    EXPECT_TRUE(closeResult().empty()) << "the same user sees tooltip 7 once";
    // The seen mark depends on the saved user id, so changing the id is enough to bring the notice
    // back.
    SaveManager::SetString(SaveManager::Key::UserID, "u2");
    EXPECT_EQ(closeResult(), std::vector<std::string>{"UIContentsUnlock"}) << "another user sees it too";

    // Awakening 1 carries tooltip 0: nothing opens.
    engine::GameObject::Destroy(tab);
    RunFrames(1);
    Prepare(1, 40, 1);
    OpenAwaken(1);
    EXPECT_TRUE(closeResult().empty());
}

TEST_F(UpgradeTabTest, StarSequenceHoldsInputForOneFrameAndTwoRealSeconds)
{
    Prepare(1, 40, 2);
    engine::GameObject* screen = engine::Templates::Instantiate(std::string("UI/") + UICharacterInfo_Upgrade::ResultName,
                                                                canvasObject);
    ASSERT_NE(screen, nullptr);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo,
                                   engine::Payload(Heroine(1)));
    recorder->SendMessageImmediate(M::Event_UI_Showed, std::string(UICharacterInfo_Upgrade::ResultName));
    EXPECT_EQ(Count(M::Call_InputEvent_Lock), 1);
    RunFrames(2);
    auto* animator = screen->Find("Panel/Body/StarAnimator")->GetComponent<engine::skeleton::Animator>();
    // The clip carries the number of the awakening reached, here 2.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "star2");

    // Another unlock during the sequence (the back key's popup, a tap's screen) is answered.
    recorder->Clear();
    recorder->SendMessageImmediate(M::Call_InputEvent_Unlock);
    // The sequence answers a foreign unlock with a lock of its own, so input stays held until the
    // two seconds are over.
    EXPECT_EQ(Count(M::Call_InputEvent_Lock), 1);
    RunFrames(100); // about 1.7 s
    EXPECT_EQ(Count(M::Call_InputEvent_Unlock), 1) << "only the one sent by the test";
    // 130 frames have passed since the foreign unlock, about 2.2 s at the pace noted above, which
    // is past the two-second mark that 100 frames stay short of.
    RunFrames(30);
    EXPECT_EQ(Count(M::Call_InputEvent_Unlock), 2) << "the sequence's own unlock";
    // The same foreign unlock is sent again once the sequence is over; a lock in answer would
    // leave the player without input.
    recorder->Clear();
    recorder->SendMessageImmediate(M::Call_InputEvent_Unlock);
    EXPECT_EQ(Count(M::Call_InputEvent_Lock), 0) << "after the sequence input stays free";
    EXPECT_EQ(screen->Find("Panel/Body/ValkyrieName")->GetComponentInChildren<engine::ui::Text>(true)->GetText(), "Aster");
}

// Rebirth ---------------------------------------------------------------------------------------

TEST_F(UpgradeTabTest, RebirthStatValuesAddTheRaiseRoundedUpAndTheBonusesSoFar)
{
    // One heroine without a rebirth serves all cases, because the rebirth under test comes in
    // through the row passed along.
    Prepare(1, 40, 0);
    const auto heroine = Heroine(1);
    const auto row = [](int32_t rebirth) { return upgrade_tab::RebirthRowOf(3, rebirth); };
    EXPECT_EQ(row(0), nullptr);
    struct Case
    {
        const char* name;
        int32_t rebirth;
        Type_Attribution stat;
        int32_t value;
    };
    // A raise of 500 in the table means 5 %: 1234 x 500 / 10000 = 61.7, rounded up to 62. The
    // raise belongs to the one row, while fixed bonuses add up over the rows so far: 300 at
    // rebirth 1, 300 + 200 at rebirth 2, and still 500 at rebirth 3, whose own bonus is 0.
    const Case cases[] = {
        {"no row of rebirth 0: the base", 0, Type_Attribution::Attack, 1234},
        {"1234 raised by 5 % rounds 61.7 up to 62", 1, Type_Attribution::Attack, 1234 + 62},
        {"the first critical bonus", 1, Type_Attribution::Critical, 1000 + 300},
        {"bonuses of 300 and 200 add 500", 2, Type_Attribution::Critical, 1000 + 500},
        {"a grade without a bonus keeps the earlier ones", 3, Type_Attribution::Critical, 1000 + 500},
    };
    // The row pointer lives until the end of the full statement, so the raw pointer taken from it
    // is valid during the call.
    for (const Case& c : cases)
        EXPECT_EQ(upgrade_tab::RebirthStatValue(*heroine, row(c.rebirth).get(), c.stat), c.value) << c.name;
}

TEST_F(UpgradeTabTest, RebirthTabPreviewsTheNextGradeAndItsNotice)
{
    struct Case
    {
        int32_t rebirth;
        const char* attackNow;
        const char* attackAfter;
        bool noticeShown;
        const char* notice;
    };
    // From rebirth 0 the attack goes from 1234 to 1234 + 62 = 1296, and the bonus of 300 reads as
    // "+3%". Rebirths 2 and 3 both raise by 10 %, 123.4 rounded up to 124, so both sides show
    // 1,358. Rebirth 3 has no fixed bonus, so the notice box is hidden.
    const Case cases[] = {
        {0, "1,234", "1,296", true, "Critical +3%"},
        {2, "1,358", "1,358", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rebirth);
        Prepare(1, 40, 0, c.rebirth, 1);
        OpenRebirth(1);
        EXPECT_TRUE(Shown("Normal"));
        EXPECT_FALSE(Shown("Max"));
        EXPECT_EQ(TextOf("Stats/Stat1/PrevStatValue"), c.attackNow);
        EXPECT_EQ(TextOf("Stats/Stat1/NextStatValue"), c.attackAfter);
        EXPECT_EQ(Shown("RebirthNoticeBox"), c.noticeShown);
        if (c.noticeShown)
            EXPECT_EQ(TextOf("RebirthNoticeBox/RebirthNotice"), c.notice);
        engine::GameObject::Destroy(tab);
        RunFrames(1);
    }
}

TEST_F(UpgradeTabTest, OneAvatarShowsOneOfOneAndThePressOrTheTutorialSendsTheRequest)
{
    Prepare(1, 40, 0, 0, 1);
    OpenRebirth(1);
    auto* count = tab->Find("Normal/Material/MaterialCount")->GetComponentInChildren<engine::ui::Text>(true);
    EXPECT_EQ(count->GetText(), "1/1");
    // Red would mark a shortage; one avatar for a need of one must not count as short.
    EXPECT_NE(count->GetColor(), engine::Color::FromBytes(255, 0, 0));
    EXPECT_FALSE(Shown("Normal/Button_Rebirth/Disable"));
    recorder->Clear();
    At<UICharacterInfo_Upgrade_Button_Rebirth>("Normal/Button_Rebirth")->OnClick();
    RunFrames(2);
    EXPECT_EQ(Requests<Network::Packet_HeroRebirth>(), 1);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Updage_Tutorial_Click_Rebirth);
    RunFrames(2);
    // The recorder was not cleared in between, so 2 is the press and the tutorial's message
    // together.
    EXPECT_EQ(Requests<Network::Packet_HeroRebirth>(), 2);
}

TEST_F(UpgradeTabTest, NoRebirthRequestWithoutAnAvatarOrAtTheLastRebirth)
{
    struct Case
    {
        const char* name;
        int32_t rebirth;
        int32_t avatar;
    };
    // The last case is a heroine at rebirth 5 holding an avatar: a template that leaves the
    // button outside the hidden group must not let her ask for a sixth star.
    const Case cases[] = {{"no avatar", 1, 0}, {"the last rebirth", 5, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Prepare(1, 40, 0, c.rebirth, c.avatar);
        OpenRebirth(1);
        // Rebirth 5 is the last row for this grade, so the maximum group belongs to the second
        // case alone.
        EXPECT_EQ(Shown("Max"), c.rebirth == 5);
        recorder->Clear();
        At<UICharacterInfo_Upgrade_Button_Rebirth>("Normal/Button_Rebirth")->OnClick();
        // Both ways of asking are tried before counting, so neither the button nor the tutorial's
        // message may get past the check.
        recorder->SendMessageImmediate(M::Event_CharacterInfo_Updage_Tutorial_Click_Rebirth);
        RunFrames(2);
        EXPECT_EQ(Count(M::Event_CharacterInfo_Updage_Click_Rebirth), 0);
        EXPECT_EQ(Requests<Network::Packet_HeroRebirth>(), 0);
        engine::GameObject::Destroy(tab);
        RunFrames(1);
    }
}

TEST_F(UpgradeTabTest, RebirthInfoLightsStarsFromTheLastOneBackwards)
{
    Prepare(1, 40, 0, 2, 0);
    engine::GameObject* popup = engine::Templates::Instantiate(
        std::string("UI/") + UICharacterInfo_Upgrade_RebirthInfo::PopupName, canvasObject);
    ASSERT_NE(popup, nullptr);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_RebirthInfo, engine::Payload(Heroine(1)));
    // Collects the five stars in one string, so that a failure shows the whole pattern at once.
    std::string lit;
    for (int i = 0; i < 5; ++i)
        lit += popup->Find("Frame/Body/Rebirth/Star" + std::to_string(i))->ActiveSelf() ? '*' : '.';
    // Two rebirths light Star3 and Star4; the lower indices fill last.
    EXPECT_EQ(lit, "...**");
    EXPECT_EQ(popup->Find("Frame/Body/Row1/Enable/Info1")->GetComponentInChildren<engine::ui::Text>(true)->GetText(), "Critical +3%");
}

// The awakening and rebirth information popups close by a button inside their frame, so the
// player sees what the tap will close.
TEST_F(UpgradeTabTest, InfoPopupsCloseByAButtonInsideTheirFrame)
{
    Prepare(1, 40, 0, 2, 0);
    for (const char* name : {UICharacterInfo_Upgrade_AwakenInfo::PopupName, UICharacterInfo_Upgrade_RebirthInfo::PopupName})
    {
        SCOPED_TRACE(name);
        engine::GameObject* popup = engine::Templates::Instantiate(std::string("UI/") + name, canvasObject);
        ASSERT_NE(popup, nullptr);
        // Gives the layout a frame to settle before the rectangles are measured.
        RunFrames(1);
        const engine::Rect frame = engine::ui::RectTransform::Of(*popup->Find("Frame")).ScreenRect();
        const engine::Rect close = engine::ui::RectTransform::Of(*popup->Find("Frame/Body/Button_Close")).ScreenRect();
        // Two opposite corners inside the frame are enough, since both rectangles are aligned to
        // the axes.
        EXPECT_TRUE(frame.Contains({close.x, close.y}) && frame.Contains({close.x + close.width, close.y + close.height}))
            << "close " << close.x << "," << close.y << " frame " << frame.x << "," << frame.y;
        engine::GameObject::Destroy(popup);
        RunFrames(1);
    }
}

} // namespace
