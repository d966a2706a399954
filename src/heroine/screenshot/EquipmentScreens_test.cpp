// The info window's equipment tab and the enhancement popup with materials chosen, drawn with
// the SDL2 backend and compared with the stored PNGs under src/heroine/testdata; a missing PNG
// is written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "engine/Resources.h"
#include "heroine/EnhanceMaterialButtons.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/NavigationTabs.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

class EquipmentScreens : public heroine_testing::EquipmentTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        EquipmentTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}};
        ResourceLoad::SetImageIndex(std::move(index));
        Heroines({Equipped(Hero(1, 24, 30), 4, 7, 1), Hero(2, 12, 30), Hero(3, 40, 50)});
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }
};

TEST_F(EquipmentScreens, TheInfoWindowOnItsEquipmentTab)
{
    engine::Templates::Instantiate("UI/UICharacterInfo_01", screen);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_ValkyrieData, Heroine(1));
    Send(M::Event_CharacterInfo_ChangedTap, UICharacterInfoTap::Equipment);
    RunFrames(12, 0.05);
    ExpectStoredPicture("heroine_equipment_tab", "src/heroine/testdata/heroine_equipment_tab.png");
}

TEST_F(EquipmentScreens, TheEnhancementPopupWithMaterialsAndRate)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_MainEquipment", screen);
    RunFrames(1, 0.05);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_UserData, player);
    Send(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
    engine::GameObject* normal = popup->GetComponent<UICharacterInfo_Equipment>()->NormalPanel.Get();
    for (const char* path : {"Material100/Add", "Material100/Add", "Material102/Add"})
    {
        auto* add = normal->Find(path)->GetComponent<UICharacterInfo_Equipment_Button_EnhanceItem>();
        add->OnPress();
        add->OnRelease();
        RunFrames(2, 0.05);
    }
    RunFrames(6, 0.05);
    ExpectStoredPicture("heroine_enhance_popup", "src/heroine/testdata/heroine_enhance_popup.png");
}

} // namespace
