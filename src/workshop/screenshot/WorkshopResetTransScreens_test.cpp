// The heroine reset tab with a heroine's refund preview, the transcendence tab with a heroine
// chosen, and its confirmation, drawn with the SDL2 backend over the pack's pictures and
// compared with the stored PNGs under src/workshop/testdata; a missing PNG is written and the
// test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "core/Msg_DeliveryData.h"
#include "engine/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/testing/ScreenshotTest.h"
#include "workshop/UIWorkshop_ResetCharacter_ListItem.h"
#include "workshop/UIWorkshop_Trans_Character_List.h"
#include "workshop/UIWorkshop_Trans_Character_List_Item.h"
#include "workshop/WorkshopGrowthFixture.h"

namespace
{
using M = MessageID;
using workshop_testing::HeroRecord;

// Joins the growth fixture's workshop set-up to a screenshot test, so each case opens a tab,
// drives it by clicks or messages, runs a few frames and compares the picture. The resource
// lookups it configures are process-wide, so they are set before a tab opens.
class WorkshopResetTransScreens : public workshop_testing::GrowthTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        GrowthTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        // Fixed name and key pairs keep the picture lookups independent of an index left by
        // another test.
        index.valkyries = {{"aster", "1001"},    {"brielle", "1002"}, {"corra", "1003"},
                           {"delphine", "1004"}, {"esme", "1005"},    {"fenna", "1006"}};
        ResourceLoad::SetImageIndex(std::move(index));
        // Cleared here and again in TearDown, so skeletons cached by one test are not reused by
        // another.
        engine::skeleton::SkeletonData::ClearCache();
    }
    void TearDown() override
    {
        engine::skeleton::SkeletonData::ClearCache();
        // The index is static and outlives the fixture, so it is emptied for the tests that
        // follow.
        ResourceLoad::SetImageIndex({});
        GrowthTestOf::TearDown();
    }
    engine::GameObject* Parent() override { return screen; }

    // Heroines built here differ only by id; fields not named keep the defaults of HeroRecord.
    static HeroRecord Grown(int32_t id)
    {
        return {.id = id, .level = 60, .awake = 5, .star = 5, .equipLevels = {20, 20}};
    }
};

TEST_F(WorkshopResetTransScreens, ResetTabWithARefundPreview)
{
    builder.Item(10004, 2);
    OpenWith({{.id = 2001, .level = 10, .exp = 90, .awake = 2, .star = 2, .equipLevels = {2, 1}, .prefixes = {1, 0},
               .skills = {3, 1, 2}},
              {.id = 2005, .level = 24}, {.id = 2002, .level = 12}, {.id = 2004, .level = 9}},
             UIWorkshopTap::ValKyrieReset);
    player->SetPDiamond(40);
    // Finds the row by heroine id, so the list's sort order does not matter. A row may hold no
    // info, hence the check before the dereference.
    for (auto* item : workshop->GetComponentsInChildren<UIWorkshop_ResetCharacter_ListItem>(true))
        if (item->ItemInfo() && item->ItemInfo()->valkyrie->ID() == 2001)
            item->OnClick();
    // Six steps of 0.05 s put the picture 0.3 s after the click, the same moment on each run.
    RunFrames(6, 0.05);
    ExpectStoredPicture("workshop_reset_preview", "src/workshop/testdata/workshop_reset_preview.png");
}

TEST_F(WorkshopResetTransScreens, TranscendenceTabWithAHeroineChosenAndItsConfirmation)
{
    builder.Gold(100000).Item(23, 50).Item(5001, 8);
    OpenWith({Grown(2001), Grown(2005), Grown(2004)}, UIWorkshopTap::Trans);
    Send(M::Event_Workshop_Trans_OnClick_Character,
         engine::Payload(std::make_shared<UIWorkshop_Trans_Character_List_Item::SlotInfo>(
             UIWorkshop_Trans_Character_List_Item::SlotInfo{player->GetValkyrie(2001)})));
    RunFrames(6, 0.05);
    ExpectStoredPicture("workshop_transcendence", "src/workshop/testdata/workshop_transcendence.png");

    // Leaves only messages sent from the button press onwards for the loop below.
    recorder->Clear();
    Send(M::Request_Workshop_Trans_OnClick_TransButton);
    engine::GameObject* popup = engine::Templates::Instantiate("UI/Popup_Notice_Transcendence", screen);
    // Stops here on failure, or a missing PNG would be stored without the popup in it.
    ASSERT_NE(popup, nullptr);
    recorder->SendMessageImmediate(M::Call_Info_EventUserData);
    // Passes on by hand what was queued for after the popup's push: the inner message is unwrapped
    // and sent only now, when the popup exists to receive it.
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
            if (auto delivery = m.data.As<Msg_DeliveryData>())
                recorder->SendMessage(delivery->SendMessageID, delivery->SendMessageData);
    RunFrames(6, 0.05);
    ExpectStoredPicture("workshop_transcendence_confirm", "src/workshop/testdata/workshop_transcendence_confirm.png");
}
} // namespace
