// The skill tab: the slot selection across heroine changes, the maximum level, the cost
// checks of the training request, the leader lock and the value lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineFixture.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "heroine/UICharacterInfo_Skill_ActiveSkillSlot.h"
#include "heroine/UICharacterInfo_Skill_Button_LeaderSkill.h"
#include "heroine/UICharacterInfo_Skill_Button_SkillTraining.h"
#include "heroine/UICharacterInfo_Skill_Popup_Rank.h"
#include "heroine/UICharacterInfo_Skill_Popup_UpgradeButton.h"
#include "heroine/UICharacterInfo_Skill_SkillSlot.h"
#include "heroine/UICharacterInfo_Skill_UpgradeButton.h"
#include "heroine/UILabSkillTrainingComplete.h"
#include "model/Data_Skill_Valkyrie.h"
#include "net/Packet_ResearchSkill.h"
#include "records/Msg_BattleSkill.h"
#include "tables/Table_Awakening_skill.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Skill_info.h"

namespace
{

using M = MessageID;

// Fixture for the skill tab built alone, without the info window around it. It swaps in small text
// and item tables, logs in a new player, and stands in for the service that works out skill
// values, so the expected texts can be read off the rows below.
class SkillTabTest : public heroine_testing::HeroineTest
{
protected:
    SkillTabTest()
    {
        // In the lv_ texts the part before '#' is the line's label and the part after it the
        // value, where a number between two '@' is the id of a value to ask for. lv_103 has six
        // lines for the scrolling test, and lv_104 has a placeholder that is no number.
        UseTexts({{"KO", "skill_101\tSlash\nskill_102\tGuard\nskill_103\tDawn\nskill_104\tCalm\nskill_105\tBanner\n"
                         "lv_101\tDamage#@5@-@6@\nlv_102\tShield#@7@\nlv_103\tA#@1@\\nB#@1@\\nC#@1@\\nD#@1@\\nE#@1@\\nF#@1@\n"
                         "lv_104\tOdd#@x@\n"
                         "item_30\tResearch kit\nitem_51\tMax kit\n"
                         "ui_popup_lackmaterial\tNot enough {0}\n"
                         "ui_awken_limit_leaderskill\tOpens at awakening {0}\n"
                         "ui_awken_limit_passiveskill\tPassive at awakening {0}\n"
                         "ui_skill_lv_max\tMaximum\n"}});
        // The two heroines have skills 101 and 102 in opposite slots. Keeping slot 1 while
        // switching heroine therefore has to change the skill shown, from 102 to 101.
        tables.Set<Table_Character>(
            "id,grade,name,image_key,affiliation,skill_id,skill2_id,special_skill_id,passive_id,leader_skill_id\n"
            "1,3,hero_1,aster,1,101,102,103,104,105\n2,5,hero_2,brielle,2,102,101,103,104,105\n");
        tables.Set<Table_Skill_info>("id,skill_name,skill_explication,skill_lv_up_value\n"
                                     "101,skill_101,skill_101,lv_101\n102,skill_102,skill_102,lv_102\n"
                                     "103,skill_103,skill_103,lv_103\n104,skill_104,skill_104,lv_104\n"
                                     "105,skill_105,skill_105,lv_101\n");
        // Level 1 costs one kit 30 and 2,000 gold, level 2 also three kits 51; level 3 is the last.
        tables.Set<Table_Basic_skill>("skill_level,needitem_id,needitem_count,token,gold,time\n"
                                      "1,30,1,0,2000,0\n2,30,2,3,4000,0\n3,30,0,0,0,0\n");
        // The awakening skill has its own cost table: level 1 asks for 1,000 of item 31 and 1,000
        // gold.
        tables.Set<Table_Awakening_skill>("skill_level,needitem_id,needitem_count,token,gold,time\n"
                                          "1,31,1000,0,1000,0\n2,31,0,0,0,0\n");
        // Items 30 and 31 share a name on purpose of the rows here, so a toast text alone does not
        // tell them apart.
        tables.Set<Table_Item>("id,item_type,item_name,item_explain,value1\n30,5,item_30,item_30,0\n"
                               "31,5,item_30,item_30,0\n51,5,item_51,item_51,0\n");
        // The leader skill opens at awakening 2, the passive skill at awakening 3.
        tables.Set<Table_Advancement>("advancement_id,max_level,open_ability\n0,30,0\n1,40,0\n2,50,1\n3,60,4\n");
        // Has to come after the last table is set and before the login below, which makes the
        // heroines from the loaded rows.
        tables.Load();
        // Heroines made before these rows keep their old skills: a new player gets new ones.
        player = LoggedIn();
        // The shared user record must point at the new player too, or it would go on handing out
        // the earlier one.
        user->User = player;
        Heroines({Hero(1, 1, 30), Hero(2, 1, 30)});
        recorder = Record({M::Event_CharacterInfo_Skill_Click_SelectionSkill, M::Request_Net_Packet,
                           M::Call_Popup_ShowToast, M::Call_Popup_ShowDialog_LackGold,
                           M::Call_Popup_ShowDialog_SkillDetailView, M::Call_Info_GetSkillValue,
                           M::Call_Info_SetCharcterSkillValue_ID});
        // The skill-value service answers inside the call: "v<id>r<rank>L<level>".
        recorder->SetReaction([](BusRecorder&, const BusRecorder::Received& m) {
            // The reaction gets every message the recorder listens for, so the others are let
            // through untouched.
            if (m.id != M::Call_Info_GetSkillValue)
                return;
            if (auto request = m.data.As<Msg_BattleGetSkillValue>(); request && request->Callback)
            {
                // Names the first value of the request, then its rank and level: value 5 at rank 1
                // and level 2 gives "v5r1L2". A request without values gives just the rank and
                // level part.
                const auto& values = request->SkillExplicationInfo.ChangeValueList;
                request->Callback((values.empty() ? std::string() : "v" + std::to_string(values[0].ValueID)) + "r" +
                                  std::to_string(request->SkillRank) + "L" + std::to_string(request->SkillLevel));
            }
        });
    }

    void Open(int32_t id)
    {
        tab = engine::Templates::Instantiate("UI/SubUI/UICharacterInfo_TapWindow03_01", canvasObject);
        ASSERT_NE(tab, nullptr);
        // The player goes ahead of the heroine, because the cost lines set the player's stock
        // against what her skill needs.
        recorder->SendMessageImmediate(M::Event_CharacterInfo_UserData, engine::Payload(player));
        recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, Heroine(id));
        RunFrames(2);
    }
    template <class T> T* At(const std::string& path) const { return tab->Find(path)->GetComponent<T>(); }
    std::string TextOf(const std::string& path) const
    {
        // The argument true also finds inactive texts, so a test can check that a hidden label was
        // emptied and not merely hidden.
        return tab->Find(path)->GetComponentInChildren<engine::ui::Text>(true)->GetText();
    }
    // Asks for the state in the whole hierarchy: an object that is active itself still counts as
    // not shown while a parent is hidden.
    bool Shown(const std::string& path) const { return tab->Find(path)->ActiveInHierarchy(); }
    // The skills selected since the last Clear, oldest first, so its size also tells how often a
    // selection was announced.
    std::vector<std::shared_ptr<Data_Skill>> Selections() const
    {
        std::vector<std::shared_ptr<Data_Skill>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_CharacterInfo_Skill_Click_SelectionSkill)
                out.push_back(m.data.As<Data_Skill>());
        return out;
    }
    /// The requests sent: (heroine id, skill index).
    std::vector<std::pair<int32_t, int32_t>> Requests() const
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        // Requests travel as Packet_Base, and the cast passes over packets of other kinds. The
        // heroine's id is read from the web path after its first eight characters, so a change to
        // that path's prefix has to be followed here.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto packet = std::dynamic_pointer_cast<Network::Packet_ResearchSkill>(m.data.As<Network::Packet_Base>()))
                    out.emplace_back(std::stoi(packet->WebPath.substr(8)), packet->RequestData()->skill_index);
        return out;
    }
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                out.push_back(*m.data.As<std::string>());
        return out;
    }
    void Train() { At<UICharacterInfo_Skill_Button_SkillTraining>("Button_SkillTraining")->OnClick(); }

    engine::GameObject* tab = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(SkillTabTest, ANewTabSelectsSlotZeroOnceAndAHeroineSwitchKeepsTheSlot)
{
    Open(1);
    ASSERT_EQ(Selections().size(), 1u);
    // Compares pointers: the message must carry the heroine's own skill record. The tab can then
    // see a level that is later raised in place.
    EXPECT_EQ(Selections()[0], Heroine(1)->GetSkillDataByIndex(0));
    EXPECT_TRUE(Shown("ActiveSkillSlot0/Selection"));
    EXPECT_EQ(TextOf("ActiveSkill"), "Slash");

    // A later build message only stores; slot 1 picked, then heroine 2 keeps slot 1.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
    EXPECT_EQ(Selections().size(), 1u);
    At<UICharacterInfo_Skill_ActiveSkillSlot>("ActiveSkillSlot1")->OnClick();
    RunFrames(2);
    recorder->Clear();
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(2));
    // One heroine change gives one selection, and it has to name the new heroine's record; a tab
    // that kept the old record would still point at heroine 1's skill.
    ASSERT_EQ(Selections().size(), 1u);
    EXPECT_EQ(Selections()[0], Heroine(2)->GetSkillDataByIndex(1));
    EXPECT_TRUE(Shown("ActiveSkillSlot1/Selection"));
    EXPECT_FALSE(Shown("ActiveSkillSlot0/Selection"));
    EXPECT_EQ(TextOf("ActiveSkill"), "Slash"); // heroine 2's second skill is 101
    EXPECT_EQ(TextOf("ActiveSkillSlot1/SkillLevel"), "<size=14>Lv.</size>1");
}

TEST_F(SkillTabTest, ASkillAtItsMaximumShowsMaxAndNoTrainingOrNextValues)
{
    auto hero = Hero(1, 1, 30);
    // Level 3 is the last row of the basic skill table, so slot 0 is at its maximum while the
    // other two can still be trained.
    hero.skill_levels = {3, 1, 1};
    Heroines({hero, Hero(2, 1, 30)});
    Open(1);
    RunFrames(2);
    EXPECT_EQ(TextOf("ActiveSkillSlot0/SkillLevel"), "MAX");
    EXPECT_FALSE(Shown("Button_SkillTraining"));
    EXPECT_TRUE(Shown("NeedMaterial/MaxLevel"));
    EXPECT_FALSE(Shown("NeedMaterial/Ready"));
    // The current values are still asked for and shown, at level 3.
    EXPECT_EQ(TextOf("StatScroll/Content/ActiveStat0/Window/PreStatValue"), "v5r1L3-v6r3L3");
    EXPECT_FALSE(Shown("StatScroll/Content/ActiveStat0/Window/NextStat"));
    // The text has to be emptied as well as hidden, so no value of a level that does not exist is
    // left behind.
    EXPECT_EQ(TextOf("StatScroll/Content/ActiveStat0/Window/NextStat"), "");
}

TEST_F(SkillTabTest, TheTrainingChecksRunInOrderAndEqualCountsSend)
{
    // Each failing row is short of one thing alone, so the toast or the dialog tells which check
    // stopped the request. For the gold row that is 3,999 owned against 4,000 needed, with item
    // and kits sufficient.
    struct Case
    {
        const char* name;
        int32_t level;     // of skill slot 0
        int32_t research;  // item 30 owned
        int32_t kits;      // item 51 owned
        int32_t gold;
        std::vector<std::string> toasts;
        bool lackGold;
        bool sent;
        bool kitWindow;
    } cases[] = {
        {"kit count 0 skips the kit check", 1, 1, 0, 2000, {}, false, true, false},
        {"material short", 1, 0, 0, 2000, {"Not enough Research kit"}, false, false, false},
        {"3 kits needed, 2 owned", 2, 2, 2, 4000, {"Not enough Max kit"}, false, false, true},
        {"all exactly equal", 2, 2, 3, 4000, {}, false, true, true},
        {"gold short", 2, 2, 3, 3999, {}, true, false, true},
        {"no cost row: every need is 0", 7, 0, 0, 0, {}, false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto hero = Hero(1, 1, 30);
        hero.skill_levels = {c.level, 1, 1};
        Heroines({hero, Hero(2, 1, 30)});
        // The stock is set before the tab opens, since its amounts are drawn from the player it is
        // given.
        player->SetItem(30, c.research);
        player->SetItem(51, c.kits);
        player->SetGold(c.gold);
        Open(1);
        // Opening the tab sends messages as well; clearing here leaves those of the training
        // click.
        recorder->Clear();
        Train();
        EXPECT_EQ(Toasts(), c.toasts);
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackGold), c.lackGold ? 1u : 0u);
        using Sent = std::vector<std::pair<int32_t, int32_t>>;
        // The pair is heroine 1 and skill index 0, the slot a new tab selects by itself.
        EXPECT_EQ(Requests(), (c.sent ? Sent{{1, 0}} : Sent{}));
        EXPECT_EQ(Shown("NeedMaterial/Ready/NeedMaterial2Window"), c.kitWindow);
        // The basic skill rows for levels 1 and 2 need 1 and 2 of the item, so the level serves as
        // the needed amount; level 7 has no row and needs 0.
        EXPECT_EQ(TextOf("NeedMaterial/Ready/NeedMaterial1_Amount"),
                  std::to_string(c.research) + "/" + std::to_string(c.level == 7 ? 0 : c.level));
        // Level 2 is the one level in these cases that asks for kits, three of them, so the needed
        // part is fixed.
        if (c.kitWindow)
            EXPECT_EQ(TextOf("NeedMaterial/Ready/NeedMaterial2Window/NeedMaterial2_Amount"),
                      std::to_string(c.kits) + "/3");
        EXPECT_EQ(TextOf("Button_SkillTraining/GoldValue"), c.level == 1 ? "2,000" : c.level == 2 ? "4,000" : "0");
        // The button wears its frame whether or not the gold suffices.
        EXPECT_FALSE(At<engine::ui::Image>("Button_SkillTraining/GoldButtonBack")->Sprite().empty());
        // A tab left over from this round would go on hearing the bus and answer the next round's
        // messages too. The frame after it lets the destruction take effect.
        engine::GameObject::Destroy(tab);
        RunFrames(1);
    }
}

TEST_F(SkillTabTest, TheLeaderBeforeHerAwakeningShowsTheLockAndToastsHalfASecondAfterTheDialog)
{
    Open(1);
    EXPECT_TRUE(Shown("LeaderSkill/Lock"));
    EXPECT_FALSE(Shown("LeaderSkill/Normal"));
    // The number in the text comes from the advancement table: its row 2 is the one that opens the
    // leader skill.
    EXPECT_EQ(TextOf("LeaderSkill/Lock"), "Opens at awakening 2");
    EXPECT_TRUE(Shown("PassiveSkill/Lock"));
    recorder->Clear();
    At<UICharacterInfo_Skill_Button_LeaderSkill>("LeaderSkill")->OnClick();
    // The dialog opens within the click itself; the toast is the part that waits.
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_SkillDetailView), 1u);
    RunFrames(27); // 0.45 s
    EXPECT_TRUE(Toasts().empty());
    // Six more frames make 33, or 0.55 s. Together with the check at 0.45 s this holds the delay
    // close to half a second without depending on the exact frame.
    RunFrames(6);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Opens at awakening 2"});

    // Awakened twice: the leader panel opens, the passive stays locked.
    Heroines({Hero(1, 1, 30, 0, 0, 2), Hero(2, 1, 30)});
    // The same tab gets the changed heroine, so the lock must be taken off by a redraw and not
    // just left out when the tab is built. The passive skill needs awakening 3 and stays locked at
    // 2.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(1));
    EXPECT_TRUE(Shown("LeaderSkill/Normal"));
    EXPECT_EQ(TextOf("LeaderSkill/Normal/SkillName"), "Banner");
    EXPECT_TRUE(Shown("PassiveSkill/Lock"));
}

TEST_F(SkillTabTest, ValueLinesAskEachPlaceholderWithItsRankAndScrollBeyondFourLines)
{
    Open(1);
    RunFrames(2);
    // "@5@-@6@": value 5 at rank 1 and value 6 at rank 3, at levels 1 and 2.
    EXPECT_EQ(TextOf("StatScroll/Content/ActiveStat0/Window/StatName"), "Damage");
    // The first placeholder is asked at rank 1 and the second at rank 3, both at the current
    // level; the text between them, here a dash, is kept as it stands.
    EXPECT_EQ(TextOf("StatScroll/Content/ActiveStat0/Window/PreStatValue"), "v5r1L1-v6r3L1");
    EXPECT_EQ(TextOf("StatScroll/Content/ActiveStat0/Window/NextStat"), "v5r1L2-v6r3L2");
    // Skill 101 has a single line, so the second line's window stays hidden.
    EXPECT_FALSE(Shown("StatScroll/Content/ActiveStat1/Window"));
    // A lower bound, since the number of redraws that send this message is not part of what is
    // tested.
    EXPECT_GE(recorder->Count(M::Call_Info_SetCharcterSkillValue_ID), 1u);
    auto* scroll = At<engine::ui::ScrollRect>("StatScroll");
    EXPECT_FALSE(scroll->Vertical());

    // Six lines (the awakening skill) scroll.
    At<UICharacterInfo_Skill_ActiveSkillSlot>("ActiveSkillSlot2")->OnClick();
    RunFrames(3);
    // Skill 103 has the six lines A to F, numbered from 0, so ActiveStat5 is the last of them. One
    // line left the scroll fixed above; six are beyond the four that fit.
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_TRUE(Shown("StatScroll/Content/ActiveStat5/Window"));
}

TEST_F(SkillTabTest, APlaceholderThatIsNoNumberGivesAnEmptyValue)
{
    Open(1);
    // Heroine 1's passive is skill 104, whose line reads "Odd#@x@".
    const auto passive = Heroine(1)->PassiveSkill;
    auto line = passive->GetExplanation_LevelUpText();
    ASSERT_EQ(line.size(), 1u);
    recorder->Clear();
    std::vector<std::string> warnings;
    // The sink writes into the local vector above, so it has to be removed before that vector goes
    // away; the test does so right after the call.
    const int sink = engine::Log::AddSink([&warnings](engine::LogType type, std::string_view message, std::string_view) {
        if (type == engine::LogType::Warning)
            warnings.emplace_back(message);
    });
    // Called directly, without the tab drawing it, so the warnings counted below come from this
    // one line. The three results are the label, the current value and the next value.
    const auto texts = skill_tab::ValueTexts(*recorder, *Heroine(1)->Active1Skill, line[0]);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(texts, (std::vector<std::string>{"Odd", "", ""}));
    // A placeholder that cannot be read as a number is dropped before the service is asked, so no
    // request goes out.
    EXPECT_EQ(recorder->Count(M::Call_Info_GetSkillValue), 0u);
    // One line for the line, though both levels' texts read it.
    EXPECT_EQ(warnings.size(), 1u);
}

// Card view and upgrade popup ---------------------------------------------------------------------

class SkillUpgradeTest : public SkillTabTest
{
protected:
    // The base constructor has already made the recorder; this adds the messages the upgrade popup
    // needs to those it listens for.
    SkillUpgradeTest()
    {
        recorder->Listen(M::Call_UI_Push_Popup);
        recorder->Listen(M::Call_UI_MessageAfterPush);
        recorder->Listen(M::Event_Lab_SkillTraining_Complete_Popup);
    }

    /// Opens the tab, picks card `index` and the upgrade button; the popup stands in for the
    /// pushed one.
    void OpenPopup(int32_t index)
    {
        Open(1);
        // The card is picked before the upgrade button is clicked, because the button opens the
        // popup for the selected skill. The popup is built between the two, so it exists when the
        // click sends its messages; the push itself is just recorded.
        At<UICharacterInfo_Skill_SkillSlot>("SkillCards/SkillSlot" + std::to_string(index))->OnClick();
        popup = engine::Templates::Instantiate("UI/UIPopDialog_SkillDetailView_Reinforce", canvasObject);
        ASSERT_NE(popup, nullptr);
        At<UICharacterInfo_Skill_UpgradeButton>("SkillCards/UpgradeButton")->OnClick();
        RunFrames(4);
    }
    std::string PopupText(const std::string& path) const
    {
        return popup->Find(path)->GetComponentInChildren<engine::ui::Text>(true)->GetText();
    }
    // Takes the colour of the first text under the path, the same one PopupText reads.
    engine::Color PopupColor(const std::string& path) const
    {
        return popup->Find(path)->GetComponentInChildren<engine::ui::Text>(true)->GetColor();
    }
    bool PopupShown(const std::string& path) const { return popup->Find(path)->ActiveInHierarchy(); }
    // The names of the pushed popups in order, so comparing the whole list also rules out a second
    // push.
    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_Push_Popup)
                out.push_back(*m.data.As<std::string>());
        return out;
    }

    engine::GameObject* popup = nullptr;
};

TEST_F(SkillUpgradeTest, ThePopupShowsTheLevelsAmountsAndConfirmOfThePickedCard)
{
    struct Case
    {
        const char* name;
        int32_t level;
        int32_t research, kits, gold;
        const char* before;       // "" when hidden
        const char* after;
        const char* material1, *material3, *goldText;
        bool dim;
    } cases[] = {
        {"equal counts", 2, 2, 3, 4000, "Lv2", "Lv3", "2 / 2", "3 / 3", "4,000", false},
        {"kits short dim the confirm", 2, 2, 2, 4000, "Lv2", "Lv3", "2 / 2", "2 / 3", "4,000", true},
        {"a row without kits ignores them", 1, 1200, 0, 2000, "Lv1", "Lv2", "1200 / 1", "-", "2,000", false},
        {"maximum level", 3, 5, 5, 9000, "", "Lv3", "-", "-", "0", true},
    };
    // The last row owns more than enough of everything and is still dimmed, because at the maximum
    // level there is nothing to buy. Its needs are all 0, which the popup writes as "-" for
    // materials and "0" for gold.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto hero = Hero(1, 1, 30);
        hero.skill_levels = {c.level, 1, 1};
        Heroines({hero, Hero(2, 1, 30)});
        player->SetItem(30, c.research);
        player->SetItem(51, c.kits);
        player->SetGold(c.gold);
        OpenPopup(0);
        EXPECT_EQ(Pushed(), std::vector<std::string>{"UIPopDialog_SkillDetailView_Reinforce"});
        EXPECT_EQ(PopupText("Frame/Body/SkillName"), "Slash");
        // Below the maximum the popup shows the current level and the next, such as Lv2 and Lv3.
        // At the maximum the first is hidden, and the second shows the level reached.
        EXPECT_EQ(PopupShown("Frame/Body/BeforeLvObj"), *c.before != '\0');
        if (*c.before != '\0')
            EXPECT_EQ(PopupText("Frame/Body/BeforeLvObj"), c.before);
        EXPECT_EQ(PopupText("Frame/Body/AfterSkillLv"), c.after);
        EXPECT_EQ(PopupText("Frame/Body/NeedMaterial/NeedMaterial1/Amount"), c.material1);
        // The second amount belongs to the awakening skill's material, so it stays a dash for the
        // basic skill picked here.
        EXPECT_EQ(PopupText("Frame/Body/NeedMaterial/NeedMaterial2/Amount"), "-");
        EXPECT_EQ(PopupText("Frame/Body/NeedMaterial/NeedMaterial3/Amount"), c.material3);
        EXPECT_EQ(PopupText("Frame/Body/NeedMaterial/Gold/Amount"), c.goldText);
        EXPECT_EQ(PopupShown("Frame/Body/Button_Upgrade/Dim"), c.dim);
        if (c.level == 3)
            EXPECT_EQ(PopupText("Frame/Body/Explain/After"), "Maximum");
        // Popup and tab both go before the next round, which builds its own pair; old ones would
        // react to the same messages.
        engine::GameObject::Destroy(popup);
        engine::GameObject::Destroy(tab);
        recorder->Clear();
        RunFrames(1);
    }
}

TEST_F(SkillUpgradeTest, AShortMaterialTurnsItsAmountRedAndTheCardsShowTheirRanks)
{
    player->SetItem(30, 0);
    OpenPopup(0);
    EXPECT_EQ(PopupText("Frame/Body/NeedMaterial/NeedMaterial1/Amount"), "0 / 1");
    // The text's normal colour is white, so a different one marks the shortage; the exact shade is
    // left open.
    EXPECT_NE(PopupColor("Frame/Body/NeedMaterial/NeedMaterial1/Amount"), engine::Color::White());
    EXPECT_TRUE(PopupShown("Frame/Body/Button_Upgrade/Dim"));
    EXPECT_TRUE(tab->Find("SkillCards/SkillSlot0/Selected")->ActiveSelf());
    EXPECT_FALSE(tab->Find("SkillCards/SkillSlot1/Selected")->ActiveSelf());
    EXPECT_EQ(TextOf("SkillCards/SkillName"), "Slash");
    // Card 2 holds the awakening skill and swaps the ordinary frame for its own.
    EXPECT_TRUE(Shown("SkillCards/SkillSlot2/AwakenFrame"));
    EXPECT_FALSE(Shown("SkillCards/SkillSlot2/SkillFrame"));
}

TEST_F(SkillUpgradeTest, TheAwakeningSkillsMaterialIsTheSecondAmountOwnedPlainNeededWithSeparators)
{
    player->SetItem(31, 1200);
    // Exactly the gold that level 1 of the awakening skill costs, so the confirm must stay usable
    // when gold is equal to the price.
    player->SetGold(1000);
    OpenPopup(2);
    // The popup keeps three fixed places for materials. An awakening skill fills the middle one
    // and leaves the basic material and the kits as dashes.
    EXPECT_EQ(PopupText("Frame/Body/NeedMaterial/NeedMaterial1/Amount"), "-");
    EXPECT_EQ(PopupText("Frame/Body/NeedMaterial/NeedMaterial2/Amount"), "1200 / 1,000");
    EXPECT_EQ(PopupText("Frame/Body/NeedMaterial/NeedMaterial3/Amount"), "-");
    EXPECT_TRUE(PopupShown("Frame/Body/AwakenFrame"));
    EXPECT_FALSE(PopupShown("Frame/Body/DefaultFrame"));
    EXPECT_FALSE(PopupShown("Frame/Body/Button_Upgrade/Dim"));
}

TEST_F(SkillUpgradeTest, RankTabTwoShowsRankThreeAndMarksOnlyItself)
{
    OpenPopup(0);
    // Opening the popup already asked for values at its first rank; those requests must not mix
    // with the ones the tab click causes.
    recorder->Clear();
    popup->Find("Frame/Body/Rank2")->GetComponent<UICharacterInfo_Skill_Popup_Rank>()->OnClick();
    RunFrames(3);
    // Tabs are numbered from 0 and ranks from 1, so the tab with index 2 stands for rank 3.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(PopupShown("Frame/Body/Rank" + std::to_string(index) + "/Selected"), index == 2) << index;
    std::vector<std::pair<int32_t, int32_t>> asked; // (rank, level)
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Info_GetSkillValue)
            if (auto request = m.data.As<Msg_BattleGetSkillValue>())
                asked.emplace_back(request->SkillRank, request->SkillLevel);
    // Two requests, for the current level 1 and the next level 2, both at the chosen rank. The
    // exact match also shows that the other ranks are not asked again.
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {3, 2}}));
}

TEST_F(SkillUpgradeTest, AReplyOpensTheCompletePopupAndRedrawsAtTheNewLevel)
{
    OpenPopup(0);
    // The confirm sends at once, without checks of its own.
    recorder->Clear();
    popup->Find("Frame/Body/Button_Upgrade")->GetComponent<UICharacterInfo_Skill_Popup_UpgradeButton>()->OnClick();
    EXPECT_EQ(Requests(), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));

    // The reply raises the skill in place, whoever sent it.
    const auto skill = Heroine(1)->GetSkillDataByIndex(0);
    // The popup, the card and the tab read the same skill record, so raising its level here
    // changes what each of them draws next.
    skill->Level = 2;
    auto reply = std::make_shared<Network::Packet_ResearchSkill>(1);
    // Handed over as Packet_Base, the same type in which Requests reads the packets sent out.
    recorder->SendMessageImmediate(M::Response_Net_Packet,
                                   engine::Payload(std::static_pointer_cast<Network::Packet_Base>(reply)));
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UISkillTraining_Complete"});
    engine::GameObject* complete = engine::Templates::Instantiate("UI/UISkillTraining_Complete", canvasObject);
    ASSERT_NE(complete, nullptr);
    // The push was recorded but nothing opened the popup, so the test builds it and then sends on
    // the messages meant for it, in place of the screen loader.
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
            if (auto after = m.data.As<Msg_DeliveryData>())
                recorder->SendMessageImmediate(after->SendMessageID, after->SendMessageData);
    RunFrames(3);
    auto text = [complete](const char* path) {
        return complete->Find(path)->GetComponentInChildren<engine::ui::Text>(true)->GetText();
    };
    EXPECT_EQ(text("Frame/Body/TMP_SkillLevel"), "Lv2");
    EXPECT_EQ(text("Frame/Body/TMP_SkillName"), "Slash");
    // The upgrade popup has stayed open through the reply and must now offer the step from level 2
    // to 3.
    EXPECT_EQ(PopupText("Frame/Body/BeforeLvObj"), "Lv2");
    EXPECT_EQ(PopupText("Frame/Body/AfterSkillLv"), "Lv3");
    EXPECT_EQ(TextOf("SkillCards/SkillSlot0/Lv"), "Lv2");

    // Its close plays the hide clip, then leaves the popup stack once.
    recorder->Listen(M::Call_Popup_HidePopup);
    recorder->Listen(M::Call_UI_Pop);
    auto* popupComponent = complete->GetComponent<UILabSkillTrainingComplete>();
    // Closed twice in a row on purpose: the second call falls into the hide clip that is already
    // playing and must not take another popup off the stack.
    popupComponent->Close();
    popupComponent->Close();
    // Half a second of frames lets the clip finish, since the popup leaves the stack after it.
    RunFrames(30);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    EXPECT_EQ(recorder->Count(M::Call_Popup_HidePopup), 0u);
}

} // namespace
