// The info window on its skill tab with value lines, and the skill upgrade popup, drawn with
// the SDL2 backend over the pack's pictures and compared with the stored PNGs under
// src/heroine/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include "records/Msg_BattleSkill.h"
#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Resources.h"
#include "heroine/HeroineFixture.h"
#include "heroine/UICharacterInfo_Button_Tap.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Awakening_skill.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Skill_info.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

class SkillScreens : public heroine_testing::HeroineTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        HeroineTestOf::SetUp();
        // The doubled backslash puts a backslash and an n into the text itself, where a real
        // newline would end the row of the list and cut the value lines off after the first.
        UseTexts({{"KO", std::string(heroine_testing::WindowTexts) +
                         "skill_101\tStarfall Slash\nskill_102\tGuarding Light\n"
                         "skill_103\tDawn Breaker\nskill_104\tCalm Mind\nskill_105\tBanner of Hope\n"
                         "expl_101\tDeals @1@ damage.\nexpl_105\tAllies gain attack.\n"
                         "lv_101\tDamage#@1@\\nHits#@2@\\nEffect-Heal#@5@-@6@\nlv_103\tDamage#@1@\n"
                         "ui_awken_limit_leaderskill\tOpens at awakening {0}\n"
                         "ui_skill_training\tTrain\nui_skill_upgrade\tUpgrade\nui_skill_lock\tLocked\n"
                         "ui_skilltype_normal\tActive Skill\nui_skilltype_awaken\tAwakening Skill\n"
                         "ui_skill_lv_max\tMaximum level\n"}});
        // The last five columns name skills 101 to 105, each of which needs its row in
        // Table_Skill_info below. The image key has to match the one put into the image index.
        tables.Set<Table_Character>(
            "id,grade,name,image_key,affiliation,skill_id,skill2_id,special_skill_id,passive_id,leader_skill_id\n"
            "1,3,hero_1,aster,1,101,102,103,104,105\n");
        tables.Set<Table_Skill_info>(
            "id,skill_type,skill_name,skill_explication,skill_lv_up_value,skill_card_image,skill_icon_image\n"
            "101,1#2#3,skill_101,expl_101,lv_101,card_aster_1,icon_skill_aster_1\n"
            "102,1#1#1,skill_102,expl_101,lv_101,card_aster_2,icon_skill_aster_2\n"
            "103,1#1#1,skill_103,expl_101,lv_103,card_aster_3,icon_skill_aster_3\n"
            "104,1,skill_104,expl_101,lv_103,card_aster_4,icon_skill_aster_4\n"
            "105,1,skill_105,expl_105,lv_103,card_aster_5,icon_skill_aster_5\n");
        // The row of skill level 2 asks for two of item 30 and 4000 gold; the player below gets
        // exactly two of that item and 12000 gold. Row 3 asks for nothing.
        tables.Set<Table_Basic_skill>("skill_level,needitem_id,needitem_count,token,gold,time\n"
                                      "1,30,1,0,2000,0\n2,30,2,3,4000,0\n3,30,0,0,0,0\n");
        tables.Set<Table_Awakening_skill>("skill_level,needitem_id,needitem_count,token,gold,time\n"
                                          "1,31,1000,0,1000,0\n2,31,0,0,0,0\n");
        // Row 0 opens nothing and ends at level 30, which agrees with the 30 and the zeros given
        // to Hero below.
        tables.Set<Table_Advancement>("advancement_id,max_level,open_ability\n0,30,0\n1,40,4\n2,50,1\n");
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}};
        ResourceLoad::SetImageIndex(std::move(index));
        player = LoggedIn();
        user->User = player;
        // Not yet awakened: the leader and passive slots both show their locked look.
        auto hero = Hero(1, 24, 30, 0, 0, 0);
        // The levels are set before Heroines is called, because the braces there copy `hero`; a
        // later change to the local would not reach the heroine on screen.
        hero.skill_levels = {2, 1, 1};
        Heroines({hero});
        player->SetItem(30, 2);
        player->SetItem(31, 1200);
        player->SetItem(51, 2);
        player->SetGold(12000);
        // The skill-value service's answers, fixed for the picture.
        auto* values = engine::GameObject::Create("Values")->AddComponent<BusRecorder>(
            std::vector<MessageID>{M::Call_Info_GetSkillValue});
        // The answer is given through the request's callback while the message is still being
        // sent, so a text has its number before Send runs its frames.
        values->SetReaction([](BusRecorder&, const BusRecorder::Received& m) {
            // A payload of another type, or a request without a callback, is passed over.
            if (auto request = m.data.As<Msg_BattleGetSkillValue>(); request && request->Callback)
            {
                const auto& list = request->SkillExplicationInfo.ChangeValueList;
                // The 0 for an empty list just avoids reading a missing first element; the branch
                // that builds the answer does not use it then.
                const int32_t id = list.empty() ? 0 : list[0].ValueID;
                // Without values the level alone decides: level 2 gives 100 + 20 * 2, "Deals
                // 140%". With values the first id, the level and the rank are mixed, so id 5 at
                // level 2 and rank 1 gives 50 + 10 + 1, "61%", and different ids show different
                // numbers in the picture.
                request->Callback(list.empty() ? "Deals " + std::to_string(100 + 20 * request->SkillLevel) + "%"
                                               : std::to_string(id * 10 + request->SkillLevel * 5 + request->SkillRank) + "%");
            }
        });
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }
};

TEST_F(SkillScreens, TheInfoWindowOnItsSkillTab)
{
    engine::GameObject* window = engine::Templates::Instantiate("UI/UICharacterInfo_01", screen);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_ValkyrieData, Heroine(1));
    // The tab's own click handler is called directly, after the heroine is set, so no pointer
    // position is involved. The path has to follow the window's template.
    window->Find("Window/Taps/Tap_Skill")->GetComponent<UICharacterInfo_Button_Tap>()->OnClick();
    RunFrames(12, 0.05);
    ExpectStoredPicture("heroine_skill_tab", "src/heroine/testdata/heroine_skill_tab.png");
}

TEST_F(SkillScreens, TheSkillUpgradePopup)
{
    engine::Templates::Instantiate("UI/UIPopDialog_SkillDetailView_Reinforce", screen);
    Send(M::Call_Info_EventUserData);
    // Index 0 is the first skill, whose entry in skill_levels is 2, so the popup shows a skill
    // that is past its first level and has a further row in Table_Basic_skill.
    Send(M::Call_CharacterInfo_Skill_SetUpgradePopup, Heroine(1)->GetSkillDataByIndex(0));
    RunFrames(6, 0.05);
    ExpectStoredPicture("heroine_skill_upgrade", "src/heroine/testdata/heroine_skill_upgrade.png");
}

} // namespace
