// The reward cell, the cost widgets, the heroine cell and the team panel, on their
// templates, with fixture tables and bundles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "resources/testing/BundleFolder.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_ItemInfo.h"
#include "game/Audio.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIAssetBundleImage.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonContentIcon.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UICommonTemplates.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UIResourceIcon.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using engine::Color;
using engine::GameObject;
using R = ResourceLoad;

const Color Red(1, 0, 0, 1);
const Color Grey(0.5f, 0.5f, 0.5f, 1);

// Fixture for the widget tests. The base class and the data members are built before the
// constructor body runs, so the tables and the bundle folder exist by the time the images are
// written and the templates registered. Each test then makes its widget from a registered template
// and calls it directly.
class UICommonWidgetsTest : public ui_testing::UIFrameworkTest
{
protected:
    UICommonWidgetsTest()
    {
        AssetBundleManager::Instance().Init({});
        // One image serves for every sprite, because the tests compare sprite names and not
        // pixels.
        const std::string png = boot_testing::PngHeader(64, 64);
        // icon_formation_none, which formation row 2 names, is left out on purpose:
        // TeamInfoCellsAndFormation needs a row whose icon cannot be found.
        bundles.Write("icons", {{"icon_gold.png", png},
                                {"icon_item_7.png", png},
                                {"icon_skin_9.png", png},
                                {"icon_formation_line.png", png}});
        // The file names come from the same ResourceLoad helpers that the assertions call, so a
        // change to the naming scheme needs no edit here.
        bundles.Write("aster", {{R::GetValkyrie_PieceImageName("aster") + ".png", png},
                                {R::GetValkyrie_TokenImageName("aster") + ".png", png},
                                {R::GetValkyrie_PotraitImageName("aster", 0) + ".png", png}});
        RegisterCommonWidgetTemplates();
    }

    template <class T>
    T* Make(const std::string& name)
    {
        // The object goes under the canvas, and the result is null when nothing was instantiated
        // or the object carries no T.
        GameObject* object = engine::Templates::Instantiate("UI/CommonUI/" + name, canvasObject);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Reads the object's own flag and not its parents', so a part counts as active even inside a
    // hidden holder. A null pointer counts as not active.
    static bool Active(const engine::Component* c) { return c != nullptr && c->GameObject().ActiveSelf(); }
    template <class T>
    static bool Active(const engine::Ref<T>& ref)
    {
        // The branch must be constexpr: the other one hands ref.Get() to the Component overload,
        // which would not have to compile for a GameObject. The discarded branch is not
        // instantiated.
        if constexpr (std::is_same_v<T, GameObject>)
            return ref && ref->ActiveSelf();
        else
            return Active(ref.Get());
    }

    // Must stay above tables, which takes it in its constructor. Members are built in declaration
    // order and destroyed in reverse, so the tables also go first.
    game_testing::TempResources resources{"common_widgets"};
    // The tests lean on these keys: content resource 2 draws icon_gold, heroine 1001 is "aster"
    // and shows grade 3, skin 9 and item 7 have their own icons, and formations 1 and 2 differ in
    // whether their icon can be loaded. A changed id or icon here breaks the literals in the
    // tests.
    game_testing::FixtureTables tables{
        resources,
        {
            {"Content_resources", "2,gold,1,cur_gold,icon_gold,cur_gold_expl,,nav_get_gold\n"},
            {"Character", "1001,1,3,101,10011,10012,10013,10014,10015,2001,2002,aster,1001,,,hero_name,a,h,w,b,"
                          "bl,st,l1,l2,d1,d2,s,hero_first,cv,nav_token,nav_piece\n"},
            {"Character_skin", "9,1001,skin_name,skin1,icon_skin_9,fx,,nav_get_skin,skin_expl\n"},
            {"Item", "7,1,item_name,item_expl,icon_item_7,0,0,0,nav_use_item,nav_get_item,1,0,10\n"},
            {"Repeat_goods", "4,30,script,icon,1,0,100,3,0,30,0,0,0,repeat_name,repeat_expl,icon_gold\n"},
            {"Formation_Info", "1,1,f_name,f_info,0,0,0,1,1,500,50,4000,3000,2000,1000,icon_formation_line,1.1\n"
                               "2,2,f_name,f_info,0,0,0,1,1,500,50,4000,3000,2000,1000,icon_formation_none,1.1\n"},
        }};
    boot_testing::BundleFolder bundles{"common_widgets"};
};

// ---- Reward cell --------------------------------------------------------------------------

TEST_F(UICommonWidgetsTest, RewardCountFollowsTheTwoVisibilitySwitches)
{
    struct Case
    {
        int type, id, count;
        bool zeroVisible, belowOneVisible;
        const char* text; // written text
        bool red;
        bool shown;
    };
    // Text and visibility are decided separately. The first switch picks between a red "0" and an
    // empty text for a count of 0; the second decides whether counts of 1 and less are seen. So 0
    // with (true, false) is written in red yet hidden, 1 with (false, false) is written but
    // hidden, and 2 is shown with both switches off. A negative count gives an empty text, like an
    // unwanted zero.
    const Case cases[] = {
        {ID_Currency::Item, 7, 0, true, true, "0", true, true},
        {ID_Currency::Item, 7, 0, false, true, "", false, true},
        {ID_Currency::Item, 7, 0, true, false, "0", true, false},
        {ID_Currency::Item, 7, 0, false, false, "", false, false},
        {ID_Currency::Gold, 0, 1, false, false, "1", false, false},
        {ID_Currency::Gold, 0, 1, false, true, "1", false, true},
        {ID_Currency::Gold, 0, 2, false, false, "2", false, true},
        {ID_Currency::Gold, 0, 1234567, false, false, "1,234,567", false, true},
        {ID_Currency::Gold, 0, -5, false, true, "", false, true},
    };
    auto* cell = Make<UICommonRewardSlot>("UICommonRewardSlot");
    ASSERT_NE(cell, nullptr);
    // One cell takes all the cases in turn, so each Set must also undo the last one: the white
    // text of the second case follows a red one, and the shown count of the sixth follows a hidden
    // one.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.count << " " << c.zeroVisible << c.belowOneVisible);
        cell->Set(c.type, c.id, c.count, c.zeroVisible, c.belowOneVisible);
        EXPECT_EQ(cell->Count->GetText(), c.text);
        EXPECT_EQ(cell->Count->GetColor(), c.red ? Red : Color::White());
        EXPECT_EQ(Active(cell->Count), c.shown);
        EXPECT_TRUE(Active(cell->Icon)); // gold and the item have icons
    }
}

TEST_F(UICommonWidgetsTest, RewardCountKeepsToItsBoxAtAnyAmount)
{
    // The cell is reused: a small amount after a huge one is drawn at the template's size again.
    struct Case
    {
        int count;
        const char* text;
        bool smaller; // drawn below the template's size
    };
    // Large and small amounts alternate, so a size that was shrunk once and kept would fail at
    // 999,999, right after the largest int, 2,147,483,647.
    const Case cases[] = {
        {5, "5", false},
        {2147483647, "2,147,483,647", true},
        {999999, "999,999", false},
        {1000000000, "1,000,000,000", true},
        {12, "12", false},
    };
    auto* cell = Make<UICommonRewardSlot>("UICommonRewardSlot");
    ASSERT_NE(cell, nullptr);
    // Size and box are read before the first Set, since a Set may shrink the font and the
    // comparison needs the template's own value.
    const int templateSize = cell->Count->FontSize();
    const float box = cell->Count->RectTransform().Size().x;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        cell->Set(ID_Currency::Gold, 0, c.count, false, false);
        EXPECT_EQ(cell->Count->GetText(), c.text);
        EXPECT_EQ(cell->Count->FontSize() < templateSize, c.smaller);
        const auto& lines = cell->Count->LayoutLines(0.0f);
        // The single line is asserted first: a wrapped amount could pass the width check below
        // with its first line alone, and front() needs a line to exist.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_LE(lines.front().width, box);
    }
}

TEST_F(UICommonWidgetsTest, RewardPicturesByTypeAndMissingRows)
{
    auto* cell = Make<UICommonRewardSlot>("UICommonRewardSlot");
    ASSERT_NE(cell, nullptr);

    // A piece is drawn in the heroine picture with a grade badge, in place of the plain icon and
    // its back. The badge is grade 3, from the row of heroine 1001.
    cell->Set(ID_Currency::ValkyriePiece, 1001, 3, false, false);
    EXPECT_TRUE(Active(cell->ValkryeImage));
    EXPECT_FALSE(Active(cell->Back));
    EXPECT_FALSE(Active(cell->Icon));
    EXPECT_EQ(cell->ValkryeImage->Sprite(), R::GetValkyrie_PieceImageName("aster"));
    EXPECT_EQ(cell->ValkryeImageGrade->Sprite(), "Sprites/mark_grade_3");

    // Same heroine id, other type: the token picture must replace the piece picture left by the
    // Set before.
    cell->Set(ID_Currency::ValkyrieAvatar, 1001, 3, false, false);
    EXPECT_EQ(cell->ValkryeImage->Sprite(), R::GetValkyrie_TokenImageName("aster"));

    // Skins go back to the plain icon, so this also checks that Icon and Back return after the two
    // heroine pictures.
    cell->Set(ID_Currency::ValkyrieSkin, 9, 1, false, false);
    EXPECT_TRUE(Active(cell->Icon));
    EXPECT_TRUE(Active(cell->Back));
    EXPECT_EQ(cell->Icon->Sprite(), "icon_skin_9");

    // A whole heroine is drawn by a nested character cell, which shows portrait and grade frame
    // but no level.
    cell->Set(ID_Currency::Valkyrie, 1001, 1, false, false);
    EXPECT_TRUE(Active(cell->CharacterSlot));
    UICommonCharacterSlot* heroine = cell->CharacterCell();
    ASSERT_NE(heroine, nullptr);
    EXPECT_TRUE(Active(heroine->CharacterImage));
    EXPECT_EQ(heroine->CharacterImage->Sprite(), R::GetValkyrie_PotraitImageName("aster", 0));
    EXPECT_FALSE(Active(heroine->LevelWindow));
    EXPECT_EQ(heroine->GradeFrame->Sprite(), "Sprites/frame_grade_3");
    // Setting the same reward twice would leave two children in the holder if the nested cell were
    // made anew each time.
    cell->Set(ID_Currency::Valkyrie, 1001, 1, false, false);
    EXPECT_EQ(cell->CharacterSlot->ChildCount(), 1u); // the cell is reused, not stacked

    // Ids without a row: no picture, the count is still written, and the back stays, so the
    // cell is seen and its tap lands on it (a piece of a known heroine hid it just before),
    // also where the result screens take the back off heroine rewards.
    for (int type : {ID_Currency::ValkyriePiece, ID_Currency::ValkyrieAvatar, ID_Currency::ValkyrieSkin,
                     ID_Currency::Valkyrie, ID_Currency::Item})
    {
        SCOPED_TRACE(type);
        cell->Set(ID_Currency::ValkyriePiece, 1001, 3, false, false);
        // No fixture table has the id 424242, so the lookup fails for each of the five types.
        cell->Set(type, 424242, 5, false, false);
        EXPECT_TRUE(Active(cell->Back));
        EXPECT_FALSE(Active(cell->Icon));
        EXPECT_FALSE(Active(cell->ValkryeImage));
        EXPECT_FALSE(Active(cell->CharacterSlot));
        EXPECT_EQ(cell->Count->GetText(), "5");
        // Both ways of hiding the back are tried, and neither may take effect while the cell has
        // no picture to show.
        cell->SetEnableBack(false);
        EXPECT_TRUE(Active(cell->Back));
        cell->SetBack(false);
        EXPECT_TRUE(Active(cell->Back));
    }
    // A known heroine's piece draws its own frame: the back goes when asked.
    cell->Set(ID_Currency::ValkyriePiece, 1001, 3, false, false);
    cell->SetEnableBack(false);
    EXPECT_FALSE(Active(cell->Back));
    cell->SetEnableBack(true);

    // With this type the id selects a Content_resources row: 2 leads to icon_gold. ShownCurrencyID
    // is 0 for such a reward.
    cell->Set(Type_ContentResources::Currency, 2, 1, false, false);
    EXPECT_EQ(cell->ShownCurrencyID(), 0);
    EXPECT_TRUE(Active(cell->Icon));
    EXPECT_EQ(cell->Icon->Sprite(), "icon_gold");
}

TEST_F(UICommonWidgetsTest, RewardGradeBadgePastItsArrayShowsTheLastEntry)
{
    auto* cell = Make<UICommonRewardSlot>("UICommonRewardSlot");
    // Heroine 1001 has grade 3, which needs a third entry. With two in the array the cell takes
    // the last, mark_grade_2, and logs one warning in place of reading past the end.
    cell->Sprites_Grade = {"Sprites/mark_grade_1", "Sprites/mark_grade_2"};
    cell->Set(ID_Currency::ValkyriePiece, 1001, 1, false, false);
    EXPECT_EQ(cell->ValkryeImageGrade->Sprite(), "Sprites/mark_grade_2");
    EXPECT_EQ(log.Count("grade badge", engine::LogType::Warning), 1u);
}

TEST_F(UICommonWidgetsTest, RewardTapOpensTheItemInfoExceptForBoostersAndContentResources)
{
    BusRecorder* bus = Record({MessageID::Call_UI_Push_Popup, MessageID::Call_UI_MessageAfterPush});
    auto* cell = Make<UICommonRewardSlot>("UICommonRewardSlot");
    const auto tap = [&]
    {
        cell->OnClick();
        RunFrames(30); // past the repeat guard
    };

    cell->Set(ID_Currency::Booster, 4, 1, false, false);
    tap();
    cell->Set(Type_ContentResources::Currency, 2, 1, false, false);
    tap();
    // Checked before the item's tap, so the messages read below by index 0 and 1 can only come
    // from that tap.
    EXPECT_TRUE(bus->Messages().empty());

    cell->Set(ID_Currency::Item, 7, 3, false, false);
    tap();
    // The order matters: the popup is pushed first, and the second message carries what is to be
    // delivered once it is there.
    ASSERT_EQ(bus->Ids(), (std::vector<MessageID>{MessageID::Call_UI_Push_Popup, MessageID::Call_UI_MessageAfterPush}));
    EXPECT_EQ(bus->Messages()[0].data.ValueOr(std::string()), "UIItemInfo");
    // The content is nested twice: the outer payload names the message to pass on,
    // Call_ItemInfo_Info, and the inner one holds the type and id of the reward, here Item and 7.
    auto delivery = bus->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->SendMessageID, MessageID::Call_ItemInfo_Info);
    auto info = delivery->SendMessageData.As<Msg_ItemInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->CurrentcyID, ID_Currency::Item);
    EXPECT_EQ(info->ItemID, 7);
}

TEST_F(UICommonWidgetsTest, RewardAppearWithAndWithoutAnimator)
{
    BusRecorder* audio = Record({MessageID::Call_Audio_PlayFX});
    auto* bare = Make<UICommonRewardSlot>("UICommonRewardSlot");
    engine::Component::Destroy(bare->Animator.Get());
    // A destroyed component goes away with the frame, so one frame is run before the cell is used
    // without its animator.
    RunFrames(1);
    // The cell is switched off first, so the check below proves that PlayAnimation itself switches
    // it on.
    bare->GameObject().SetActive(false);
    bare->Fxs = {"fx_a", "fx_b", "fx_c"};
    bare->PlayAnimation(3, UICommonRewardSlot::Type_FxGrade::Epic);
    EXPECT_TRUE(bare->GameObject().ActiveSelf());
    EXPECT_TRUE(Active(bare->Window));
    RunFrames(30);
    // Sounds are set in Fxs and the grade is Epic, yet without an animator the cell just appears,
    // and stays silent even after the 30 frames in which a delayed sound could have come.
    EXPECT_EQ(audio->Count(MessageID::Call_Audio_PlayFX), 0u);

    auto* cell = Make<UICommonRewardSlot>("UICommonRewardSlot");
    // The animator starts disabled and is enabled when the cell's turn comes, as the last checks
    // of this test show.
    EXPECT_FALSE(cell->Animator->Enabled());
    // The first argument is the cell's place in the row, which sets its delay: 5 × 0.02 s = 0.1 s.
    // Until then the window is hidden and the button off.
    cell->PlayAnimationFast(5, UICommonRewardSlot::Type_FxGrade::None);
    EXPECT_FALSE(Active(cell->Window));
    EXPECT_FALSE(cell->Button->Interactable()); // a cell not yet drawn takes no tap
    RunFrames(4); // 0.067 s: not yet 5 × 0.02
    EXPECT_FALSE(Active(cell->Window));
    // Eight frames in all make about 0.133 s, past the delay of 0.1 s.
    RunFrames(4);
    EXPECT_TRUE(Active(cell->Window));
    EXPECT_TRUE(cell->Button->Interactable());
    EXPECT_TRUE(cell->Animator->Enabled());
    EXPECT_EQ(cell->Animator->GetCurrentAnimatorStateInfo().name, "Appear");
}

// A cell whose screen turned its taps off keeps them off after its appear, and one switched
// off while it waits takes taps again (its appear is dropped with the cell).
TEST_F(UICommonWidgetsTest, RewardAppearGivesTheButtonBackItsOwnState)
{
    auto* off = Make<UICommonRewardSlot>("UICommonRewardSlot");
    off->Button->SetInteractable(false);
    off->PlayAnimationFast(2, UICommonRewardSlot::Type_FxGrade::None);
    // The longer delay is 3 × 0.02 s = 0.06 s, so the ten frames below, about 0.167 s, cover both
    // calls. After them the button must have the state it had before the first call, not one that
    // the waiting gave it.
    off->PlayAnimationFast(3, UICommonRewardSlot::Type_FxGrade::None); // played again while waiting
    RunFrames(10);
    EXPECT_TRUE(Active(off->Window));
    EXPECT_FALSE(off->Button->Interactable());

    auto* hidden = Make<UICommonRewardSlot>("UICommonRewardSlot");
    hidden->PlayAnimationFast(5, UICommonRewardSlot::Type_FxGrade::None);
    EXPECT_FALSE(hidden->Button->Interactable());
    // No frame is run after this: the button must be given back at once when the cell is switched
    // off, as a dropped wait would never do it later.
    hidden->GameObject().SetActive(false);
    EXPECT_TRUE(hidden->Button->Interactable());
}

TEST_F(UICommonWidgetsTest, RewardEnableTintsIconAndCount)
{
    auto* cell = Make<UICommonRewardSlot>("UICommonRewardSlot");
    cell->Set(ID_Currency::Gold, 0, 10, false, false);
    // Disabling tints the icon and the count alike, and enabling must bring the icon back to plain
    // white.
    cell->SetEnable(false);
    EXPECT_EQ(cell->Icon->GetColor(), Grey);
    EXPECT_EQ(cell->Count->GetColor(), Grey);
    cell->SetEnable(true);
    EXPECT_EQ(cell->Icon->GetColor(), Color::White());
}

TEST_F(UICommonWidgetsTest, RewardHighlightWithoutTemplateLogsItsError)
{
    // The recorder must exist before the call whose error it is to count.
    ui_testing::GameLogRecorder gameLog;
    auto* cell = Make<UICommonRewardSlot>("UICommonRewardSlot");
    cell->EnableRewardFX(true);
    EXPECT_EQ(gameLog.Count("EnableRewardFX NULL!!"), 1u);
    // The registered template builds an empty object, which is enough because the test only looks
    // for it by name among the cell's children.
    engine::Templates::Register("TestHighlight", [](GameObject&) {});
    cell->FxRewardGetObject = "TestHighlight";
    cell->EnableRewardFX(true);
    GameObject* highlight = cell->GameObject().FindInChildren("TestHighlight");
    ASSERT_NE(highlight, nullptr);
    // Switching the highlight off hides the object and keeps it, so the pointer found above can
    // still be read.
    cell->EnableRewardFX(false);
    EXPECT_FALSE(highlight->ActiveSelf());
}

// ---- Cost widgets -------------------------------------------------------------------------

TEST_F(UICommonWidgetsTest, MaterialStringTextsAndColours)
{
    const Color origin(0.2f, 0.6f, 0.9f, 1);
    // 0.2745 is 70/255, the dark grey for a count that is used up.
    const Color exhausted(0.2745f, 0.2745f, 0.2745f, 1);
    GameObject* object = GameObject::Create("Cost", canvasObject);
    // The colour is set before UIMaterialString is added, so it is in place whenever that
    // component reads the label's own colour, to which it must return after red or grey.
    object->AddComponent<engine::ui::Text>()->SetColor(origin);
    auto* cost = object->AddComponent<UIMaterialString>();
    auto* text = object->GetComponent<engine::ui::Text>();
    struct Case
    {
        std::function<void()> call;
        const char* text;
        Color color;
    };
    // The needed amount comes first in the call but last in the text: Set(10, 3) writes "3/10",
    // red because 3 is less than 10, and an exact match is enough. SetCost compares the same way
    // but writes the cost alone. SetCount turns grey when the count has reached its limit, even
    // with true, and also when the flag is false; 3 of 10 with true keeps the label's colour. Lone
    // amounts and multipliers are red at 0.
    const Case cases[] = {
        {[&] { cost->Set(0); }, "0", Red},
        {[&] { cost->Set(1500); }, "1,500", origin},
        {[&] { cost->Set(10, 3); }, "3/10", Red},
        {[&] { cost->Set(10, 10); }, "10/10", origin},
        {[&] { cost->SetCost(100, 99); }, "100", Red},
        {[&] { cost->SetCost(100, 100); }, "100", origin},
        {[&] { cost->SetCount(10, 10, true); }, "10/10", exhausted},
        {[&] { cost->SetCount(10, 0, false); }, "0/10", exhausted},
        {[&] { cost->SetCount(10, 3, true); }, "3/10", origin},
        {[&] { cost->SetMultiCount(4); }, "x4", origin},
        {[&] { cost->SetMultiCount(0); }, "x0", Red},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        c.call();
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_EQ(text->GetColor(), c.color);
    }
    // Without a label nothing happens.
    GameObject::Create("Bare", canvasObject)->AddComponent<UIMaterialString>()->Set(3, 1);
}

TEST_F(UICommonWidgetsTest, MaterialImageSwitchesSpriteAndButton)
{
    GameObject* object = GameObject::Create("Cost", canvasObject);
    auto* image = object->AddComponent<engine::ui::Image>();
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* material = object->AddComponent<UIMaterialImage>();
    // The order is fixed by use: the first sprite is for enough, the second for too little.
    // Set(100, 50) takes the second and disables the button, and Set(100, 100) takes the first.
    material->Sprites = {"Sprites/button_blue", "Sprites/button_gray"};
    material->TargetButton = button;
    material->Set(100, 50);
    EXPECT_EQ(image->Sprite(), "Sprites/button_gray");
    EXPECT_FALSE(button->Enabled());
    material->Set(100, 100);
    EXPECT_EQ(image->Sprite(), "Sprites/button_blue");
    EXPECT_TRUE(button->Enabled());
}

TEST_F(UICommonWidgetsTest, SelfLoadingIcons)
{
    GameObject* holder = GameObject::Create("Holder", canvasObject);
    // The holder is inactive while the icons are built, so that their names and keys are filled in
    // before the components start. Switching it on below is what makes them load.
    holder->SetActive(false);
    GameObject* iconObject = GameObject::Create("Icon", holder);
    auto* iconImage = iconObject->AddComponent<engine::ui::Image>();
    iconObject->AddComponent<UIResourceIcon>()->IconName = "icon_gold";
    GameObject* background = GameObject::Create("Background", holder);
    auto* backgroundImage = background->AddComponent<engine::ui::Image>();
    // No bundle of this fixture holds wall_a, so the image must end up disabled and not be drawn
    // without its sprite.
    background->AddComponent<UIAssetBundleImage>()->BackgroundName = "wall_a";
    GameObject* content = GameObject::Create("Content", holder);
    auto* contentImage = content->AddComponent<engine::ui::Image>();
    auto* contentIcon = content->AddComponent<UICommonContentIcon>();
    // 2 is the key of the Content_resources row whose icon is icon_gold.
    contentIcon->KeyValue = 2;
    contentIcon->Icon = contentImage;
    holder->SetActive(true);

    EXPECT_EQ(iconImage->Sprite(), "icon_gold");
    EXPECT_TRUE(iconObject->GetComponent<UIResourceIcon>()->IsLoaded());
    EXPECT_FALSE(backgroundImage->Enabled());
    EXPECT_EQ(contentImage->Sprite(), "icon_gold");
}

// ---- Heroine cell and team panel ----------------------------------------------------------

TEST_F(UICommonWidgetsTest, CharacterCellLevelGradeAwakeningRebirthAndLeader)
{
    struct Case
    {
        int level, grade, awaken, rebirth, upgrade;
        bool leader;
        bool levelShown;
        const char* frame; // grade frame sprite
        const char* mark;  // grade mark sprite, null when hidden
        const char* awakenSprite;
        int pips; // rebirth pips shown, -1 with the holder hidden
    };
    // A positive upgrade is added to the grade shown, so 3 with 1 gives frame and mark 4, while -2
    // is ignored and leaves 3. Grade 0 uses the first frame as a blank one and hides the mark.
    // Level 0 hides the level window, and an awakening or rebirth of 0 hides its badge or pip
    // holder.
    const Case cases[] = {
        {0, 3, 0, 0, 0, false, false, "Sprites/frame_grade_3", "Sprites/mark_grade_3", nullptr, -1},
        {25, 3, 0, 0, 1, true, true, "Sprites/frame_grade_4", "Sprites/mark_grade_4", nullptr, -1},
        {25, 3, 0, 0, -2, false, true, "Sprites/frame_grade_3", "Sprites/mark_grade_3", nullptr, -1},
        {1, 0, 0, 0, 0, false, true, "Sprites/frame_grade_1", nullptr, nullptr, -1}, // blank frame
        {60, 5, 2, 2, 0, false, true, "Sprites/frame_grade_5", "Sprites/mark_grade_5", "Sprites/mark_awaken_2", 2},
        {60, 5, 5, 5, 0, false, true, "Sprites/frame_grade_5", "Sprites/mark_grade_5", "Sprites/mark_awaken_5", 5},
    };
    auto* cell = Make<UICommonCharacterSlot>("UICommonCharacterSlot");
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " grade " << c.grade << "+" << c.upgrade);
        cell->Set(c.level, c.grade, c.awaken, c.rebirth, "aster", 0, c.leader, c.upgrade);
        EXPECT_EQ(Active(cell->LevelWindow), c.levelShown);
        if (c.levelShown)
            EXPECT_EQ(cell->Level->GetText(), std::to_string(c.level));
        EXPECT_EQ(cell->GradeFrame->Sprite(), c.frame);
        EXPECT_EQ(Active(cell->GradeMark), c.mark != nullptr);
        if (c.mark)
            EXPECT_EQ(cell->GradeMark->Sprite(), c.mark);
        EXPECT_EQ(Active(cell->AwakenMark), c.awakenSprite != nullptr);
        if (c.awakenSprite)
            EXPECT_EQ(cell->AwakenMark->Sprite(), c.awakenSprite);
        EXPECT_EQ(Active(cell->RebirthWindow), c.pips >= 0);
        // The pips light from the left: with rebirth 2 the children 0 and 1 are active and the
        // rest are not. The test on pips in the condition skips the loop when the holder is
        // hidden.
        for (size_t i = 0; c.pips >= 0 && i < cell->RebirthWindow->ChildCount(); ++i)
            EXPECT_EQ(cell->RebirthWindow->GetChild(i)->ActiveSelf(), static_cast<int>(i) < c.pips);
        EXPECT_EQ(Active(cell->LeaderMark), c.leader);
        EXPECT_EQ(cell->CharacterImage->Sprite(), R::GetValkyrie_PotraitImageName("aster", 0));
    }

    // Both overlays are switched on before SetBlank, so the last two checks can tell that it does
    // not touch them.
    cell->SetDead(true);
    cell->SetSelection(true);
    cell->SetBlank();
    EXPECT_FALSE(Active(cell->CharacterImage));
    EXPECT_FALSE(Active(cell->GradeMark));
    EXPECT_EQ(cell->GradeFrame->Sprite(), "Sprites/frame_grade_1");
    EXPECT_EQ(cell->Level->GetText(), "");
    EXPECT_TRUE(Active(cell->Dead)); // overlays are left alone
    EXPECT_TRUE(Active(cell->Selection));
}

TEST_F(UICommonWidgetsTest, CharacterCellIndexesPastItsSpriteArraysAreBounded)
{
    auto* cell = Make<UICommonCharacterSlot>("UICommonCharacterSlot");
    // Drops whatever was logged so far, so the counts of one warning belong to the Set calls of
    // this test.
    log.Clear();
    // Displayed grade 7 of five frames and marks: the last entries, one warning each.
    cell->Set(10, 5, 0, 0, "aster", 0, false, 2);
    // Grade 5 with an upgrade of 2 asks for 7, beyond the five entries, so the fifth is used.
    EXPECT_EQ(cell->GradeFrame->Sprite(), "Sprites/frame_grade_5");
    EXPECT_EQ(cell->GradeMark->Sprite(), "Sprites/mark_grade_5");
    EXPECT_EQ(log.Count("grade frame", engine::LogType::Warning), 1u);
    EXPECT_EQ(log.Count("grade mark", engine::LogType::Warning), 1u);
    // An awakening step without a badge hides it.
    cell->Set(10, 3, 6, 0, "aster", 0, false, 0);
    // Unlike frame and mark, the badge does not fall back to its last entry: step 6 must not pass
    // for step 5.
    EXPECT_FALSE(Active(cell->AwakenMark));
    EXPECT_EQ(log.Count("awakening badge", engine::LogType::Warning), 1u);
}

TEST_F(UICommonWidgetsTest, CharacterCellFilledBeforeItsCreationKeepsThePortrait)
{
    GameObject* holder = GameObject::Create("Holder", canvasObject);
    // Under an inactive holder the cell is filled before its creation step runs. That step comes
    // when the holder is switched on, and must not wipe what Set has drawn.
    holder->SetActive(false);
    GameObject* object = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", holder);
    auto* cell = object->GetComponent<UICommonCharacterSlot>();
    cell->Set(3, "aster", 0, 0);
    holder->SetActive(true);
    EXPECT_TRUE(Active(cell->CharacterImage));
    EXPECT_EQ(cell->GradeMark->Sprite(), "Sprites/mark_grade_3");
    EXPECT_TRUE(Active(cell->Selection)); // not hidden by the creation step either

    // The counterpart: a cell created active and never filled does hide its selection and portrait
    // in the creation step.
    auto* fresh = Make<UICommonCharacterSlot>("UICommonCharacterSlot");
    EXPECT_FALSE(Active(fresh->Selection));
    EXPECT_FALSE(Active(fresh->CharacterImage));
}

TEST_F(UICommonWidgetsTest, TeamInfoCellsAndFormation)
{
    auto* team = Make<UICommonTeamInfo>("UICommonTeamInfo");
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->InfoSlots.size(), 4u);
    team->Set(1, 30, 2, 0, 0, "aster", 0, true, 0);
    EXPECT_EQ(team->InfoSlots[1]->Level->GetText(), "30");
    EXPECT_TRUE(Active(team->InfoSlots[1]->LeaderMark));

    // The valid places are 0 to 3, so 4 is the first one past the end and -1 lies before the
    // start. Set and SetBlank must ignore both.
    for (int index : {4, -1})
    {
        team->Set(index, 40, 2, 0, 0, "aster", 0, true, 0);
        team->SetBlank(index);
    }
    // Level 40 was sent only to the invalid places, so finding it in any cell would mean an index
    // was clamped or wrapped.
    for (const auto& slot : team->InfoSlots)
        EXPECT_NE(slot->Level->GetText(), "40");

    team->SetFormationInfo(1, 3);
    EXPECT_TRUE(Active(team->FormationIcon));
    EXPECT_EQ(team->FormationIcon->Sprite(), "icon_formation_line");
    EXPECT_EQ(team->FormationLevel->GetText(), "Lv3");
    // The row exists but its icon was not bundled: the icon left by formation 1 is hidden, while
    // the level is still written.
    team->SetFormationInfo(2, 4); // its icon has no sprite
    EXPECT_FALSE(Active(team->FormationIcon));
    EXPECT_EQ(team->FormationLevel->GetText(), "Lv4");
    // Without a row the call changes nothing in the level text: "Lv4" stays and the 9 is not
    // written.
    team->SetFormationInfo(77, 9); // no row
    EXPECT_EQ(team->FormationLevel->GetText(), "Lv4");
}

} // namespace
