// The shared widgets drawn with the SDL2 backend: a reward grid of a recycled list,
// scrolled by a row and a half, above a team row with its grade frames, and an SD figure.
// The frame is compared with the stored PNG src/ui/testdata/common_widgets_screen.png;
// when it is missing the test writes it and says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "resources/AssetBundleManager.h"
#include "resources/testing/BundleFolder.h"
#include "core/ID_Currency.h"
#include "game/testing/GameTestSupport.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UICommonTemplates.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/screenshot/ScreenParts.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using engine::GameObject;
using ui_template::Placed;
using engine::ui::RectTransform;

// A square sprite: a coloured rim around a dark or clear middle.
void WriteFrame(const fs::path& file, uint8_t r, uint8_t g, uint8_t b, bool filled)
{
    ASSERT_TRUE(engine::testing::WriteTestPicture(file, 48, 48, [&](int x, int y) {
        const bool rim = x < 4 || y < 4 || x >= 48 - 4 || y >= 48 - 4;
        return engine::testing::Rgba{rim ? r : uint8_t(20), rim ? g : uint8_t(24), rim ? b : uint8_t(40),
                                     rim || filled ? uint8_t(255) : uint8_t(0)};
    }));
}

// A list item that shows its data, a count of gold, in the reward cell it carries.
class RewardItem : public UIListItemBase
{
public:
    void UpdateInfo() override
    {
        if (auto* cell = GameObject().GetComponentInChildren<UICommonRewardSlot>(true))
            cell->Set(ID_Currency::Gold, 0, _data.ValueOr(0) * 100, false, false);
    }
};

class UICommonWidgetsScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        const uint8_t colours[5][3] = {{150, 150, 150}, {80, 170, 90}, {70, 120, 220}, {170, 80, 210}, {235, 180, 40}};
        for (int i = 0; i < 5; ++i)
        {
            const std::string n = std::to_string(i + 1);
            WriteFrame(resources.Root() / ("Sprites/frame_grade_" + n + ".png"), colours[i][0], colours[i][1],
                       colours[i][2], false);
            WriteFrame(resources.Root() / ("Sprites/mark_grade_" + n + ".png"), colours[i][0], colours[i][1],
                       colours[i][2], true);
        }
        WriteFrame(resources.Root() / "Sprites/panel.png", 60, 60, 90, true);
        // The team row's marks: the leader's crown, the awakening steps and the rebirth pips.
        WriteFrame(resources.Root() / "Sprites/mark_leader.png", 240, 200, 90, true);
        for (const char* step : {"1", "2", "3", "4", "5"})
            WriteFrame(resources.Root() / ("Sprites/mark_awaken_" + std::string(step) + ".png"), 200, 120, 230, true);
        WriteFrame(resources.Root() / "Sprites/pip_rebirth.png", 250, 220, 120, true);
        AssetBundleManager::Instance().Init({});
        bundles.Write("aster", {{"sd_ally_aster_normal_SkeletonData.json",
                                 R"({"bones": [{"name": "root"}], "slots": [], "skins": [{"name": "default",)"
                                 R"( "attachments": {}}], "animations": [{"name": "Stand", "duration": 1.0,)"
                                 R"( "loop": true}]})"}});

        ScreenshotTest::SetUp();
        RegisterCommonWidgetTemplates();
        engine::Templates::Register("ScreenRewardItem",
                                    [](GameObject& root)
                                    {
                                        // Placed from the content's upper left corner.
                                        RectTransform& rt = RectTransform::Of(root);
                                        rt.SetAnchors({0, 1}, {0, 1});
                                        rt.SetSizeDelta({110, 110});
                                        GameObject* cell =
                                            engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", &root);
                                        RectTransform::Of(*cell).StretchToParent();
                                        root.AddComponent<RewardItem>();
                                    });
    }

    game_testing::TempResources resources{"common_widgets_screen"};
    game_testing::FixtureTables tables{resources, {{"Content_resources", "2,gold,1,cur_gold,icon_gold,e,,n\n"}}};
    boot_testing::BundleFolder bundles{"common_widgets_screen"};
};

TEST_F(UICommonWidgetsScreen, AScrolledRewardGridAboveATeamRowAndAnSDFigure)
{
    GameObject* view = Placed("RewardList", screen, {0, 1}, {40, -30}, {720, 360});
    view->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(36, 40, 64));
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetMovementType(engine::ui::MovementType::Unrestricted);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& crt = RectTransform::Of(*content);
    crt.SetAnchors({0, 1}, {0, 1});
    crt.SetPivot({0, 1});
    crt.SetSizeDelta({720, 360});
    scroll->SetContent(&crt);
    auto* list = view->AddComponent<UIListVertical>();
    list->ContentWindow = &crt;
    list->SlotObject = "ScreenRewardItem";
    list->ScrollableMaxItemCount = 3;
    UIListBase::DataList data;
    for (int i = 1; i <= 60; ++i)
        data.emplace_back(i);
    list->Reset();
    list->Set(70, -70, 120, 120, 6, std::move(data));
    content->Transform().SetLocalPosition({0, 180, 0}); // a row and a half down
    RunFrames(2, 0.05);

    ui_testing::PlaceTeamRow(screen, {"", "", "", ""});
    ASSERT_NE(ui_testing::PlaceSDFigure(screen, "sd_ally_aster_normal"), nullptr);
    RunFrames(6, 0.05);

    ExpectStoredPicture("common_widgets_screen", "src/ui/testdata/common_widgets_screen.png");
}

} // namespace
