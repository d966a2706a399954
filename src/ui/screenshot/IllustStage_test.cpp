// The heroine's large illustration from the content pack (her animated illustration as the
// common widgets build it, or her still picture) stood on the stages of the screens that show
// her: the heroine window, the collection's heroine page, the summon's introduction card, and
// a wide box.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "resources/testing/BuiltPack.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonTemplates.h"
#include "ui/UITemplateParts.h"
#include "ui/testing/DrawnIllustration.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;

class IllustStage : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        ScreenshotTest::SetUp();
        RegisterCommonWidgetTemplates();
    }
    void TearDown() override
    {
        ScreenshotTest::TearDown();
        pack.reset();
    }

    std::unique_ptr<boot_testing::BuiltPack> pack;
};

// Her feet stand on the stage's bottom edge, she is centred in it and whole inside it, and as
// large as it allows (as high as the stage, or as wide). The same holds when she is set again
// on the same stage (the next heroine of the window) and when she is mirrored.
TEST_F(IllustStage, TheHeroineStandsOnEveryStage)
{
    struct Case
    {
        const char* screen;
        engine::Vector2 position;
        engine::Vector2 size;
        bool still;
        bool flip;
    };
    const Case cases[] = {
        {"heroine window", {-340, -40}, {420, 520}, false, false},
        {"heroine window, still", {-340, -40}, {420, 520}, true, false},
        {"collection", {-380, -20}, {420, 520}, false, true},
        {"summon card", {-320, 0}, {500, 700}, false, false},
        {"summon card, still", {-320, 0}, {500, 700}, true, true},
        {"wide box", {0, -200}, {900, 240}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.screen);
        GameObject* holder = ui_template::Placed("Illust", screen, {0.5f, 0.5f}, c.position, c.size);
        UICommonIllustImage* illust = UICommonIllustImage::AddTo(*holder);
        for (const char* key : {"aster", "iris"})
        {
            SCOPED_TRACE(key);
            illust->SetIllustraion(key, 0, c.flip, false, c.still);
            illust->StandOnStage();
            RunFrames(2, 0.05);
            EXPECT_EQ(holder->GetComponentInChildren<engine::skeleton::SkeletonGraphic>() != nullptr, !c.still);
            const engine::Rect stage = RectTransform::Of(*holder).ScreenRect();
            const engine::Rect drawn = ui_testing::DrawnIllustration(*holder);
            ASSERT_GT(drawn.height, 0.0f);
            EXPECT_NEAR(drawn.y, stage.y, 1.0f) << "her feet stand on the stage's bottom edge";
            EXPECT_NEAR(drawn.x + drawn.width / 2, stage.x + stage.width / 2, 1.0f);
            EXPECT_GE(drawn.x, stage.x - 1.0f);
            EXPECT_LE(drawn.x + drawn.width, stage.x + stage.width + 1.0f);
            EXPECT_LE(drawn.y + drawn.height, stage.y + stage.height + 1.0f) << "her head is on the stage";
            EXPECT_TRUE(std::abs(drawn.height - stage.height) < 1.0f || std::abs(drawn.width - stage.width) < 1.0f)
                << drawn.width << " x " << drawn.height << " in " << stage.width << " x " << stage.height;
        }
        GameObject::Destroy(holder);
        RunFrames(1, 0.05);
    }
}

// The summon's introduction card stands her on its stage, then its clip brings her top and
// then her middle to the card's centre: each bone's point lands there at the fitted size.
TEST_F(IllustStage, TheSummonCardBringsHerBonesToItsCentre)
{
    GameObject* holder = ui_template::Placed("Image_Illust", screen, {0.25f, 0.5f}, {0, 0}, {500, 700});
    UICommonIllustImage* illust = UICommonIllustImage::AddTo(*holder);
    illust->SetIllustraion("aster", 0, false, true, false);
    illust->StandOnStage();
    RunFrames(2, 0.05);
    const float fitted = illust->Spine()->Transform().LocalScale().x;
    EXPECT_LT(fitted, 1.0f) << "she is taller than the card";
    const engine::Rect stage = RectTransform::Of(*holder).ScreenRect();
    const engine::Vector2 centre{stage.x + stage.width / 2, stage.y + stage.height / 2};
    const struct
    {
        const char* follower;
        void (UICommonIllustImage::*away)();
    } steps[] = {{"top", &UICommonIllustImage::AwayFromFollwerTop},
                 {"mid", &UICommonIllustImage::AwayFromFollwerMid}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.follower);
        (illust->*step.away)();
        RunFrames(2, 0.05);
        GameObject* bone = illust->Spine()->GameObject().Find(step.follower);
        ASSERT_NE(bone, nullptr);
        const engine::Vector3 at = bone->Transform().Position();
        EXPECT_NEAR(at.x, centre.x, 1.0f);
        EXPECT_NEAR(at.y, centre.y, 1.0f);
        EXPECT_FLOAT_EQ(illust->Spine()->Transform().LocalScale().x, fitted) << "she keeps her fitted size";
    }
}

} // namespace
