// The collection album and the heroine detail's skill tab, drawn with the SDL2 backend over the
// pack's pictures and compared with the stored PNGs under src/team/testdata; a missing PNG is
// written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "team/CollectionFixture.h"
#include "team/UICollection_CharacterInfo.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

class CollectionScreens : public collection_testing::CollectionTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        CollectionTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}, {"delphine", "1004"},
                           {"esme", "1005"},  {"fenna", "1006"},   {"gwen", "1007"},  {"halle", "1008"}};
        ResourceLoad::SetImageIndex(std::move(index));
    }
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(CollectionScreens, TheAlbumWithOwnedUnownedAndRecruitableHeroines)
{
    Open("UICollection");
    RunFrames(12, 0.05);
    ExpectStoredPicture("collection_album", "src/team/testdata/collection_album.png");
}

TEST_F(CollectionScreens, TheDetailOfAnOwnedHeroineOnItsSkillTab)
{
    Open("UICollection_CharacterInfo");
    Send(MessageID::Call_CollectionCharacterInfo_SetValkyrieData, engine::Payload(player->GetValkyrie(2)));
    Send(MessageID::Event_CollectionCharacterInfo_ChangedTap, UICollection_CharacterInfoTap::Tap::Skill);
    RunFrames(12, 0.05);
    ExpectStoredPicture("collection_detail_skill", "src/team/testdata/collection_detail_skill.png");
}

} // namespace
