// The unit detail screen and its stat breakdown: hit point colours, stats against their base,
// the breakdown text, the condition lists and their descriptions, and the skill lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleCharacterValkyrie.h"
#include "battle/CharacterCondition_Base.h"
#include "battle/CharacterCondition_Change.h"
#include "battle/CharacterCondition_Duration.h"
#include "battle/CharacterCondition_PvPDot.h"
#include "battle/cards/UISkillCard.h"
#include "game/GameUtil.h"
#include "engine/ui/RectTransform.h"
#include "battle/cards/CardTemplates.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/ConditionTestSupport.h"
#include "battle/view/detail/DetailTestSupport.h"
#include "battle/view/detail/BattleDetailTemplates.h"
#include "battle/view/detail/UIBattleDetailInfo.h"
#include "battle/view/detail/UIBattleDetailInfo_Character.h"
#include "battle/view/detail/UIBattleDetailInfo_Character_StatButton.h"
#include "battle/view/detail/UIBattleDetailInfo_Character_StatPopup.h"
#include "battle/view/detail/UIBattleDetailInfo_Character_Stat_Slot.h"
#include "battle/view/detail/UIBattleDetailInfo_Character_StatPopup_ExitButton.h"
#include "battle/view/detail/UIBattleDetailInfo_ConditionList.h"
#include "battle/view/detail/UIBattleDetailInfo_ConditionListItem.h"
#include "battle/view/detail/UIBattleDetailInfo_SkillList.h"
#include "battle/view/detail/UIBattleDetailInfo_ValkyrieSkillList.h"
#include "battle/view/detail/UIBattleDetailInfo_MonsterSkillList.h"
#include "core/Msg_DeliveryData.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Skill_info.h"

namespace
{

using namespace detail_testing;
using C = Type_Condition;

// Adds nothing to DetailTest, whose constructor loads the tables, texts and templates. GoogleTest
// builds a new fixture for each test, so no unit, screen or recorded request carries over from one
// test to the next.
class DetailPopupTest : public DetailTest
{
};

TEST_F(DetailPopupTest, CurrentHitPointsTakeTheirColourByTheRatioWithBothThresholdsInTheLowerBand)
{
    // With 1000 as the maximum, the bands change at 60% and 30%. 601 still has colour 0 while 600
    // already has colour 1, and 301 has colour 1 while 300 has colour 2, so a comparison that puts
    // a threshold in the upper band fails here.
    const struct
    {
        int32_t hp;
        int colour; // index into HpColors
    } cases[] = {{1000, 0}, {601, 0}, {600, 1}, {301, 1}, {300, 2}, {0, 2}};
    for (const auto& c : cases)
    {
        BattleCharacterValkyrie* unit = Heroine(30, 1000);
        // The hit points are set before Open, because Open is what hands the unit to the screen.
        unit->Data()->CurrentHp = c.hp;
        GameObject* screen = Open(unit);
        auto* panel = screen->GetComponentInChildren<UIBattleDetailInfo_Character>(true);
        auto* current = panel->CurHp.Get();
        EXPECT_EQ(current->GetText(), GameUtil::NumberToText(c.hp)) << c.hp;
        EXPECT_EQ(panel->MaxHp->GetText(), "/1,000");
        EXPECT_EQ(current->GetColor(), panel->HpColors[static_cast<size_t>(c.colour)]) << c.hp;
        // Every case opens a screen of its own. The old one is destroyed and a frame is run before
        // the next case sends its selection message.
        GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(DetailPopupTest, AStatShowsItsMarkerAndColourAgainstItsBaseAndAnEqualOneKeepsItsDesign)
{
    // Critical stats are kept in hundredths of a percent, so 1234 reads "12.34%" and 15000 reads
    // "150.00%". Attack is a plain number with a thousands separator. The two equal rows expect
    // neither marker.
    const struct
    {
        Type_Attribution stat;
        int32_t base, current;
        bool plus, minus;
        const char* text;
    } cases[] = {
        {Type_Attribution::Attack, 1000, 1000, false, false, "1,000"},
        {Type_Attribution::Attack, 1000, 1250, true, false, "1,250"},
        {Type_Attribution::Attack, 1000, 800, false, true, "800"},
        {Type_Attribution::Critical, 1500, 1234, false, true, "12.34%"},
        {Type_Attribution::Critical_Value, 15000, 15000, false, false, "150.00%"},
    };
    for (const auto& c : cases)
    {
        BattleCharacterValkyrie* unit = Heroine(30, 1000);
        unit->Data()->SetUIStat(c.stat, c.base);
        unit->Data()->SetCurrentStat(c.stat, c.current);
        // The screen is instantiated here instead of through Open, because the label's designed
        // colour has to be read before any unit is selected.
        GameObject* screen = engine::Templates::Instantiate(BattleDetailTemplates::DetailInfoTemplate);
        auto* panel = screen->GetComponentInChildren<UIBattleDetailInfo_Character>(true);
        // Attack and Critical are matched by name and every other stat falls through to
        // CriticalRatioAbility. A case for a further stat needs its own branch, or it would check
        // the wrong label.
        const UIBattleDetailInfo_Character::StatLabel& label =
            c.stat == Type_Attribution::Attack ? panel->AttackAbility
            : c.stat == Type_Attribution::Critical ? panel->CriticalAbility
                                                   : panel->CriticalRatioAbility;
        const engine::Color designed = label.Value->GetColor();
        // No RunFrames call stands between this message and the checks, so the panel has to fill
        // its labels while it handles the selection.
        Send(ID::Event_BattleDetail_SelectionCharacter, BattleCharacter::ToPayload(unit));
        EXPECT_EQ(label.Value->GetText(), c.text) << c.current;
        EXPECT_EQ(label.Plus->ActiveSelf(), c.plus) << c.current;
        EXPECT_EQ(label.Minus->ActiveSelf(), c.minus) << c.current;
        // Green goes with the plus marker and red with the minus marker. With neither, the label
        // must still have the colour read before the selection.
        EXPECT_EQ(label.Value->GetColor(), c.plus ? panel->GreenColor : c.minus ? panel->RedColor : designed)
            << c.current;
        GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(DetailPopupTest, TheBreakdownPutsTheBonusInGreenAndTheMalusInRedInsideTheBrackets)
{
    // The malus is what is left of current after base and bonus, shown when negative: 1250 - 1000
    // - 300 gives -50, and 800 - 1000 - 0 gives -200. For 1400 the rest is +100 and is left out.
    // With no bonus and no malus the brackets go too, as in "1,000".
    const struct
    {
        Type_Attribution stat;
        int32_t base, current, bonus;
        const char* text;
    } cases[] = {
        {Type_Attribution::Attack, 1000, 1000, 0, "1,000"},
        {Type_Attribution::Attack, 1000, 1250, 300, "1,250 (1,000<color=#74C150> +300</color><color=#F1513A> -50</color>)"},
        {Type_Attribution::Attack, 1000, 1300, 300, "1,300 (1,000<color=#74C150> +300</color>)"},
        {Type_Attribution::Attack, 1000, 800, 0, "800 (1,000<color=#F1513A> -200</color>)"},
        // Above base and bonus together: the rest is no malus, so only the bonus shows.
        {Type_Attribution::Attack, 1000, 1400, 300, "1,400 (1,000<color=#74C150> +300</color>)"},
        {Type_Attribution::Critical, 1500, 1500, 0, "15.00%"},
        {Type_Attribution::Critical, 1500, 1000, 0, "10.00% (15.00%<color=#F1513A> -5.00%</color>)"},
    };
    for (const auto& c : cases)
    {
        // BreakdownText is static and works from the model alone, so this test needs neither a
        // unit in battle nor a screen.
        auto model = HeroineModel(30, 1000);
        model->SetUIStat(c.stat, c.base);
        model->SetCurrentStat(c.stat, c.current);
        model->SetBuffConditionValue(c.stat, c.bonus);
        EXPECT_EQ(UIBattleDetailInfo_Character_Stat_Slot::BreakdownText(*model, c.stat), c.text) << c.current;
    }
}

TEST_F(DetailPopupTest, TheStatButtonOpensTheBreakdownWhichLocksTheBackKeyWhileItExists)
{
    // The checks below compare exact counts and order, so they depend on recording just these ids.
    // The click event sent next is not among them, which is why the recorder can be expected to
    // stay empty.
    Record({ID::Call_UI_Push_Popup, ID::Call_UI_MessageAfterPush, ID::Call_InputEvent_BackKey_ForceLock,
            ID::Call_InputEvent_BackKey_ForceUnlock, ID::Call_BattleDetail_StatExit, ID::Call_UI_Pop});
    GameObject* screen = engine::Templates::Instantiate(BattleDetailTemplates::DetailInfoTemplate);
    Send(ID::Event_BattleDetail_OnClick_Stat);
    RunFrames(1);
    EXPECT_TRUE(recorder->Messages().empty()) << "no unit yet: the button does nothing";

    BattleCharacterValkyrie* unit = Heroine(30, 1000);
    // Base and current are equal, so the slot will read a plain "500" without brackets.
    unit->Data()->SetUIStat(Type_Attribution::Attack, 500);
    unit->Data()->SetCurrentStat(Type_Attribution::Attack, 500);
    Send(ID::Event_BattleDetail_SelectionCharacter, BattleCharacter::ToPayload(unit));
    Find<UIBattleDetailInfo_Character_StatButton>(screen, "StatButton")->OnClick();
    RunFrames(2);
    // An assertion rather than an expectation, because the following lines index both messages.
    ASSERT_EQ(recorder->Messages().size(), 2u);
    // The push names the popup without the "UI/" folder that StatPopupTemplate carries.
    EXPECT_EQ(recorder->Messages()[0].data.ValueOr<std::string>({}), "UIBattleDetail_popup");
    // The second message wraps another one, id and data, that is to reach the popup once it
    // exists. The stat data therefore travels with the push and the button does not need to know
    // the popup object.
    const auto delivery = recorder->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->SendMessageID, ID::Call_BattleDetail_Stat);

    // Cleared so that the list compared at the end holds only what the popup itself causes, from
    // its creation to its destruction.
    recorder->Clear();
    // The test does the window stack's part: it creates the popup and then sends the wrapped
    // message. The order matters, since the popup has to exist to receive it.
    GameObject* popup = engine::Templates::Instantiate(BattleDetailTemplates::StatPopupTemplate);
    Send(delivery->SendMessageID, delivery->SendMessageData);
    RunFrames(1);
    EXPECT_EQ(Label(popup, "StatSlot"), "500") << "the first slot is the attack";
    Find<UIBattleDetailInfo_Character_StatPopup_ExitButton>(popup, "ExitButton")->OnClick();
    RunFrames(1);
    // The pop request is only recorded in this test, so the popup is destroyed by hand. That
    // destruction is what should bring the unlock message.
    GameObject::Destroy(popup);
    RunFrames(2);
    std::vector<MessageID> ids;
    for (const auto& m : recorder->Messages())
        ids.push_back(m.id);
    // The whole sequence is compared, so the lock must come first, the unlock last, and each
    // exactly once. An unlock sent on the exit click would land before the destruction and a
    // missing one would leave the back key locked.
    EXPECT_EQ(ids, (std::vector<MessageID>{ID::Call_InputEvent_BackKey_ForceLock, ID::Call_BattleDetail_StatExit,
                                           ID::Call_UI_Pop, ID::Call_InputEvent_BackKey_ForceUnlock}));
}

TEST_F(DetailPopupTest, TheUnitsSideChoosesTheConditionPanelAndItsKindTheSkillList)
{
    // The condition panel and the effect part lie on opposite sides: a heroine has her conditions
    // on the right and the effect on the left, a monster the reverse.
    const struct
    {
        bool monster;
        const char* condition;
        const char* fx;
        const char* skills;
    } cases[] = {{false, "RightCondition", "LeftFx", "ValkyrieSkill"}, {true, "LeftCondition", "RightFx", "MonsterSkill"}};
    for (const auto& c : cases)
    {
        // The cast gives both branches of the conditional a common type, as a monster pointer and
        // a heroine pointer do not convert to each other.
        BattleCharacter* unit = c.monster ? static_cast<BattleCharacter*>(Monster()) : Heroine(30, 1000);
        GameObject* screen = Open(unit);
        std::vector<std::string> shown;
        // The names are tried in the order condition, effect, skills, the same order as the
        // expected list. All six are looked at, so a part wrongly left active on the other side
        // makes the list too long and fails the case.
        for (const char* part : {"LeftCondition", "RightCondition", "LeftFx", "RightFx", "ValkyrieSkill", "MonsterSkill"})
            if (screen->FindInChildren(part)->ActiveSelf())
                shown.emplace_back(part);
        EXPECT_EQ(shown, (std::vector<std::string>{c.condition, c.fx, c.skills})) << c.monster;
        GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(DetailPopupTest, ConditionListsShowTheirKindWithTurnsAndAPvPDotWithoutThem)
{
    BattleCharacterValkyrie* unit = Heroine(30, 1000);
    Post(Stat(unit, C::attack_up, 1550, 3));
    Post(Stat(unit, C::attack_down, 1000, 2));
    Post(Stat(unit, C::attack_up, 500, 3, "switched", true)); // switch form: not listed
    Post(Shield(unit, C::shield_damage, 400, 4));
    // One turn passes before the screen opens, so the remaining turns differ from the durations: 3
    // becomes 2, 4 becomes 3 and 2 becomes 1.
    TurnEnd();
    GameObject* screen = Open(unit);
    GameObject* panel = screen->FindInChildren("RightCondition");
    auto* buffs = Find<UIBattleDetailInfo_ConditionList>(panel, "BuffList");
    auto* debuffs = Find<UIBattleDetailInfo_ConditionList>(panel, "DebuffList");
    // Four conditions were posted but three are listed: attack up and the shield as buffs, attack
    // down as a debuff. The sizes are asserted because the table below indexes the items.
    ASSERT_EQ(buffs->Items().size(), 2u);
    ASSERT_EQ(debuffs->Items().size(), 1u);
    // The gauge shows the share of turns already passed, not of those left: (3 - 2) / 3 is one
    // third, (4 - 3) / 4 is 0.25 and (2 - 1) / 2 is 0.5.
    const struct
    {
        UIBattleDetailInfo_ConditionListItem* item;
        const char* turn;
        float fill;
    } cases[] = {{buffs->Items()[0].Get(), "2", 1.0f / 3.0f},
                 {buffs->Items()[1].Get(), "3", 0.25f},
                 {debuffs->Items()[0].Get(), "1", 0.5f}};
    for (const auto& c : cases)
    {
        EXPECT_TRUE(c.item->Turn->GameObject().ActiveSelf());
        EXPECT_EQ(c.item->Turn->GetText(), c.turn);
        EXPECT_NEAR(c.item->TurnGage->FillAmount(), c.fill, 1e-5f);
        // The icon and its gauge draw only with the condition's picture: never a white box.
        for (const engine::ui::Image* image : {c.item->Icon.Get(), c.item->TurnGage.Get()})
            EXPECT_EQ(image->Enabled(), !image->Sprite().empty()) << c.turn;
    }

    // A PvP dot: an empty gauge and no turn number.
    GameObject* item = engine::Templates::Instantiate(BattleDetailTemplates::ConditionItemTemplate);
    auto* pvp = item->GetComponent<UIBattleDetailInfo_ConditionListItem>();
    std::shared_ptr<const Table_Condition_info> row;
    // The row is found by its kind's name; WithDescriptions in the fixture's support code appends
    // it to the table.
    for (const auto& r : Table_Manager::Instance().GetDataList<Table_Condition_info>())
        if (r->condition_enum_name == "pvp_dot")
            row = r;
    pvp->Set(std::make_shared<CharacterCondition_PvPDot>("pvp", nullptr, row, Type_ConditionGroup::PvPDot, unit,
                                                         nullptr, 100));
    // Makes sure the row really gave the PvP dot kind; otherwise the checks on this item at the
    // end of the test would say nothing about PvP dots.
    ASSERT_EQ(pvp->Condition()->ConditionType(), C::pvp_dot);

    // A duration without turns (0) keeps the gauge as designed instead of dividing by zero.
    GameObject* zeroItem = engine::Templates::Instantiate(BattleDetailTemplates::ConditionItemTemplate);
    auto* zero = zeroItem->GetComponent<UIBattleDetailInfo_ConditionListItem>();
    // Read before Set, since the expected value is whatever the template was designed with.
    const float designed = zero->TurnGage->FillAmount();
    // The last argument is the duration, 0 turns. The share of turns passed would then be 0 / 0,
    // which is not a number. The row is null as well, so Set is also exercised without table data.
    zero->Set(std::make_shared<CharacterCondition_Duration>("zero", nullptr, nullptr, Type_ConditionGroup::Stat, unit,
                                                            nullptr, false, false, 0));
    EXPECT_FLOAT_EQ(zero->TurnGage->FillAmount(), designed);
    // Unlike the PvP dot, a duration of 0 still shows its turn number.
    EXPECT_EQ(zero->Turn->GetText(), "0");
    EXPECT_FALSE(pvp->Turn->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(pvp->TurnGage->FillAmount(), 0.0f);
}

TEST_F(DetailPopupTest, ClickingAConditionFillsItsDescriptionEverywhereAndSelectsOnlyItsItem)
{
    // Five conditions are posted, and the buffs and debuffs each keep their posting order: the
    // buffs are attack up and shield, the debuffs stun, poison and attack down. Attack down is
    // never clicked, but its selection mark is checked for every click.
    BattleCharacterValkyrie* unit = Heroine(30, 1000);
    Post(Stat(unit, C::attack_up, 1575, 3));
    Post(Control(unit, C::stun, 2));
    Post(Shield(unit, C::shield_damage, 400, 4));
    Post(Dot(unit, C::poison_dot, 70, 3));
    Post(Stat(unit, C::attack_down, 1000, 2));
    TurnEnd();
    GameObject* screen = Open(unit);
    GameObject* panel = screen->FindInChildren("RightCondition");
    auto* buffs = Find<UIBattleDetailInfo_ConditionList>(panel, "BuffList");
    auto* debuffs = Find<UIBattleDetailInfo_ConditionList>(panel, "DebuffList");
    // Stat values are hundredths of a percent, so 1575 is 15.75% and shows as 15. Shield and dot
    // values go in as they are, 400 and 70. The turns are those left after one TurnEnd, such as 2
    // of 3 for attack up.
    const struct
    {
        UIBattleDetailInfo_ConditionListItem* item;
        const char* name;
        const char* info;
    } cases[] = {
        // "@8@" twice, a percent rounded down; "@9@" the remaining turns.
        {buffs->Items()[0].Get(), "Attack up", "Attack +15% for 2 (15%)"},
        // A control condition fills the turns and leaves "@8@".
        {debuffs->Items()[0].Get(), "Stunned", "Stunned 1 turns (@8@)"},
        {buffs->Items()[1].Get(), "Shield", "Shield 400 HP, 3 left"},
        {debuffs->Items()[1].Get(), "Poison", "70 a turn, 2 left"},
    };
    for (const auto& c : cases)
    {
        c.item->OnClick();
        RunFrames(1);
        // The labels are read through the buff list even when the clicked item is a debuff, so a
        // click in either list has to update them.
        EXPECT_EQ(buffs->ConditionName->GetText(), c.name);
        EXPECT_EQ(buffs->ConditionInfo->GetText(), c.info);
        // Both lists are walked because the selection is shared between them: choosing a debuff
        // must also clear the mark of a buff chosen before.
        for (auto* list : {buffs, debuffs})
            for (const auto& item : list->Items())
                EXPECT_EQ(item->Selection->ActiveSelf(), item.Get() == c.item) << c.name;
        RunFrames(20); // past the button's repeat guard
    }
}

TEST_F(DetailPopupTest, DescriptionsFollowTheConditionsGroup)
{
    // Change conditions act at once and never stay on a unit, so this one is made here.
    BattleCharacterValkyrie* unit = Heroine(30, 1000);
    std::shared_ptr<const Table_Condition_info> row;
    for (const auto& r : Table_Manager::Instance().GetDataList<Table_Condition_info>())
        if (r->condition_enum_name == "rebirth")
            row = r;
    const CharacterCondition_Change change("rebirth", nullptr, row, Type_ConditionGroup::Change, unit, unit, 2);
    // A change condition fills the value but not the turns.
    EXPECT_EQ(UIBattleDetailInfo_ConditionList::Description(change), "Revives 2 times @9@");
}

TEST_F(DetailPopupTest, AHeroineListsSevenSkillsWithoutScrollingOrNineWithHerPassiveAndLeaderSkill)
{
    // Seven items are three ranks of each of the two card skills plus the burst. The second case
    // adds the passive and the leader skill in front, which makes nine and turns scrolling on.
    // Skills without ranks are listed with rank 0, hence "Burst0" and "Calm0".
    const struct
    {
        int32_t awaken;
        bool leader;
        std::vector<std::string> items; // skill name and rank
        bool scrolls;
    } cases[] = {
        {0, false, {"Slash1", "Slash2", "Slash3", "Guard1", "Guard2", "Guard3", "Burst0"}, false},
        {2, true, {"Calm0", "Lead0", "Slash1", "Slash2", "Slash3", "Guard1", "Guard2", "Guard3", "Burst0"}, true},
    };
    for (const auto& c : cases)
    {
        BattleCharacterValkyrie* unit = Heroine(30, 1000, CharacterGroupID::Ally, c.leader);
        auto model = std::dynamic_pointer_cast<Data_Character_Valkyrie>(unit->Data());
        // Set before the screen opens, because the list is built from the model's state at that
        // point.
        model->Awaken = c.awaken;
        if (c.leader)
            Send(ID::Event_Battle_ShowTextLeaderSkill);
        GameObject* screen = Open(unit);
        auto* list = screen->GetComponentInChildren<UIBattleDetailInfo_ValkyrieSkillList>(true);
        std::vector<std::string> items;
        for (const auto& item : list->Items())
            items.push_back(item->SkillData()->Name().value_or("?") + std::to_string(item->Rank()));
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(list->ItemCount, static_cast<int32_t>(c.items.size()));
        EXPECT_EQ(list->ScrollRect->Enabled(), c.scrolls);
        EXPECT_FLOAT_EQ(list->ScrollRect->HorizontalNormalizedPosition(), 0.0f);
        // The first item is chosen: a passive or leader skill shows its plain description.
        EXPECT_TRUE(list->Items().front()->Selection->ActiveSelf());
        EXPECT_EQ(list->SkillInfo->GetText(), c.leader ? "Stays calm" : "Slash I #1");
        GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(DetailPopupTest, AMonsterListsItsPassivesActivesAndAwakeningAndScrollsFromNine)
{
    // Monster 90001 has two passives, three ranks of each of its two skills and a special skill: 2
    // + 3 + 3 + 1 = 9. Monster 3 has one passive and 0 as its special skill, so 1 + 3 + 3 = 7.
    const struct
    {
        int32_t id;
        std::vector<int32_t> passives;
        size_t count;
        bool scrolls;
    } cases[] = {{90001, {251, 252}, 9, true}, {3, {251}, 7, false}};
    for (const auto& c : cases)
    {
        BattleCharacterMonster* unit = Monster(c.id);
        auto model = std::dynamic_pointer_cast<Data_Character_Monster>(unit->Data());
        for (int32_t passive : c.passives)
            model->AddPassiveSkill(passive);
        GameObject* screen = Open(unit);
        auto* list = screen->GetComponentInChildren<UIBattleDetailInfo_MonsterSkillList>(true);
        EXPECT_EQ(list->Items().size(), c.count) << c.id;
        EXPECT_EQ(list->ScrollRect->Enabled(), c.scrolls) << c.id;
        // Passives come first, as for a heroine, but a monster's passive has rank 1 where hers has
        // 0. Its item shows the passive part and hides the active one.
        EXPECT_EQ(list->Items().front()->SkillData()->Type, Type_Skill::Passive);
        EXPECT_EQ(list->Items().front()->Rank(), 1);
        EXPECT_TRUE(list->Items().front()->PassiveSkill->ActiveSelf());
        EXPECT_FALSE(list->Items().front()->ActiveSkill->GameObject().ActiveSelf());
        GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(DetailPopupTest, ACardSkillsDescriptionComesFromTheSkillValueServiceWithTheHeroinesAttack)
{
    BattleCharacterValkyrie* heroine = Heroine(30, 1000);
    // An attack unlike any other number in the test, so finding 777 in the request shows that it
    // was taken from the current stat.
    heroine->Data()->SetCurrentStat(Type_Attribution::Attack, 777);
    GameObject* screen = Open(heroine);
    auto* list = screen->GetComponentInChildren<UIBattleDetailInfo_ValkyrieSkillList>(true);
    UIBattleDetailInfo_SkillListItem* second = list->Items()[1].Get();
    second->OnClick();
    // Two frames, as in Open: one for the choice and one for the description request.
    RunFrames(2);
    EXPECT_EQ(list->SkillName->GetText(), "Slash");
    EXPECT_EQ(list->SkillInfo->GetText(), "Slash II #2");
    EXPECT_TRUE(list->SkillTypeBorder->ActiveSelf());
    EXPECT_TRUE(second->Selection->ActiveSelf());
    // The chosen item's window is raised by 15 units, and the previously chosen first item must be
    // back at 0.
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*second->Window).AnchoredPosition().y, 15.0f);
    EXPECT_FALSE(list->Items()[0]->Selection->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*list->Items()[0]->Window).AnchoredPosition().y, 0.0f);
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(skillValues->Requests.empty());
    // Opening the screen already asked for the first skill, so the click's request is the newest
    // one, not the only one.
    const auto& [id, request] = skillValues->Requests.back();
    EXPECT_EQ(id, ID::Call_Info_GetInGameSkillValue);
    EXPECT_EQ(request.Attack, 777);
    EXPECT_EQ(request.SkillID, 101);
    EXPECT_EQ(request.SkillRank, 2);

    // Guard has no rank-2 description: the text stays as it was, and nothing is asked.
    const size_t asked = skillValues->Requests.size();
    // Items 0 to 2 are the ranks of Slash and 3 to 5 those of Guard, so index 4 is Guard at rank
    // 2. The texts hold a description for Guard's rank 1 only. The name changes all the same, so
    // name and description briefly belong to different skills.
    list->Items()[4]->OnClick();
    RunFrames(2);
    EXPECT_EQ(list->SkillName->GetText(), "Guard");
    EXPECT_EQ(list->SkillInfo->GetText(), "Slash II #2");
    EXPECT_EQ(skillValues->Requests.size(), asked);

    // A monster's skills are described by the out-of-battle values, without an attack.
    GameObject::Destroy(screen);
    RunFrames(1);
    // No passives are added to this monster, so its first item, chosen on opening, is Bite at rank
    // 1.
    screen = Open(Monster(90001));
    EXPECT_EQ(skillValues->Requests.back().first, ID::Call_Info_GetSkillValue);
    EXPECT_EQ(skillValues->Requests.back().second.Attack, 0);
    auto* monsterList = screen->GetComponentInChildren<UIBattleDetailInfo_MonsterSkillList>(true);
    EXPECT_EQ(monsterList->SkillInfo->GetText(), "Bite I #1");
}

} // namespace
