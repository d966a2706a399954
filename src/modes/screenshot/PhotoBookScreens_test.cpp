// The photo book page of the collection screen, two of its four pictures still locked, drawn
// with the SDL2 backend over the pack's pictures and compared with the stored PNG under
// src/modes/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "modes/ModesTemplates.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Album.h"
#include "team/CollectionFixture.h"
#include "team/UICollection.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

class PhotoBookScreens : public collection_testing::CollectionTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        CollectionTestOf::SetUp();
        UseTexts({{"KO", "ui_collection_tab_album\tAlbum\nui_collection_tab_picture\tPhoto Book\n"
                         "n1\tMeadow Morning\nn2\tNight at the Gate\nn3\tMeeting in the Mist\nn4\tSong of "
                         "the Forest\n"}});
        // The tables are read before the pack becomes the resources.
        tables.Set<Table_Album>(
            "id,resource_name,open_condition,string_name,string_lock\n"
            "1,story_ecg_castle,11,n1,l1\n2,story_ecg_gate,12,n2,l2\n3,story_ecg_forest,0,n3,l3\n"
            "4,story_ecg_camp,14,n4,l4\n5,story_ecg_company,0,n5,l5\n");
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        RegisterModesTemplates();
    }
    void TearDown() override
    {
        AssetBundleManager::Instance().Reset();
        ResourceLoad::SetDataFolder({});
        CollectionTestOf::TearDown();
    }
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(PhotoBookScreens, ThePhotoBookPageWithTwoLockedPictures)
{
    player = builder.Build();
    player->SetStoryRewardIds({11});
    Open("UICollection");
    Send(MessageID::Event_Collection_Tab_Change, engine::Payload(UICollection::TabCollection::Picture));
    RunFrames(12, 0.05);
    ExpectStoredPicture("photo_book_page", "src/modes/testdata/photo_book_page.png");
}

} // namespace
