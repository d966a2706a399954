// The heroine reveal: first-get and result views, skip and skip-owned, per-affiliation
// entries, the introduction card's voice and the transcendence grade mark.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "game/Audio.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/HeroInfo.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/GachaProductionTemplates.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonIntroductionCharacter.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using CharInfo = UICommonGachaCharacterProduction::CharInfo;

// Only id, affiliation and grade vary. All rows share the text keys hero_name and hero_first, so
// tests tell heroines apart by id and not by name.
std::string CharacterRow(int id, int affiliation, int grade)
{
    return std::to_string(id) + "," + std::to_string(affiliation) + "," + std::to_string(grade) +
           ",101,10011,10012,10013,10014,10015,2001,2002,aster,1001,,,hero_name,a,h,w,b,bl,st,l1,l2,d1,d2,s,"
           "hero_first,cv_text,12,12\n";
}

class GachaProductionTest : public ui_testing::UIFrameworkTest
{
protected:
    GachaProductionTest()
    {
        // The templates are registered first because Instantiate below looks one of them up by its
        // path.
        RegisterGachaProductionTemplates();
        // The two languages give hero_name different texts, so a card's name line and its English
        // line can be told apart.
        UseTexts({{"KO", "hero_name\t아스터\nhero_first\t잘 부탁해\n"}, {"EN", "hero_name\tAster\n"}});
        recorder = Record({M::Call_Audio_PlayGacha, M::Call_Audio_Voice_LastOne, M::Call_Audio_PlayFX,
                           M::Call_Audio_Stop_Voice_LastOne});
        engine::GameObject* o =
            engine::Templates::Instantiate("UI/CommonUI/UICommonGachaCharacterProduction", canvasObject);
        production = o->GetComponent<UICommonGachaCharacterProduction>();
        RunFrames(1);
    }

    // Heroines 2001 to 2010; those at the 1-based positions in `fresh` are new.
    static std::vector<CharInfo> Summon(int count, std::vector<int> fresh)
    {
        std::vector<CharInfo> list;
        // Position i maps to row 2000 + i, so Summon(10, {3, 7}) marks 2003 and 2007 as new.
        for (int i = 1; i <= count; ++i)
            list.push_back({Table_Manager::Instance().GetData<Table_Character>(2000 + i),
                            std::find(fresh.begin(), fresh.end(), i) != fresh.end()});
        return list;
    }

    int ShownId() const
    {
        // A finished sequence leaves the index equal to the list's size, and the result is then 0.
        const auto& list = production->List();
        const auto index = static_cast<size_t>(production->CurrentIndex());
        return index < list.size() ? list[index].CharTable->id : 0;
    }

    static bool Active(const engine::Ref<engine::skeleton::Animator>& animator)
    {
        // Looks at the animator's own object, which is the one the production switches on and off;
        // a hidden parent would not show here.
        return animator && animator->GameObject().ActiveSelf();
    }

    // Members initialise in declaration order, so this one must stay above tables, which is built
    // from it.
    game_testing::TempResources resources{"gacha_production"};
    // The rows cover affiliations 1 to 6, and 2009 carries 9 to reach the fallback entry. Only
    // 2001 and 2003 have a voice row.
    game_testing::FixtureTables tables{
        resources,
        {
            {"Character", CharacterRow(2001, 1, 3) + CharacterRow(2002, 2, 3) + CharacterRow(2003, 3, 4) +
                              CharacterRow(2004, 4, 3) + CharacterRow(2005, 5, 3) + CharacterRow(2006, 6, 3) +
                              CharacterRow(2007, 1, 5) + CharacterRow(2008, 2, 3) + CharacterRow(2009, 9, 3) +
                              CharacterRow(2010, 3, 3)},
            {"Voice", "2001,,,,,,,,,,,,,,voice_2001_get,,,,\n2003,,,,,,,,,,,,,,voice_2003_get,,,,\n"},
        }};
    BusRecorder* recorder = nullptr;
    UICommonGachaCharacterProduction* production = nullptr;
};

TEST_F(GachaProductionTest, TenHeroinesWithTheThirdAndSeventhNew)
{
    ASSERT_NE(production, nullptr);
    int ends = 0;
    production->Set(Summon(10, {3, 7}), [&] { ++ends; }, true);
    EXPECT_TRUE(production->SkipOld->ActiveSelf()) << "offered: the summon starts on an owned heroine";
    EXPECT_EQ(ShownId(), 2001);
    production->OnClickSkip();
    EXPECT_EQ(ShownId(), 2002) << "an owned heroine is skipped at once";
    production->OnClickSkip();
    EXPECT_EQ(ShownId(), 2003);
    EXPECT_TRUE(Active(production->Animators_New[2]));
    production->OnClickSkip();
    EXPECT_EQ(ShownId(), 2003) << "her first-get animation cannot be skipped";
    RunFrames(125); // 2 s of first-get animation
    EXPECT_FALSE(Active(production->Animators_New[2]));
    EXPECT_TRUE(Active(production->Animators_Result[2])) << "then her result view";
    production->OnClickSkip();
    EXPECT_EQ(ShownId(), 2004);
    // Six rounds lead from 2004 to 2010. The wait matters in the third, which reaches 2007: she is
    // new, so the next click counts only after her first-get animation has ended.
    for (int i = 0; i < 6; ++i)
    {
        production->OnClickSkip();
        RunFrames(125);
    }
    EXPECT_EQ(ShownId(), 2010);
    EXPECT_EQ(ends, 0);
    // 2010 is the tenth entry, so this click takes the index to 10, the list's size, and the
    // callback fires.
    production->OnClickSkip();
    EXPECT_EQ(ends, 1);
    // The finished sequence has no current animator and its callback is emptied, so this click
    // changes nothing.
    production->OnClickSkip();
    EXPECT_EQ(ends, 1) << "the callback runs once";
}

TEST_F(GachaProductionTest, SkipOwnedLeavesTheShownAndTheNewOnes)
{
    production->Set(Summon(10, {3, 7}), [] {}, true);
    production->OnClickSkipOld();
    // The heroine who was on screen stays in the list at index 0; the step past her shows only in
    // the current index, which is now 1.
    ASSERT_EQ(production->List().size(), 3u);
    EXPECT_EQ(production->List()[0].CharTable->id, 2001);
    EXPECT_EQ(production->List()[1].CharTable->id, 2003);
    EXPECT_EQ(production->List()[2].CharTable->id, 2007);
    EXPECT_EQ(ShownId(), 2003) << "the owned heroine shown is stepped past at once";
    EXPECT_FALSE(production->SkipOld->ActiveSelf());
}

TEST_F(GachaProductionTest, OneOwnedHeroineEndsWithOneSkip)
{
    int ends = 0;
    // With IsGacha false neither Set nor Update switches SkipOld on, so the next check also relies
    // on the template starting with it off.
    production->Set(Summon(1, {}), [&] { ++ends; }, false);
    EXPECT_FALSE(production->SkipOld->ActiveSelf()) << "not a summon";
    production->OnClickSkip();
    EXPECT_EQ(ends, 1);
}

TEST_F(GachaProductionTest, AffiliationEntriesAndTheirFallback)
{
    engine::testing::LogRecorder log;
    EXPECT_EQ(UICommonGachaCharacterProduction::AffiliationIndex(4), 3u);
    EXPECT_EQ(UICommonGachaCharacterProduction::AffiliationIndex(6), 5u);
    // The count is cumulative: 4 and 6 must add no warning, and then 0 and 9 add one each, which
    // gives the 2 expected below.
    EXPECT_EQ(log.Count("affiliation", engine::LogType::Warning), 0u);
    EXPECT_EQ(UICommonGachaCharacterProduction::AffiliationIndex(0), 0u);
    EXPECT_EQ(UICommonGachaCharacterProduction::AffiliationIndex(9), 0u);
    EXPECT_EQ(log.Count("affiliation", engine::LogType::Warning), 2u);

    // Positions count from 0 here: list[3] is heroine 2004 and list[8] is 2009, whose affiliation
    // 9 falls back to entry 0.
    auto list = Summon(9, {});
    production->Set({list[3]}, [] {}, false); // affiliation 4
    EXPECT_TRUE(Active(production->Animators_Result[3]));
    production->Set({list[8]}, [] {}, false); // affiliation 9
    EXPECT_TRUE(Active(production->Animators_Result[0]));
}

// Each affiliation's story backgrounds belong to its cards: only the background of the card
// playing is drawn, the others stay out of sight instead of covering it.
TEST_F(GachaProductionTest, OnlyThePlayingCardsBackgroundIsDrawn)
{
    // Collects the indices of the images that are active together with all their parents.
    // ActiveSelf would still report an image whose card is switched off.
    const auto drawn = [&](const std::vector<engine::Ref<engine::ui::Image>>& images)
    {
        std::vector<size_t> out;
        for (size_t i = 0; i < images.size(); ++i)
            if (images[i] && images[i]->GameObject().ActiveInHierarchy())
                out.push_back(i);
        return out;
    };
    auto list = Summon(4, {3});
    // An owned heroine goes straight to her result view, so only StoryBackground2, the list tied
    // to the result cards, may draw, at index 4 - 1 = 3.
    production->Set({list[3]}, [] {}, false); // owned, affiliation 4: her result card
    EXPECT_EQ(drawn(production->StoryBackground1), std::vector<size_t>{});
    EXPECT_EQ(drawn(production->StoryBackground2), std::vector<size_t>{3});
    // This Set hides the result view of the one before it through HideAll, which is why
    // StoryBackground2 must now draw nothing.
    production->Set({list[2]}, [] {}, false); // new, affiliation 3: her first-get card
    EXPECT_EQ(drawn(production->StoryBackground1), std::vector<size_t>{2});
    EXPECT_EQ(drawn(production->StoryBackground2), std::vector<size_t>{});
}

TEST_F(GachaProductionTest, VoiceOnlyOnCardsWithAnIntroduction)
{
    auto list = Summon(3, {3});
    production->Set({list[0]}, [] {}, false); // owned: the result card, no introduction text
    // 2001 does have a voice row, so the zero comes from the kind of card and not from absent
    // voice data.
    EXPECT_EQ(recorder->Count(M::Call_Audio_Voice_LastOne), 0u);
    // Takes the same path as FillCard, from the animator to its parent's card component.
    auto* card = production->Animators_Result[0]->GameObject().Parent()->GetComponent<UICommonIntroductionCharacter>();
    EXPECT_EQ(card->TMP_Name[0]->GetText(), "아스터");
    EXPECT_EQ(card->TMP_NameEng[0]->GetText(), "Aster");
    EXPECT_EQ(card->TMP_CV->GetText(), "cv_text");

    production->Set({list[2]}, [] {}, false); // new: the first-get card with its introduction
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Call_Audio_Voice_LastOne), 1u);
    auto* first = production->Animators_New[2]->GameObject().Parent()->GetComponent<UICommonIntroductionCharacter>();
    EXPECT_EQ(first->TMP_Introduce->GetText(), "잘 부탁해");
    // Row 2003 has grade 4 in the table, and a plain reveal shows that base grade.
    EXPECT_EQ(first->Image_Grade->Sprite(), "Sprites/mark_grade_4");
}

TEST_F(GachaProductionTest, TranscendenceShowsTheGradeReachedAndItsEffect)
{
    struct Case
    {
        int upgrade;            // transcendence steps over the base grade 3
        const char* badge;
        bool srFx;
        bool sound;
    };
    // Base grade 3 plus 0 steps gives badge 3 with the SR effect and its sound; 3 plus 2 gives
    // badge 5 with neither of them.
    for (const Case& c : {Case{0, "Sprites/mark_grade_3", true, true}, Case{2, "Sprites/mark_grade_5", false, false}})
    {
        SCOPED_TRACE(c.upgrade);
        auto user = std::make_shared<Data_User>();
        // The steps reach the card through the user's own record of hero 2001, since her table row
        // holds only the base grade.
        Network::HeroInfo hero;
        hero.hero_id = 2001;
        hero.level = 1;
        hero.upgrade = c.upgrade;
        user->SetValkyrieInfo(hero, false);
        // Both cases share one recorder, so the sound count below is per case only after this.
        recorder->Clear();
        production->TranscendenceSet(Summon(1, {}), user, [] {}, false);
        EXPECT_FALSE(production->Button_SKip->Interactable()) << "until the grade mark";
        auto* card =
            production->Animators_Result[0]->GameObject().Parent()->GetComponent<UICommonIntroductionCharacter>();
        // No heroine in this summon is new, so the result view plays at once and its transcendence
        // state can be checked without running a frame.
        EXPECT_EQ(production->Animators_Result[0]->GetCurrentAnimatorStateInfo(0).name,
                  UICommonGachaCharacterProduction::TranscendenceState);
        EXPECT_EQ(card->Image_Grade->Sprite(), c.badge);
        RunFrames(64); // the clip raises CheckGrade after 1 s
        // OnMessage enables the button only for the grade mark message, so this also proves that
        // the message arrived.
        EXPECT_TRUE(production->Button_SKip->Interactable());
        EXPECT_EQ(card->SRFx->ActiveSelf(), c.srFx);
        EXPECT_FALSE(card->SSRFx->ActiveSelf());
        EXPECT_EQ(recorder->Count(M::Call_Audio_PlayFX), c.sound ? 1u : 0u);
        // Ends this case's one-heroine sequence before the next case starts on the same
        // production.
        production->OnClickSkip();
        RunFrames(1);
    }
}

} // namespace

// A card in English leaves its English-name line empty rather than show the name twice, and a
// row whose voice actor is "-" (none) leaves that line empty.
TEST_F(GachaProductionTest, AnEnglishCardShowsTheNameOnceAndNoDashForAMissingVoiceActor)
{
    UseTexts({{"KO", "hero_name\t아스터\n"}, {"EN", "hero_name\tAster\n"}}, TextManager::Language::EN);
    // Works on a copy, so that changing cv below leaves the shared table row as it was.
    Table_Character row = *Table_Manager::Instance().GetData<Table_Character>(2001);
    auto* card = production->Animators_Result[0]->GameObject().Parent()->GetComponent<UICommonIntroductionCharacter>();
    ASSERT_NE(card, nullptr);
    // The order matters: the dash comes second on the same card, so the test also shows that the
    // earlier cv_text is removed.
    for (const char* cv : {"cv_text", "-"})
    {
        row.cv = cv;
        card->Set(row);
        EXPECT_EQ(card->TMP_Name[0]->GetText(), "Aster");
        EXPECT_EQ(card->TMP_NameEng[0]->GetText(), "");
        EXPECT_EQ(card->TMP_CV->GetText(), row.cv == "-" ? "" : "cv_text");
    }
}
