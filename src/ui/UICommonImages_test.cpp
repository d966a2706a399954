// Heroine images: SD figures, illustrations (animated and still, synchronous and not) and
// the story's character slot.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "resources/testing/BundleFolder.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonMoveImage.h"
#include "ui/UICommonSDImage.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using engine::Color;
using engine::GameObject;
using R = ResourceLoad;

// Builds a skeleton file whose animations each last one second and loop. The bones include the
// three that `UICommonIllustImage` binds its followers to, with "UI_Top" at (5, 150), a height the
// illustration test checks. Names are pasted in unescaped, so they must be free of quotes.
std::string Skeleton(const std::vector<std::string>& animations)
{
    std::string list;
    for (const std::string& a : animations)
        list += std::string(list.empty() ? "" : ", ") + R"({"name": ")" + a + R"(", "duration": 1.0, "loop": true})";
    return R"({"bones": [{"name": "root"}, {"name": "UI_Top", "parent": "root", "x": 5, "y": 150},)"
           R"( {"name": "UI_Middle", "parent": "root", "y": 80}, {"name": "UI_Bottom", "parent": "root"}],)"
           R"( "slots": [], "skins": [{"name": "default", "attachments": {}}, {"name": "skin01", "attachments": {}}],)"
           R"( "animations": [)" +
           list + "]}";
}

std::string Atlas(const std::vector<std::string>& sprites)
{
    std::string list;
    // The separator goes before every name but the first: "a" and "b" give {"sprites": ["a",
    // "b"]}, and no names give an empty list.
    for (const std::string& s : sprites)
        list += std::string(list.empty() ? "" : ", ") + "\"" + s + "\"";
    return "{\"sprites\": [" + list + "]}";
}

// Writes a small set of bundles for every test and builds the components under test by hand. What
// the bundles leave out matters as much as what they hold, because the tests use the gaps to reach
// the fallback and error paths.
class UICommonImagesTest : public ui_testing::UIFrameworkTest
{
protected:
    UICommonImagesTest()
    {
        AssetBundleManager::Instance().Init({});
        RegisterCommonWidgetTemplates();
        // All pictures share this size, and the still test expects the body to come out 600 high
        // from it.
        const std::string png = boot_testing::PngHeader(300, 600);
        // Both heroines get a body, a base face and a smile. There is no "angry" face, which the
        // emotion tests use as the missing one.
        for (const char* key : {"aster", "kira"})
        {
            const std::string full = R::GetValkyrie_FullIllustImageName(key, 0);
            bundles.Write(key, {{full + ".spriteatlas", Atlas({full + "_body", full, full + "_smile"})},
                                {full + "_body.png", png},
                                {full + ".png", png},
                                {full + "_smile.png", png}});
        }
        // Only "aster" gets an animated illustration, and only for the normal skin. "kira" thus
        // exercises the fall back to the still picture, and skin 1 of "aster" a failed load. The
        // back figure has no "Run", so one part can be seen to lack an animation its sibling has.
        bundles.Write("aster", {{"sd_ally_aster_normal_SkeletonData.json", Skeleton({"Stand", "Run"})},
                                {"sd_ally_aster_back_SkeletonData.json", Skeleton({"Stand"})},
                                {"illustration_move_ally_aster_normal_SkeletonData.json", Skeleton({"Idle"})},
                                {"illustration_move_ally_aster_normal.object",
                                 R"({"template": "Illustration_Spine", "parameters": )"
                                 R"({"skeletonData": "illustration_move_ally_aster_normal_SkeletonData"}})"}});
        // The NPC's pictures have no atlas and no separate body, so the story tests also cover a
        // character named by another scheme.
        bundles.Write("npc", {{"illustration_full_npc_mira.png", png}, {"illustration_full_npc_mira_smile.png", png}});
    }
    // The lookup is static and would outlive the test that sets it, so it is emptied after each
    // one.
    ~UICommonImagesTest() override { UICommonMoveImage::SetStoryPositionLookup({}); }

    // The parts are loaded into `Window`, a child of its own, whose active state the tests use to
    // tell a filled figure from an empty one.
    UICommonSDImage* MakeSD()
    {
        GameObject* object = Box("SD", nullptr, {0, 0, 200, 200});
        GameObject* window = GameObject::Create("Window", object);
        auto* sd = object->AddComponent<UICommonSDImage>();
        sd->Window = window;
        return sd;
    }

    // Builds the same tree as `UICommonIllustImage::AddTo`, except that the body is not stretched
    // to its parent.
    UICommonIllustImage* MakeIllust()
    {
        GameObject* object = Box("Illust", nullptr, {0, 0, 400, 700});
        auto* illust = object->AddComponent<UICommonIllustImage>();
        illust->Illustration = GameObject::Create("Illustration", object);
        GameObject* body = GameObject::Create("Body", illust->Illustration.Get());
        illust->ImageIllustration = body->AddComponent<engine::ui::Image>();
        illust->ImageIllustrationEmotion = GameObject::Create("Face", body)->AddComponent<engine::ui::Image>();
        return illust;
    }

    // A test that needs the slot inside an inactive hierarchy passes its own parent.
    UICommonMoveImage* MakeMove(GameObject* parent = nullptr)
    {
        GameObject* object = Box("Move", parent, {100, 0, 500, 700});
        auto* move = object->AddComponent<UICommonMoveImage>();
        move->Window = GameObject::Create("Window", object);
        return move;
    }

    static std::string Full(const char* key) { return R::GetValkyrie_FullIllustImageName(key, 0); }

    // Members are built in the order they are declared, and the tables are constructed from
    // `resources`, so it has to come first. The constructor's body runs after all three, which is
    // why it can already write bundles.
    game_testing::TempResources resources{"common_images"};
    game_testing::FixtureTables tables{
        resources,
        {{"Character", "1001,1,3,101,10011,10012,10013,10014,10015,2001,2002,aster,1001,,,n,a,h,w,b,"
                       "bl,st,l1,l2,d1,d2,s,f,cv,nt,np\n"
                       "1002,1,3,101,10011,10012,10013,10014,10015,2001,2002,kira,1002,,,n,a,h,w,b,"
                       "bl,st,l1,l2,d1,d2,s,f,cv,nt,np\n"},
         {"Character_skin", "1,1001,skin_name,skin1,icon_skin_1,fx,,nav,expl\n"}}};
    boot_testing::BundleFolder bundles{"common_images"};
};

// ---- SD figures ---------------------------------------------------------------------------

TEST_F(UICommonImagesTest, SDFigureLoadsItsPartsAndKeepsARepeatedLoad)
{
    auto* sd = MakeSD();
    // The empty third name means that part is not wanted, so `SubPart2` has to stay null.
    sd->SetSDCharacter(0, "sd_ally_aster_normal", "sd_ally_aster_back", "", 0);
    ASSERT_NE(sd->MainPart(), nullptr);
    ASSERT_NE(sd->SubPart1(), nullptr);
    EXPECT_EQ(sd->SubPart2(), nullptr);
    EXPECT_EQ(sd->SubPart1()->GameObject().SiblingIndex(), 0); // behind the body
    EXPECT_EQ(sd->MainPart()->GameObject().Name(), "sd_ally_aster_normal");
    EXPECT_TRUE(sd->Window->ActiveSelf());
    EXPECT_EQ(sd->CurrentAnimation(), "Stand");
    // A new figure starts transparent and must be fully visible within ten frames.
    EXPECT_FLOAT_EQ(sd->MainPart()->Alpha(), 0.0f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(sd->MainPart()->Alpha(), 1.0f);

    // The animation is applied part by part: a part that does not know the name keeps playing its
    // own.
    sd->SetAnimation("Run", true);
    EXPECT_EQ(sd->MainPart()->CurrentAnimationName(), "Run");
    EXPECT_EQ(sd->SubPart1()->CurrentAnimationName(), "Stand"); // it has no "Run"
    // The pointer shows whether the figure was rebuilt. The same names and skin must keep the
    // object and its "Run"; a changed skin must give a new object that starts again at "Stand".
    engine::skeleton::SkeletonGraphic* main = sd->MainPart();
    sd->SetSDCharacter(0, "sd_ally_aster_normal", "sd_ally_aster_back", "", 0);
    EXPECT_EQ(sd->MainPart(), main);
    EXPECT_EQ(sd->CurrentAnimation(), "Run");

    sd->SetSDCharacter(0, "sd_ally_aster_normal", "sd_ally_aster_back", "", 1); // another skin
    EXPECT_NE(sd->MainPart(), main);
    EXPECT_EQ(sd->CurrentAnimation(), "Stand");
    EXPECT_EQ(sd->MainPart()->CurrentAnimationName(), "Stand");

    // The flip is checked on the sub part, since it has to reach every part and not just the main
    // one.
    sd->SetFlip(true);
    EXPECT_FLOAT_EQ(sd->SubPart1()->Transform().LocalScale().x, -1.0f);
    EXPECT_NE(sd->GetBone("UI_Top"), nullptr);
    sd->RemoveSDCharacter();
    EXPECT_TRUE(sd->IsEmpty());
    EXPECT_FALSE(sd->Window->ActiveSelf());
}

TEST_F(UICommonImagesTest, SDFigureDoesNotRestartTheAnimationItPlays)
{
    auto* sd = MakeSD();
    sd->SetSDCharacter(0, "sd_ally_aster_normal", "", "", 0);
    RunFrames(12);
    // The track entry identifies one start of an animation. Getting the same entry after asking
    // for "Stand" again proves it was not restarted.
    auto entry = sd->MainPart()->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    sd->SetAnimation("Stand", true);
    EXPECT_EQ(sd->MainPart()->GetAnimationState()->GetCurrent(0), entry);
}

TEST_F(UICommonImagesTest, SDTintIsPerFigureAndSurvivesAReload)
{
    const Color grey(0.4f, 0.4f, 0.4f, 1);
    auto* first = MakeSD();
    // Two figures share one skeleton asset, so a tint stored in the asset instead of the figure
    // would show on the second.
    auto* second = MakeSD();
    first->SetSDCharacter(0, "sd_ally_aster_normal", "sd_ally_aster_back", "", 0);
    second->SetSDCharacter(0, "sd_ally_aster_normal", "", "", 0);
    first->SetColor(grey);
    EXPECT_EQ(first->MainPart()->GetSkeleton()->GetColor(), grey);
    EXPECT_EQ(first->SubPart1()->GetSkeleton()->GetColor(), grey);
    EXPECT_EQ(second->MainPart()->GetSkeleton()->GetColor(), Color::White());

    // Another skin forces new parts, which start out untinted, so the figure has to remember its
    // colour and apply it again.
    first->SetSDCharacter(0, "sd_ally_aster_normal", "sd_ally_aster_back", "", 1);
    EXPECT_EQ(first->MainPart()->GetSkeleton()->GetColor(), grey);
    first->ResetColor();
    EXPECT_EQ(first->MainPart()->GetSkeleton()->GetColor(), Color::White());
}

TEST_F(UICommonImagesTest, SDFigureMovesAndFadesWhileTheGameIsPaused)
{
    auto* sd = MakeSD();
    // With the scale at zero, scaled time stands still. The fade and the animation can only
    // advance on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    sd->SetSDCharacter(0, "sd_ally_aster_normal", "", "", 0);
    RunFrames(30);
    EXPECT_FLOAT_EQ(sd->MainPart()->Alpha(), 1.0f);
    auto entry = sd->MainPart()->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_GT(entry->TrackTime(), 0.4f);
    // The scale is static, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// ---- Illustrations ------------------------------------------------------------------------

TEST_F(UICommonImagesTest, IllustrationAnimatedWithFollowersOrStillWithItsBaseFace)
{
    auto* illust = MakeIllust();
    // Flipped, with followers, and with the animated form allowed.
    illust->SetIllustraion("aster", 0, true, true, false);
    ASSERT_NE(illust->Spine(), nullptr);
    EXPECT_EQ(illust->Spine()->CurrentAnimationName(), "Idle");
    EXPECT_FALSE(illust->ImageIllustration->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(illust->Illustration->Transform().LocalScale().x, -1.0f);
    GameObject* top = illust->Spine()->GameObject().Find("top");
    ASSERT_NE(top, nullptr);
    // The follower takes its bone's position during a frame, so one has to pass before it is read.
    RunFrames(1);
    EXPECT_FLOAT_EQ(top->Transform().LocalPosition().y, 150.0f); // on the bone "UI_Top"
    // The object's own scale is 1 here, so moving the bone to the origin is a plain negation: a
    // height of 150 becomes -150. The flip sits on the parent and does not enter into it.
    illust->AwayFromFollwerTop();
    EXPECT_FLOAT_EQ(illust->Spine()->Transform().LocalPosition().x, -top->Transform().LocalPosition().x);
    EXPECT_FLOAT_EQ(illust->Spine()->Transform().LocalPosition().y, -top->Transform().LocalPosition().y);

    ui_testing::GameLogRecorder gameLog;
    // An unknown name must be logged once and leave the running animation alone.
    illust->SetAnimation("NoSuchMotion", true);
    EXPECT_EQ(gameLog.Count("NoSuchMotion"), 1u);
    EXPECT_EQ(illust->Spine()->CurrentAnimationName(), "Idle");

    // No animated template: the still body and the base face.
    illust->SetIllustraion("kira", 0, false, false, false);
    RunFrames(1);
    EXPECT_EQ(illust->Spine(), nullptr);
    EXPECT_TRUE(illust->ImageIllustration->GameObject().ActiveSelf());
    EXPECT_EQ(illust->ImageIllustration->Sprite(), Full("kira") + "_body");
    EXPECT_EQ(illust->ImageIllustrationEmotion->Sprite(), Full("kira"));
    EXPECT_FLOAT_EQ(illust->ImageIllustration->RectTransform().Size().y, 600.0f);

    // The previous call left "kira" on show. The inactive body proves that she was cleared
    // although nothing replaced her.
    illust->SetIllustraion("nobody", 0, false, false, true);
    EXPECT_EQ(gameLog.Count("Resource is Not Exist [Name : nobody]"), 1u);
    EXPECT_FALSE(illust->ImageIllustration->GameObject().ActiveSelf());
}

TEST_F(UICommonImagesTest, IllustrationFadeCallsBackOncePerGraphic)
{
    auto* illust = MakeIllust();
    illust->SetIllustraion("kira", 0, false, false, true);
    int calls = 0;
    illust->SetAlphaByTween(0.0f, 0.1f, engine::tween::Ease::Linear, [&] { ++calls; });
    RunFrames(12);
    EXPECT_EQ(calls, 2); // body and face
    EXPECT_FLOAT_EQ(illust->ImageIllustration->Alpha(), 0.0f);
    // Set directly, without a tween, and checked on the face because the value must reach both
    // graphics.
    illust->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(illust->ImageIllustrationEmotion->Alpha(), 0.5f);
}

TEST_F(UICommonImagesTest, AsynchronousIllustrationCallsBackOnlyWhenTheAssetArrives)
{
    auto* illust = MakeIllust();
    int loaded = 0;
    illust->SetIllustraionAsync("kira", 0, [&] { ++loaded; }, false, false, true);
    EXPECT_EQ(loaded, 0); // never in the frame of the call
    // The decode runs on a worker thread: give it real time between frames.
    const auto waitReal = [&]
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return loaded > 0;
    };
    // Up to 2000 frames, each with a millisecond of real time, ending as soon as the callback has
    // run.
    ASSERT_TRUE(RunUntil(2000, waitReal));
    // A few more frames would reveal a second callback for the same load.
    RunFrames(5);
    EXPECT_EQ(loaded, 1);
    // The asynchronous load is expected to show the picture of the plain name, where the
    // synchronous one above showed the "_body" sprite.
    EXPECT_EQ(illust->ImageIllustration->Sprite(), Full("kira"));

    ui_testing::GameLogRecorder gameLog;
    illust->SetIllustraionAsync("aster", 1, [&] { ++loaded; }, false, false, false); // no animated skin 1
    // A failed load gives no callback to wait for, so the loader's log line marks its end. Only
    // then does an unchanged `loaded` mean anything.
    RunUntil(2000,
             [&]
             {
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                 return gameLog.Count("Load:") > 0;
             });
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(illust->Spine(), nullptr);
    EXPECT_EQ(gameLog.Count("Load:"), 1u);
}

// ---- Story character slot -----------------------------------------------------------------

TEST_F(UICommonImagesTest, StoryCharacterEmotions)
{
    ui_testing::GameLogRecorder gameLog;
    struct Case
    {
        const char* key;
        const char* emotion;
        const char* face;        // face sprite, empty for none
        const char* emotionKey;  // EmotionKey afterwards
        bool error;              // the wrong-emotion line
    };
    const std::string asterFull = Full("aster");
    // The recorder is shared by all rows and matches parts of lines. The text looked for with an
    // empty emotion is the beginning of the one for "angry", so the empty row has to stand before
    // it.
    const Case cases[] = {
        {"aster", "none", "", "", false},
        {"aster", "", "", "", false},
        {"aster", "smile", "_smile", "smile", false},
        {"aster", "angry", nullptr, "", true},
        {"mira", "smile", "illustration_full_npc_mira_smile", "smile", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.key << " / " << c.emotion);
        auto* move = MakeMove();
        move->SetIllustration(c.key, false, c.emotion);
        auto [body, face] = move->GetTargetObject();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(move->SpriteExist());
        EXPECT_EQ(move->EmotionKey(), c.emotionKey);
        // A null `face` expects no sprite at all. For "aster" the text is a suffix to her full
        // name, so an empty one means the base face; for others it is the whole sprite name.
        if (c.face == nullptr)
            EXPECT_EQ(face->Sprite(), "");
        else if (std::string(c.key) == "aster")
            EXPECT_EQ(face->Sprite(), asterFull + c.face);
        else
            EXPECT_EQ(face->Sprite(), c.face);
        EXPECT_EQ(gameLog.Count("!! Wrong Emotion Key !! ResourceKey : " + std::string(c.key) +
                                " / EmotionKey :" + c.emotion),
                  c.error ? 1u : 0u);
    }
}

TEST_F(UICommonImagesTest, StoryCharacterShownAgainOrEmotedFlippedAndDimmed)
{
    auto* move = MakeMove();
    move->SetIllustration("aster", true, "smile");
    auto [body, face] = move->GetTargetObject();
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().x, -1.0f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(body->Alpha(), 1.0f);
    EXPECT_TRUE(move->Window->ActiveSelf());

    // Neither the new flip nor the new emotion is taken over: the scale stays -1 and the emotion
    // "smile".
    move->SetIllustration("aster", false, "none"); // the key already shown: nothing changes
    EXPECT_EQ(move->GetTargetObject().first, body);
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().x, -1.0f);
    EXPECT_EQ(move->EmotionKey(), "smile");

    move->SetEmotion("none");
    EXPECT_EQ(face->Sprite(), Full("aster"));
    EXPECT_EQ(move->EmotionKey(), "");
    // A missing emotion on a character already shown keeps the face in place. In the table test
    // above, the same emotion given at the first showing leaves the face empty.
    move->SetEmotion("angry");
    EXPECT_EQ(face->Sprite(), Full("aster")); // kept
    EXPECT_EQ(move->EmotionKey(), "");

    // Dimming must reach body and face alike, or the face would stand out from its body.
    move->SetColorActive(false);
    EXPECT_EQ(body->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(face->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));

    // Moves the slot itself, as a story scene might. Showing a new key has to undo the shift, so x
    // is 0 again and not 40.
    move->Transform().SetLocalPosition({40, 40, 0});
    move->SetIllustration("mira", false, "");
    EXPECT_FLOAT_EQ(move->Transform().LocalPosition().x, 0.0f); // back where it was made
    EXPECT_EQ(move->ImageKey(), "mira");

    // An unknown key must clear the slot, key and window included, and not keep "mira" on show.
    move->SetIllustration("nobody", false, "");
    EXPECT_EQ(move->ImageKey(), "");
    EXPECT_FALSE(move->EmptyCheck());
    EXPECT_FALSE(move->Window->ActiveSelf());
}

TEST_F(UICommonImagesTest, StoryCharacterSetWhileInactiveLoadsWithItsCallsEmotionAndFlip)
{
    GameObject* stage = GameObject::Create("Stage", canvasObject);
    auto* move = MakeMove(stage);
    // Switched off before the call, so the illustration can only be requested, not loaded. The
    // null body confirms that nothing was built yet.
    stage->SetActive(false);
    move->SetIllustration("aster", true, "smile");
    EXPECT_EQ(move->GetTargetObject().first, nullptr);
    // Activation alone must trigger the load, with the flip and emotion of the earlier call still
    // remembered.
    stage->SetActive(true);
    auto [body, face] = move->GetTargetObject();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(face->Sprite(), Full("aster") + "_smile");
    EXPECT_EQ(move->EmotionKey(), "smile");
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().x, -1.0f);
}

TEST_F(UICommonImagesTest, StoryPositionsMoveAndGrowTheCharacter)
{
    UICommonMoveImage::SetStoryPositionLookup(
        [](std::string_view key) -> std::shared_ptr<const Story_Position>
        {
            if (key != "aster")
                return nullptr;
            // The first vector moves the character and the second is added to its size: 1000 + 100
            // gives the width 1100, and 1000 + 50 the height 1050 expected below.
            return std::make_shared<Story_Position>(Story_Position{"aster", {10, -20, 0}, {100, 50, 0}});
        });
    auto* move = MakeMove();
    move->SetIllustration("aster", false, "");
    auto [body, face] = move->GetTargetObject();
    EXPECT_FLOAT_EQ(body->Transform().LocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(body->Transform().LocalPosition().y, -20.0f);
    EXPECT_FLOAT_EQ(body->RectTransform().Size().x, 1100.0f);
    EXPECT_FLOAT_EQ(face->RectTransform().Size().y, 1050.0f);

    move->ModifyStoryPosition({"mira", {5, 5, 5}, {1, 1, 0}}); // another key: nothing
    EXPECT_FLOAT_EQ(body->Transform().LocalPosition().x, 10.0f);
    // The growth replaces the earlier one instead of adding to it: the width is 1000 + 20 = 1020,
    // not 1120. The position expected is one more than the value passed on both axes, so 5 and 6
    // become 6 and 7.
    move->ModifyStoryPosition({"aster", {5, 6, 0}, {20, 30, 0}});
    EXPECT_FLOAT_EQ(body->Transform().LocalPosition().x, 6.0f);
    EXPECT_FLOAT_EQ(body->Transform().LocalPosition().y, 7.0f);
    EXPECT_FLOAT_EQ(body->RectTransform().Size().x, 1020.0f);
    EXPECT_FLOAT_EQ(face->RectTransform().Size().y, 1030.0f);
}

} // namespace
