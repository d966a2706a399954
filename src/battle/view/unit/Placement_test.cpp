// Floating texts over the units and the placement of the info bars.

#include <gtest/gtest.h>

#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/BattleCharacterValkyrie.h"
#include "records/Msg_BattleFX.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/unit/BattleCharacterInfoBarController.h"
#include "battle/view/unit/BattleCharacterText.h"
#include "battle/view/unit/BattleCharacterTextController.h"
#include "battle/view/unit/BattleUnitHudInstaller.h"
#include "battle/view/unit/UIBattleCharacterInfoBar_Normal.h"
#include "battle/view/unit/UIBattleHpBar.h"
#include "core/EnumName.h"
#include "game/ObjectSpawnPool.h"
#include "engine/Camera.h"
#include "engine/HeadlessBackend.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using engine::GameObject;
using T = Type_Text;

/// Each text's motion lasts this long.
constexpr float MotionLength = 2.0f;

// The fixture drives a real controller and pool, but with bare templates: a text here is a label
// plus an animator whose one state lasts MotionLength. Tests send requests as messages, run frames
// and read the result back from the layer nodes through Showing().
class TextTest : public BattleTest
{
protected:
    TextTest()
    {
        GameObject* root = GameObject::Create("CharacterText");
        // The root stays inactive until the pool has its templates and the controller its layers.
        // Activating it is the last step, so the components start with everything they refer to in
        // place.
        root->SetActive(false);
        pool = root->AddComponent<ObjectSpawnPool>();
        // Every kind but the shield has a template.
        for (const auto& entry : EnumEntries<Type_Text>())
            if (entry.value != T::None && entry.value != T::Shield)
                pool->AddObject(std::string(BattleCharacterTextController::ObjectName) + std::string(entry.name),
                                [](GameObject& text) {
                                    auto* component = text.AddComponent<BattleCharacterText>();
                                    GameObject* motion = GameObject::Create("Motion", &text);
                                    auto* animator = motion->AddComponent<engine::skeleton::Animator>();
                                    animator->AddState("Show", {"show", MotionLength, false, {}});
                                    component->Animation = animator;
                                    component->Text =
                                        GameObject::Create("Text", &text)->AddComponent<engine::ui::Text>();
                                });
        controller = root->AddComponent<BattleCharacterTextController>();
        // The position in this list is the layer number that Showing() prints, so the order in
        // which the nodes are added matters.
        for (size_t i = 0; i < BattleCharacterTextController::LayerCount; ++i)
            controller->SortTrasnforms.emplace_back(GameObject::Create("Layer", root));
        root->SetActive(true);
    }

    // One message carries up to two texts for the same unit. With the default T::None the second
    // one is unused. The message only files the request; the tests run at least one frame before
    // they look for the text.
    static void Request(BattleCharacter* unit, T type1, std::string text1, T type2 = T::None, std::string text2 = "")
    {
        auto msg = std::make_shared<Msg_BattleCharacterText>();
        msg->Target = unit;
        msg->TextType1 = type1;
        msg->Text1 = std::move(text1);
        msg->TextType2 = type2;
        msg->Text2 = std::move(text2);
        Send(ID::Call_Battle_CharacterText, engine::Payload(msg));
    }
    /// The texts showing, as "layer:text", layer by layer.
    std::vector<std::string> Showing() const
    {
        std::vector<std::string> shown;
        for (size_t layer = 0; layer < controller->SortTrasnforms.size(); ++layer)
        {
            GameObject* node = controller->SortTrasnforms[layer].Get();
            // A text that is a child of the layer but not enabled is left out, so the list holds
            // what a player would see and not what is still waiting.
            for (size_t i = 0; i < node->ChildCount(); ++i)
                if (auto* text = node->GetChild(i)->GetComponent<BattleCharacterText>(); text && text->Enabled())
                    shown.push_back(std::to_string(layer) + ":" + text->Text->GetText());
        }
        return shown;
    }

    /// Shows texts on two heroines side by side and checks that none covers another or a bar.
    void KeepClearOfEachOtherAndOfTheBars(bool drawEveryFrame);

    ObjectSpawnPool* pool = nullptr;
    BattleCharacterTextController* controller = nullptr;
};

TEST_F(TextTest, AUnitsTextsStartSixTenthsOfAGameSecondApartAndOtherUnitsAtOnce)
{
    const struct
    {
        float timeScale;
        double frame; // real seconds per frame
    } cases[] = {{1.0f, 0.1}, {1.8f, 0.1 / 1.8}};
    for (const auto& c : cases)
    {
        engine::Time::SetTimeScale(c.timeScale);
        BattleCharacter* a = Heroine();
        BattleCharacter* b = Monster();
        Request(a, T::PhysicalDamage, "10");
        Request(a, T::PhysicalDamage, "20");
        Request(b, T::MagicDamage, "5");
        Request(a, T::PhysicalDamage, "30");
        RunFrames(1, c.frame);
        EXPECT_EQ(Showing(), (std::vector<std::string>{"4:10", "4:5"})) << c.timeScale;
        RunFrames(5, c.frame); // 0.5 game seconds
        EXPECT_EQ(Showing().size(), 2u) << c.timeScale;
        RunFrames(2, c.frame); // 0.7
        // The 20 appears after the 5 but is expected ahead of it, since the list follows the order
        // of the layer's children and the 20 was requested first.
        EXPECT_EQ(Showing(), (std::vector<std::string>{"4:10", "4:20", "4:5"})) << c.timeScale;
        RunFrames(4, c.frame); // 1.1
        EXPECT_EQ(Showing().size(), 3u) << c.timeScale;
        RunFrames(2, c.frame); // 1.3
        EXPECT_EQ(Showing().size(), 4u) << c.timeScale;
        // Forty frames are 4 game seconds. The last text started at about 1.2 and plays for 2, so
        // all motions are over by then.
        RunFrames(40, c.frame); // every motion has played through: all back in the pool
        EXPECT_TRUE(Showing().empty()) << c.timeScale;
        EXPECT_EQ(pool->SpawnCount(), 0) << c.timeScale;
    }
    // The time scale is global, so it is put back for the tests that run after this one.
    engine::Time::SetTimeScale(1.0f);
}

// Both texts of one message are expected in the same frame, without the gap that separate requests
// for a unit have. The layers differ by kind, so the expected lists run by layer and may name the
// second text first, as with "0:Stunned" before "4:88".
TEST_F(TextTest, KindsGoToTheirLayersTogetherAndHealingGetsAPlus)
{
    const struct
    {
        T first;
        const char* text1;
        T second;
        const char* text2;
        std::vector<std::string> shown;
    } cases[] = {
        {T::PhysicalDamage, "88", T::Condition, "Stunned", {"0:Stunned", "4:88"}},
        {T::Recovery, "120", T::None, "", {"1:+ 120"}},
        {T::DotDamage, "7", T::Immun, "Immune", {"2:Immune", "3:7"}},
        {T::Shield, "50", T::None, "", {}}, // no template for this kind: nothing shows
    };
    for (const auto& c : cases)
    {
        // Each case takes a new unit, so no start gap from an earlier case can delay its texts.
        Request(Heroine(), c.first, c.text1, c.second, c.text2);
        RunFrames(1);
        EXPECT_EQ(Showing(), c.shown) << c.text1;
        // The expected lists are exact, so the texts of this case have to finish before the next
        // one is checked.
        RunFrames(150);
    }
}

TEST_F(TextTest, ARequestForAUnitGoneBeforeTheNextFrameShowsNothing)
{
    BattleCharacter* unit = Heroine();
    Request(unit, T::PhysicalDamage, "10");
    // The unit goes after the request is sent but before a frame has handled it, so the request
    // must cope with a target that no longer exists.
    unit->GameObject().Destroy();
    RunFrames(2);
    EXPECT_TRUE(Showing().empty());
    // A text waiting for its turn when its unit goes returns to the pool unseen.
    BattleCharacter* other = Heroine();
    Request(other, T::PhysicalDamage, "1");
    Request(other, T::PhysicalDamage, "2");
    // After this frame the first text shows and the second still waits for its 0.6 seconds.
    // Destroying the unit now covers both states at once.
    RunFrames(1);
    other->GameObject().Destroy();
    RunFrames(40, 0.1);
    EXPECT_TRUE(Showing().empty());
    // An empty screen is not enough: a waiting text that was never shown could still be held
    // outside the pool, and the spawn count would reveal it.
    EXPECT_EQ(pool->SpawnCount(), 0);
}

/// A battle camera as the scenes have it, and the unit HUD installed under a view.
GameObject* InstallHud(engine::Camera*& camera)
{
    engine::GameObject* eye = GameObject::Create("Main Camera");
    eye->Transform().SetLocalPosition({0, 0, -10});
    // The camera is handed back through the reference so that a test can project world points with
    // the very camera the HUD uses.
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.6f);
    camera->SetMain(true);
    BattleUnitHudInstaller::RegisterTemplates();
    GameObject* view = GameObject::Create("BattleView");
    BattleUnitHudInstaller::Install(view, GameObject::Create("InGameUI", view));
    return view;
}

// In the HUD, whose pieces are UI, a text sits where the battle camera shows its unit's head
// (a name) or body (a number), as the unit's bar does; not at the point's world coordinates,
// which are no screen point. A figure without a body bone shows its numbers at its head.
TEST_F(TextTest, AHudTextSitsWhereTheCameraShowsItsUnitsHeadOrBody)
{
    engine::Camera* camera = nullptr;
    GameObject* view = InstallHud(camera);
    BattleCharacterValkyrie* heroine = Heroine();
    BattleCharacterMonster* monster = Monster();
    heroine->Transform().SetPosition({2.0f, -1.0f, 0});
    monster->Transform().SetPosition({-2.0f, -1.0f, 0});
    RunFrames(1); // the heads follow their bones
    // The two figures must differ in this way, or the third case would no longer test the fall
    // back from body to head.
    ASSERT_NE(heroine->GetBone(BattleCharacterSpine::Bone_Body), nullptr);
    ASSERT_EQ(monster->GetBone(BattleCharacterSpine::Bone_Body), nullptr);
    const struct
    {
        const char* what;
        BattleCharacterSpine* unit;
        T kind;
        bool atBody;
    } cases[] = {
        {"a heroine's condition", heroine, T::Condition, false},
        {"a heroine's damage", heroine, T::PhysicalDamage, true},
        {"the damage of a monster without a body bone", monster, T::MagicDamage, false},
    };
    for (const auto& c : cases)
    {
        Request(c.unit, c.kind, "10");
        RunFrames(1);
        // A text is found by its object name, which is the controller's prefix followed by the
        // name of the kind. Each kind occurs once in the cases, so the name leads to the right
        // text.
        GameObject* text = view->FindInChildren(std::string(BattleCharacterTextController::ObjectName) +
                                                std::string(EnumToString(c.kind)));
        ASSERT_NE(text, nullptr) << c.what;
        // The expected point is projected after the frame has run, from the bone or head as it
        // stands at that moment.
        const engine::Vector3 point = camera->WorldToScreenPoint(
            c.atBody ? c.unit->GetBoneWorldPosition(BattleCharacterSpine::Bone_Body) : c.unit->HeadPos->Transform().Position());
        EXPECT_FLOAT_EQ(text->Transform().Position().x, point.x) << c.what;
        EXPECT_FLOAT_EQ(text->Transform().Position().y, point.y) << c.what;
        // The next case may be for the same heroine, whose texts start at least 0.6 game seconds
        // apart. These frames let that gap pass, so her next text shows after a single frame.
        RunFrames(90);
    }
}

// Visits each object below the root depth first, a parent before its children. The root itself is
// not visited, and inactive objects are, so callers filter for what they need. The visitor must
// not add or remove children, because the loop goes by index.
template <typename F> void EachBelow(GameObject& root, const F& visit)
{
    for (size_t i = 0; i < root.ChildCount(); ++i)
    {
        visit(*root.GetChild(i));
        EachBelow(*root.GetChild(i), visit);
    }
}

struct ScreenBox
{
    float left, right, bottom, top;
    // The comparisons are strict, so boxes that only touch do not count as covering: 0 to 10 and
    // 10 to 20 share an edge, and 10 < 10 is false.
    bool Covers(const ScreenBox& o) const
    {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

/// Where a label's lines are drawn: centred on its place, as wide and tall as they lay out.
ScreenBox LinesOf(const engine::ui::Text& label)
{
    const engine::Vector3 at = label.GameObject().Transform().Position();
    // The x scale serves for both directions, which holds as long as labels are scaled evenly. A
    // preferred width of 80 at scale 0.5 reaches 80 * 0.5 / 2 = 20 to each side.
    const float scale = label.GameObject().Transform().LossyScale().x;
    const float w = label.PreferredWidth() * scale / 2.0f;
    const float h = label.PreferredHeight() * scale / 2.0f;
    return {at.x - w, at.x + w, at.y - h, at.y + h};
}

/// The box of a bar's piece (its level, its health bar).
ScreenBox PieceOf(const GameObject& piece)
{
    const engine::Vector3 at = piece.Transform().Position();
    const float scale = piece.Transform().LossyScale().x;
    // RectTransform::Of wants a mutable object, hence the cast; only the size is read. The box is
    // then laid out evenly around the position, which presumes that the piece has its pivot in the
    // centre.
    const engine::Vector2 size = engine::ui::RectTransform::Of(const_cast<GameObject&>(piece)).Size();
    return {at.x - size.x * scale / 2, at.x + size.x * scale / 2, at.y - size.y * scale / 2, at.y + size.y * scale / 2};
}

// Two heroines a formation's step apart, each given a condition and a damage number at once,
// then a second condition while the first still shows: no text is drawn over another or over
// a bar's level or health, and a unit's names stand above its own bar. Drawn every frame, or
// after frames nothing drew, read as a screen check reads them between frames.
TEST_F(TextTest, TextsShownTogetherKeepClearOfEachOtherAndOfTheBars)
{
    KeepClearOfEachOtherAndOfTheBars(true);
}

TEST_F(TextTest, TextsAndBarsReadAfterUndrawnFramesAreWhereADrawnFrameShowsThem)
{
    KeepClearOfEachOtherAndOfTheBars(false);
}

// Sets up two units with bars, requests five texts and checks twice. Four texts show at once, two
// for each unit; the left unit's second condition has to wait out the start gap and makes the
// fifth.
void TextTest::KeepClearOfEachOtherAndOfTheBars(bool drawEveryFrame)
{
    // The cast is to a reference, so any renderer other than the headless one throws std::bad_cast
    // here and the test cannot go on with draws it does not control.
    dynamic_cast<engine::HeadlessBackend&>(engine->Renderer()).SetCountDraws(drawEveryFrame);
    engine::Camera* camera = nullptr;
    GameObject* view = InstallHud(camera);
    BattleCharacter* left = Heroine();
    BattleCharacter* right = Heroine();
    left->Transform().SetPosition({-0.35f, -1.0f, 0});
    right->Transform().SetPosition({0.35f, -1.0f, 0});
    for (BattleCharacter* unit : {left, right})
        Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(unit));
    // A bar hides its window when it wakes and opens it on this message. Without it the check
    // below would find no active bar to compare with.
    Send(ID::Call_Battle_ShowCharacterInfoBar);
    // The texts keep clear after their layer has been hidden and shown again.
    GameObject* texts = view->FindInChildren("BattleCharacterTextController");
    ASSERT_NE(texts, nullptr);
    texts->SetActive(false);
    RunFrames(1);
    texts->SetActive(true);
    RunFrames(1);
    Request(left, T::Condition, "Defence Down", T::PhysicalDamage, "1,056");
    Request(right, T::PassiveSkill, "Pack Instinct", T::MagicCriticalDamage, "2,400");
    Request(left, T::Condition, "Attack Up");

    // Collects the enabled texts first and then the pieces of the visible bars, and compares each
    // text with each piece and with the other texts.
    const auto check = [&](size_t expectedTexts) {
        // Positions are read right after this, so the layout is brought up to date here and does
        // not depend on a frame having been drawn.
        engine::ui::UiSystem::UpdateLayout();
        std::vector<BattleCharacterText*> shown;
        EachBelow(*view, [&](GameObject& o) {
            if (auto* text = o.GetComponent<BattleCharacterText>(); text && text->Enabled())
                shown.push_back(text);
        });
        // A failed ASSERT leaves only this lambda. The test itself goes on, so the second check
        // still runs after the first has failed.
        ASSERT_EQ(shown.size(), expectedTexts);
        std::vector<ScreenBox> pieces;
        std::vector<std::pair<const BattleCharacter*, ScreenBox>> levels;
        EachBelow(*view, [&](GameObject& o) {
            if (auto* bar = o.GetComponent<UIBattleCharacterInfoBar_Normal>(); bar && bar->BarWindow->ActiveInHierarchy())
            {
                pieces.push_back(PieceOf(bar->Level->GameObject()));
                pieces.push_back(PieceOf(bar->HpBar1->GameObject()));
                // The level was pushed just before the health bar, so it is the last but one entry
                // of the pieces.
                levels.emplace_back(bar->Character(), pieces[pieces.size() - 2]);
            }
        });
        ASSERT_EQ(levels.size(), 2u);
        for (size_t i = 0; i < shown.size(); ++i)
        {
            const ScreenBox box = LinesOf(*shown[i]->Text);
            const std::string what = shown[i]->Text->GetText();
            // A text without laid out lines has next to no box and could pass the overlap checks
            // without proving anything, so a minimum width is asked for first.
            ASSERT_GT(box.right - box.left, 10.0f) << what << " lays out no lines";
            for (const ScreenBox& piece : pieces)
                EXPECT_FALSE(box.Covers(piece)) << what << " is drawn over a bar";
            // Starting at i + 1 compares each pair once and never a text with itself.
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(box.Covers(LinesOf(*shown[j]->Text)))
                    << what << " and " << shown[j]->Text->GetText() << " are drawn over each other";
            // Only texts that start at the head have to stand above their own unit's bar. For the
            // others it is enough that they cover nothing.
            if (shown[i]->StartPos == BattleCharacterText::Type_StartPos::Head)
                for (const auto& [unit, level] : levels)
                    if (unit == shown[i]->Target())
                        EXPECT_GT(box.bottom, level.top) << what << " is not above its unit's bar";
        }
    };
    RunFrames(1);
    check(4);
    RunFrames(7, 0.1); // 0.7 game seconds: the second condition joins the four
    check(5);
}

// Bars ---------------------------------------------------------------------------------------

class BarPlacementTest : public BattleTest
{
protected:
    // Registers two bar templates that hold nothing but a window, which is enough to test how bars
    // are counted, named and ordered. The other parts of the bar stay unset, so its code has to
    // accept missing parts.
    BarPlacementTest()
    {
        for (const char* name : {"Bar", "BossBar"})
            engine::Templates::Register(name, [](GameObject& root) {
                // The bar hides BarWindow when it wakes, so the window is assigned while the
                // object is still inactive.
                root.SetActive(false);
                auto* bar = root.AddComponent<UIBattleCharacterInfoBar_Normal>();
                bar->BarWindow = GameObject::Create("BarWindow", &root);
                root.SetActive(true);
            });
        GameObject* root = GameObject::Create("InfoBars");
        root->SetActive(false);
        controller = root->AddComponent<BattleCharacterInfoBarController>();
        // Both template names are set before the root is activated, because the controller makes
        // its first bars from them in advance.
        controller->HPBarObject = "Bar";
        controller->NormalBossHPBarObject = "BossBar";
        root->SetActive(true);
    }
    // Returns the names in child order, which is also the drawing order: a later child is drawn
    // over an earlier one. Bars made in advance that have no unit yet are inactive and left out.
    std::vector<std::string> ActiveChildren() const
    {
        std::vector<std::string> names;
        GameObject& root = controller->GameObject();
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if (root.GetChild(i)->ActiveSelf())
                names.push_back(root.GetChild(i)->Name());
        return names;
    }
    static BattleCharacterMonster* Created(BattleCharacterMonster* monster, Type_Boss boss)
    {
        // The boss type has to be set before the message goes out, since the controller decides by
        // it which bar the monster gets, if any.
        monster->BossType = boss;
        Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(monster));
        return monster;
    }

    BattleCharacterInfoBarController* controller = nullptr;
};

TEST_F(BarPlacementTest, EightBarsAreMadeInAdvanceTheNinthIsNewAndBossesTakeNone)
{
    EXPECT_EQ(controller->GameObject().ChildCount(), 8u);
    for (int i = 0; i < 9; ++i)
        Created(Monster(), Type_Boss::None);
    EXPECT_EQ(controller->GameObject().ChildCount(), 9u);
    EXPECT_EQ(controller->InfoBars().size(), 9u);
    // Names count from 0 as bars are handed out, so the ninth bar is InfoBar8.
    EXPECT_EQ(controller->InfoBars().back()->GameObject().Name(), "InfoBar8");

    // A main or raid boss gets none; a normal boss a bar of its own template.
    Created(Monster(), Type_Boss::Main);
    Created(Monster(), Type_Boss::Raid);
    EXPECT_EQ(controller->InfoBars().size(), 9u);
    BattleCharacter* boss = Created(Monster(), Type_Boss::Normal);
    // Nine bars for ordinary monsters and one for the normal boss make ten. The main and the raid
    // boss have added no child.
    EXPECT_EQ(controller->GameObject().ChildCount(), 10u);
    EXPECT_EQ(controller->InfoBars().back()->Character(), boss);
}

TEST_F(BarPlacementTest, ANormalBossLeavesTheBarsMadeInAdvanceToOthers)
{
    Created(Monster(), Type_Boss::Normal);
    BattleCharacter* heroine = Heroine();
    Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(heroine));
    // The boss's bar is the ninth child; the heroine took the first made in advance.
    EXPECT_EQ(controller->GameObject().GetChild(0)->Name(), "InfoBar1");
    EXPECT_EQ(controller->GameObject().GetChild(8)->Name(), "InfoBar0");
}

TEST_F(BarPlacementTest, TheNearestUnitsBarIsDrawnLast)
{
    // The bars are named in this order, so InfoBar0 has depth 3, InfoBar1 -2, InfoBar2 7 and
    // InfoBar3 0.5. From far to near that is 7, 3, 0.5, -2, or bars 2, 0, 3, 1.
    const float depths[] = {3.0f, -2.0f, 7.0f, 0.5f};
    for (const float z : depths)
    {
        BattleCharacter* unit = Heroine();
        unit->GameObject().Transform().SetPosition({0, 0, z});
        Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(unit));
    }
    RunFrames(1);
    // No frame runs between this message and the check, so the order must be right as soon as the
    // message has been handled.
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    EXPECT_EQ(ActiveChildren(), (std::vector<std::string>{"InfoBar2", "InfoBar0", "InfoBar3", "InfoBar1"}));
}

TEST_F(BarPlacementTest, ADeadUnitsBarLeavesTheListOnEverySideAndDestroyedBarsAreNeverTouched)
{
    const struct
    {
        ID dead;
        int32_t group;
    } cases[] = {
        {ID::Event_Battle_DeadAlly, CharacterGroupID::Ally},
        {ID::Event_Battle_DeadEnemy, CharacterGroupID::Enemy},
        {ID::Event_Battle_DeadMonster, CharacterGroupID::Monster},
    };
    for (const auto& c : cases)
    {
        // The two helpers return different classes, so one branch is cast to the common base to
        // give the conditional a single type.
        BattleCharacter* unit = c.group == CharacterGroupID::Monster ? static_cast<BattleCharacter*>(Monster())
                                                                     : Heroine(30, 1000, c.group);
        // The same creation message serves all three groups. What varies is the unit's group and
        // the message that reports its death.
        Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(unit));
        const size_t before = controller->InfoBars().size();
        Send(c.dead, BattleCharacter::ToPayload(unit));
        EXPECT_EQ(controller->InfoBars().size(), before - 1) << EnumToString(c.dead);
    }
    // A bar that destroyed itself with its unit, whatever the death messages said, is skipped.
    BattleCharacter* unit = Heroine();
    Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(unit));
    const size_t alive = controller->InfoBars().size();
    // No death message is sent here. The bar sees the flag in its own LateUpdate and destroys
    // itself, and the controller has to notice that alone.
    unit->IsDead = true;
    RunFrames(2);
    EXPECT_EQ(controller->InfoBars().size(), alive - 1);
    // There is nothing to compare after this call. The message reaches the controller when one of
    // its bars has been destroyed, and the test passes if handling it does no harm.
    Send(ID::Call_Battle_ShowCharacterInfoBar);
}

} // namespace
