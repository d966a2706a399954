// The collection album and the heroine detail's skill tab, drawn with the SDL2 backend over the
// pack's pictures and compared with the stored PNGs under src/team/testdata; a missing PNG is
// written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Skill_info.h"
#include "team/CollectionFixture.h"
#include "team/UICollection_CharacterInfo.h"
#include "team/UICollection_CharacterInfoTap.h"
#include "ui/testing/ScreenshotTest.h"
#include "team/UICollection.h"

namespace
{

// Each line holds a key, a tab and the text. The last line ends in a newline too, because SetUp
// appends the fixture's own texts directly behind it.
const char* const SkillTexts =
    "skill_name_21\tPiercing Lance\nskill_name_22\tIron Guard\nskill_name_23\tComet Charge\n"
    "skill_name_24\tSteady Footing\nskill_name_25\tShield Wall Order\n"
    "skill_expl_21\tDeals moderate damage to one enemy and may inflict Defence Down.\n"
    "skill_expl_22\tGrants Shield to all allies. Effect: small.\n"
    "skill_expl_24\tRaises her own physical defence.\n"
    "skill_expl_25\tAs leader, raises the physical defence of all allies.\n";

// Runs the collection fixture on top of the screenshot test, with real pictures and with skills
// for one heroine.
class CollectionScreens : public collection_testing::CollectionTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        // The base comes first; the skill rows, texts and resource folders below then replace or
        // add to what it prepared.
        CollectionTestOf::SetUp();
        // Heroine 2's skills under the pictures the pack draws for her, with their shipped
        // names, so the skill tab shows her cards.
        tables.Set<Table_Skill_info>("id,skill_name,skill_explication,skill_card_image,skill_icon_image\n"
                                     "21,skill_name_21,skill_expl_21,card_brielle_1,icon_skill_brielle_1\n"
                                     "22,skill_name_22,skill_expl_22,card_brielle_2,icon_skill_brielle_2\n"
                                     "23,skill_name_23,skill_expl_23,card_brielle_3,icon_skill_brielle_3\n"
                                     "24,skill_name_24,skill_expl_24,card_brielle_4,icon_skill_brielle_4\n"
                                     "25,skill_name_25,skill_expl_25,card_brielle_5,icon_skill_brielle_5\n");
        // Rows given to Set are read by this Load, so it has to follow them.
        tables.Load();
        UseTexts({{"KO", std::string(SkillTexts) + CollectionTexts()}});
        // Resources and bundles come from the folders the build names, so the test doesn't depend
        // on the directory it is started in.
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        // Ties the picture names to the numbers the image lookup uses; a heroine left out here
        // would have no entry to be found by.
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}, {"delphine", "1004"},
                           {"esme", "1005"},  {"fenna", "1006"},   {"gwen", "1007"},  {"halle", "1008"}};
        ResourceLoad::SetImageIndex(std::move(index));
    }
    // Windows are opened under the screenshot's screen object, so that they are part of the drawn
    // picture.
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(CollectionScreens, TheAlbumWithOwnedUnownedAndRecruitableHeroines)
{
    Open("UICollection");
    // Twelve steps of 0.05 make 0.6 seconds, the same on every run, so that the picture is taken
    // at a fixed moment.
    RunFrames(12, 0.05);
    ExpectStoredPicture("collection_album", "src/team/testdata/collection_album.png");
}

TEST_F(CollectionScreens, TheDetailOfAnOwnedHeroineOnItsSkillTab)
{
    Open("UICollection_CharacterInfo");
    // The detail window gets its heroine by message, so it must be open already. Heroine 2 is the
    // one whose skills SetUp defines.
    Send(MessageID::Call_CollectionCharacterInfo_SetValkyrieData, engine::Payload(player->GetValkyrie(2)));
    // The tab is switched after the heroine is set, so the skill tab has someone to show.
    Send(MessageID::Event_CollectionCharacterInfo_ChangedTap, UICollection_CharacterInfoTap::Tap::Skill);
    RunFrames(12, 0.05);
    ExpectStoredPicture("collection_detail_skill", "src/team/testdata/collection_detail_skill.png");
}

} // namespace
