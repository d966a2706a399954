// The monster information popup: its skill entries and the first skill chosen.

#include <gtest/gtest.h>

#include <vector>

#include "battle/cards/CardTemplates.h"
#include "battle/cards/UISkillCard.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Skill.h"
#include "stage/StageFixture.h"
#include "stage/UIMonsterInformation.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Skill_info.h"

namespace
{

using M = MessageID;

// Opens the monster information popup, hands it a monster over the message bus and checks which
// skill entries it fills, which one it chooses by itself and what a click on another changes. The
// fixture loads one enemy with three skills, registers the card and stage templates and records
// the two skill value messages. Each test makes its own popup and lets a frame pass before using
// it. The last test sends no monster and looks only at the stat rows.
class MonsterInformationTest : public stage_testing::StageTest
{
protected:
    MonsterInformationTest()
    {
        tables.Set<Table_Enemy>("id,name,attack,defence,hp,image_key,skill_id,skill2_id,special_skill_id\n"
                                "1,mob_slime,50,20,500,slime,301,302,303\n");
        tables.Set<Table_Skill_info>("id\n301\n302\n303\n");
        tables.Set<Table_Attack_power>("attribution_type,attribution_value\n1,100\n");
        tables.Load();
        // Has to come before the tests instantiate the popup, which they ask for by its template
        // name.
        RegisterCardTemplates();
        RegisterStageTemplates();
        recorder = Record({M::Call_Info_SetCharcterSkillValue, M::Call_Info_GetSkillValue});
    }

    BusRecorder* recorder = nullptr;
};

TEST_F(MonsterInformationTest, TwoActiveSkillsAndAnAwakeningFillSevenEntriesAndTheFirstIsChosen)
{
    auto* popup = engine::Templates::Instantiate("UI/UIMonsterInformation", canvasObject)
                      ->GetComponent<UIMonsterInformation>();
    RunFrames(1);
    auto monster = std::make_shared<Data_Character_Monster>(Table_Manager::Instance().GetData<Table_Enemy>(1), 7, 1,
                                                            "", "");
    recorder->SendMessageImmediate(M::Call_MonsterInfomation_SetInfo, monster);
    // Checked before another frame runs, so the popup must send this while it handles the monster
    // message; a request put off to the next frame would still count 0.
    EXPECT_EQ(recorder->Count(M::Call_Info_SetCharcterSkillValue), 1u) << "sent at once";
    RunFrames(2);
    std::vector<int32_t> ranks;
    std::vector<int32_t> ids;
    // The vector can hold entries that are switched off, so only the active ones are collected.
    for (const auto& entry : popup->ActiveSkills)
        if (entry->GameObject().ActiveSelf())
        {
            ranks.push_back(entry->Rank());
            ids.push_back(entry->SkillData()->ID());
        }
    // Skills 301 and 302 take an entry for each of the ranks 1 to 3, and the special skill 303
    // takes one of rank 0: 3 + 3 + 1 = 7.
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 3, 1, 2, 3, 0}));
    EXPECT_EQ(ids, (std::vector<int32_t>{301, 301, 301, 302, 302, 302, 303}));
    EXPECT_EQ(popup->Hp->GetText(), "500");
    // The first entry is chosen: its window raised, the others not.
    EXPECT_TRUE(popup->ActiveSkills[0]->Selection->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->ActiveSkills[0]->Window->Transform().LocalPosition().y, UIMonsterInfomationSkill::SelectionY);
    EXPECT_FALSE(popup->ActiveSkills[1]->Selection->ActiveSelf());
    // Index 4 is skill 302 at rank 2. Choosing it must also undo the first choice: entry 0 loses
    // its mark and its window returns from SelectionY to 0.
    popup->ActiveSkills[4]->OnClick();
    RunFrames(2);
    EXPECT_FALSE(popup->ActiveSkills[0]->Selection->ActiveSelf());
    EXPECT_TRUE(popup->ActiveSkills[4]->Selection->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->ActiveSkills[0]->Window->Transform().LocalPosition().y, 0.0f);
}

TEST_F(MonsterInformationTest, PassiveSkillsFillTheirOwnEntriesAndShowTheirPlainDescription)
{
    UseTexts({{"KO", "skill_p1\tThorns\nskill_p1_text\tReflects damage\n"
                     "skill_p2\tRegrowth\nskill_p2_text\tHeals each turn\n"}});
    // The active skills are listed again, with their ids alone, because enemy 1 still refers to
    // them; only the passives need a name and a description here.
    tables.Set<Table_Skill_info>("id,skill_name,skill_explication\n301\n302\n303\n"
                                 "401,skill_p1,skill_p1_text\n402,skill_p2,skill_p2_text\n");
    tables.Load();
    auto* popup = engine::Templates::Instantiate("UI/UIMonsterInformation", canvasObject)
                      ->GetComponent<UIMonsterInformation>();
    RunFrames(1);
    auto monster = std::make_shared<Data_Character_Monster>(Table_Manager::Instance().GetData<Table_Enemy>(1), 7, 1,
                                                            "", "");
    monster->AddPassiveSkill(401);
    monster->AddPassiveSkill(402);
    recorder->SendMessageImmediate(M::Call_MonsterInfomation_SetInfo, monster);
    RunFrames(2);
    ASSERT_GE(popup->PassiveSkills.size(), 2u);
    // Runs over the whole vector, not just the two passives in use, to show that every entry past
    // them is hidden.
    for (size_t i = 0; i < popup->PassiveSkills.size(); ++i)
    {
        const auto& entry = popup->PassiveSkills[i];
        SCOPED_TRACE(i);
        // An assert, because the checks below read the entry's skill, which a hidden entry need
        // not have.
        ASSERT_EQ(entry->GameObject().ActiveSelf(), i < 2);
        if (i >= 2)
            continue;
        // Entries keep the order in which the passives were added: 401 in entry 0, 402 in entry 1.
        EXPECT_EQ(entry->SkillData()->ID(), 401 + static_cast<int32_t>(i));
        EXPECT_EQ(entry->Rank(), 0);
        EXPECT_TRUE(entry->PassiveSkill->ActiveSelf()) << "the icon, not a card";
        EXPECT_FALSE(entry->ActiveSkill->GameObject().ActiveSelf());
        EXPECT_FALSE(entry->Selection->ActiveSelf()) << "the first active skill is the one chosen";
    }
    EXPECT_TRUE(popup->ActiveSkills[0]->Selection->ActiveSelf());

    // Choosing a passive: its plain description, no skill value request, and only it selected.
    recorder->Clear();
    popup->PassiveSkills[1]->OnClick();
    RunFrames(2);
    EXPECT_EQ(popup->SkillName->GetText(), "Regrowth");
    EXPECT_EQ(popup->SkillInfo->GetText(), "Heals each turn");
    // The recorder was cleared just before the click, so requests made for the active skill chosen
    // on opening do not count here.
    EXPECT_EQ(recorder->Count(M::Call_Info_GetSkillValue), 0u);
    EXPECT_TRUE(popup->PassiveSkills[1]->Selection->ActiveSelf());
    EXPECT_FALSE(popup->PassiveSkills[0]->Selection->ActiveSelf());
    EXPECT_FALSE(popup->ActiveSkills[0]->Selection->ActiveSelf());
}

} // namespace

// Each stat row names what its value is: the critical row's value is the critical rate and the
// critical damage together, so it is labelled as critical, not as the rate alone.
TEST_F(MonsterInformationTest, EachStatRowIsLabelledAsWhatItsValueHolds)
{
    // Both critical texts are defined and differ, so a row labelled with the wrong key reads
    // "Critical Rate" and fails.
    UseTexts({{"KO", "ui_hp\tHP\nui_attack\tAttack\nui_defence\tDefence\nui_critical\tCritical Rate\n"
                     "ui_critical_ability\tCritical\n"}});
    engine::GameObject* root = engine::Templates::Instantiate("UI/UIMonsterInformation", canvasObject);
    auto* popup = root->GetComponent<UIMonsterInformation>();
    RunFrames(1);
    const struct
    {
        const char* row;
        const char* label;
        engine::Ref<engine::ui::Text>* value;
    } rows[] = {{"Stat_0", "HP", &popup->Hp},
                {"Stat_1", "Attack", &popup->AttackAbility},
                {"Stat_2", "Defence", &popup->DefenceAbility},
                {"Stat_3", "Critical", &popup->CriticalAbility}};
    for (const auto& r : rows)
    {
        engine::GameObject* row = root->FindInChildren(r.row);
        ASSERT_NE(row, nullptr) << r.row;
        engine::GameObject* name = row->Find("Name");
        ASSERT_NE(name, nullptr) << r.row;
        // Searched below "Name" and not below the row, where the text of the value could be found
        // instead.
        const auto* label = name->GetComponentInChildren<engine::ui::Text>();
        ASSERT_NE(label, nullptr) << r.row;
        EXPECT_EQ(label->GetText(), r.label) << r.row;
        // Tested before it is dereferenced on the next line, which ties label and value together:
        // a correct label beside a value from another row still fails.
        ASSERT_TRUE(*r.value) << r.row;
        EXPECT_TRUE((*r.value)->GameObject().IsChildOf(row)) << r.row << ": its value is in another row";
    }
}
