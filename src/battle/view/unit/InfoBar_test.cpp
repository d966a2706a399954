// The unit info bars: health fill and trail, bands, condition icons and pages, shield frame,
// rebirth marks, awakening gauge, card preview height and the boss bar.

#include <gtest/gtest.h>

#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/CharacterCondition_Duration.h"
#include "battle/CharacterCondition_Shield.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/unit/BattleUnitHudInstaller.h"
#include "battle/view/unit/UIBattleCharacterInfoBar_Boss.h"
#include "battle/view/unit/UIBattleCharacterInfoBar_Normal.h"
#include "battle/view/unit/UIBattleConditionIcon.h"
#include "battle/view/unit/UIBattleHpBar.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Card.h"
#include "model/Data_Character_Valkyrie.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Manager.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using engine::GameObject;
using engine::ui::RectTransform;

// With bars 100 wide, a width reads as a percentage: a rate of 0.4 must give a fill 40 wide.
constexpr float FullWidth = 100.0f;

// Builds one object of a hand-made bar hierarchy. A null parent makes it a root, and size and
// position fall back to zero for the nodes whose layout no test reads.
GameObject* Node(const char* name, GameObject* parent, engine::Vector2 size = {}, engine::Vector2 at = {})
{
    GameObject* o = GameObject::Create(name, parent);
    RectTransform& rect = RectTransform::Of(*o);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return o;
}

/// A health bar with a fill and a trail 100 wide and one band image.
UIBattleHpBar* HpBar(const char* name, GameObject* parent)
{
    GameObject* o = Node(name, parent, {FullWidth, 10});
    auto* bar = o->AddComponent<UIBattleHpBar>();
    bar->Bar = &RectTransform::Of(*Node("Bar", o, {FullWidth, 10}));
    bar->DamageBar = &RectTransform::Of(*Node("DamageBar", o, {FullWidth, 10}));
    // The band picture sits on the fill's own object, so Bars[0] is the image whose sprite the
    // band test reads. The sprite names run from the highest band to the lowest.
    bar->Bars = {bar->Bar->GameObject().AddComponent<engine::ui::Image>()};
    bar->BarSprites = {"band_high", "band_mid", "band_low"};
    return bar;
}

/// A condition of the fixture rows ("attack_down" has no icon).
struct ConditionSetup
{
    // Turns the condition lasts; the cases pass -1 for one without a limit, which must get no
    // icon.
    int32_t turn = 3;
    bool sub = false;
    // Reaches the duration condition alone: Condition() drops it when the kind is "shield_damage".
    bool isSwitch = false;
    // Must equal a condition_enum_name of the fixture's table, or Condition() finds no row and
    // passes a null one on.
    std::string kind = "attack_up";
};

float Width(const engine::Ref<RectTransform>& rect) { return rect->SizeDelta().x; }

// Builds bars by hand, with round sizes and positions, so the tests can state expected widths and
// heights as plain numbers. A test makes a unit, binds a bar to it, sends battle messages and
// reads the bar's objects back.
class InfoBarTest : public BattleTest
{
protected:
    InfoBarTest()
    {
        engine::Templates::Register("ConditionIcon", [](GameObject& root) {
            // The icon stays inactive until its image, gauge and text are wired, so nothing that
            // runs on activation meets empty fields.
            root.SetActive(false);
            auto* icon = root.AddComponent<UIBattleConditionIcon>();
            icon->Icon = GameObject::Create("Icon", &root)->AddComponent<engine::ui::Image>();
            icon->TurnGage = GameObject::Create("TurnGage", &root)->AddComponent<engine::ui::Image>();
            icon->Turn = GameObject::Create("Turn", &root)->AddComponent<engine::ui::Text>();
            root.SetActive(true);
        });
        // Four rows, one per case the bars tell apart: a plain icon, an empty icon name, the arena
        // dot whose turns are not shown, and the shield that switches the frame.
        tables.Set<Table_Condition_info>("condition_enum_name,ui_icon_resource_name\n"
                                         "attack_up,icon_attack_up\nattack_down,\npvp_dot,icon_dot\n"
                                         "shield_damage,icon_shield\n");
        tables.Load();
    }

    /// The fields every bar shares: two condition pages, a gauge of four slots (point and
    /// flash each), a preview of three card images at y 30 and a level label.
    template <typename Bar> void Common(Bar& bar, GameObject& root)
    {
        bar.BarWindow = Node("BarWindow", &root);
        // The window's height of 12 is the base the height checks start from: the card preview
        // must move to it, and the rebirth marks must raise it.
        bar.ConditionWindow = Node("ConditionWindow", &root, {}, {0, 12});
        bar.SkillGageWindow = Node("SkillGageWindow", &root);
        bar.SkillGage = Node("SkillGage", bar.SkillGageWindow.Get());
        for (int i = 0; i < 4; ++i)
        {
            // The nesting is slot, point, flash. The gauge test walks it by child index, so the
            // flash has to stay the first child of its point and the point the first child of its
            // slot.
            GameObject* point = Node("Point", Node("Slot", bar.SkillGage.Get()));
            point->AddComponent<engine::ui::Image>();
            point->SetActive(false);
            Node("Flash", point)->SetActive(false);
        }
        bar.FullGageFx = Node("FullGageFx", &root);
        // Starts at 30, away from the condition window's 12, so a preview found at 12 shows that
        // the bar placed it there itself.
        GameObject* preview = Node("PrevCards", &root, {}, {0, 30});
        bar.PrevCardsTransform = preview;
        for (int i = 0; i < 3; ++i)
            Node("Card", preview)->AddComponent<engine::ui::Image>();
        bar.NomalSkillGageColor = {1, 1, 1, 1};
        bar.FullSkillGageColor = {1, 0.8f, 0, 1};
        // Has to be the name the constructor registered the icon template under, since the bar
        // creates its icons from it.
        bar.ConditionIconObject = "ConditionIcon";
        GameObject* level = Node("Level", &root);
        bar.Level = level->AddComponent<engine::ui::Text>();
    }

    /// A floating bar bound to `unit` (normal frame 10 high, shield frame 20 high, five
    /// rebirth marks), as the placement controller binds it.
    UIBattleCharacterInfoBar_Normal* Normal(BattleCharacter* unit)
    {
        GameObject* root = Node("InfoBar", nullptr);
        // As with the icon template, the bar is wired while inactive and activated before the unit
        // is bound.
        root->SetActive(false);
        auto* bar = root->AddComponent<UIBattleCharacterInfoBar_Normal>();
        Common(*bar, *root);
        bar->NormalBarWindow = Node("NormalBarWindow", bar->BarWindow.Get(), {FullWidth, 10});
        bar->ShieldBarWindow = Node("ShieldBarWindow", bar->BarWindow.Get(), {FullWidth, 20});
        bar->HpBar1 = HpBar("HpBar1", bar->NormalBarWindow.Get());
        bar->HpBar2 = HpBar("HpBar2", bar->ShieldBarWindow.Get());
        bar->ShieldBar = HpBar("ShieldBar", bar->ShieldBarWindow.Get());
        // Two pages are enough for the seven icons the page tests apply: six on the first and one
        // on the second.
        for (const char* name : {"Page0", "Page1"})
            bar->ConditionPageList.emplace_back(Node(name, bar->ConditionWindow.Get()));
        bar->RebirthMarks = Node("RebirthMarks", root, {}, {0, 8});
        for (int i = 0; i < Data_Character_Valkyrie::MaxRebirth; ++i)
            Node("Mark", bar->RebirthMarks.Get());
        root->SetActive(true);
        // Binding comes after wiring, as it already touches the fields: the marks and the
        // preview's height are checked right after this call with no message sent in between.
        bar->SetCharacter(unit);
        bar->SetEnableHpAndCondition(true);
        return bar;
    }

    // A boss bar with no unit. Unlike Normal(), it binds nobody, because the boss bar picks its
    // unit from the created-monster message. It also has no condition pages, so its icons hang
    // directly under the condition window.
    UIBattleCharacterInfoBar_Boss* Boss()
    {
        GameObject* root = Node("BossBar", nullptr);
        root->SetActive(false);
        auto* bar = root->AddComponent<UIBattleCharacterInfoBar_Boss>();
        Common(*bar, *root);
        bar->NormalBarWindow = Node("NormalBarWindow", bar->BarWindow.Get());
        bar->ShieldBarWindow = Node("ShieldBarWindow", bar->BarWindow.Get());
        bar->HpBar1 = HpBar("HpBar1", bar->NormalBarWindow.Get());
        bar->HpBar2 = HpBar("HpBar2", bar->ShieldBarWindow.Get());
        bar->ShieldBar = HpBar("ShieldBar", bar->ShieldBarWindow.Get());
        // The gauge's and the name's heights are starting points; a shield frame moves the name
        // down from its 50.
        bar->AwakePointBar = Node("AwakePointBar", root, {}, {0, 40});
        bar->BossNameWindow = Node("BossNameWindow", root, {}, {0, 50});
        bar->BossLevelText = Node("BossLevel", bar->BossNameWindow.Get())->AddComponent<engine::ui::Text>();
        bar->BossNameText = Node("BossName", bar->BossNameWindow.Get())->AddComponent<engine::ui::Text>();
        root->SetActive(true);
        return bar;
    }

    // Makes a condition without telling anyone. The row is looked up by the setup's kind, and
    // "shield_damage" gets the shield class, because the frame switch depends on a real shield
    // condition. The sub-condition mark is set afterwards on either class.
    std::shared_ptr<CharacterCondition_Base> Condition(BattleCharacter* unit, const ConditionSetup& setup)
    {
        std::shared_ptr<const Table_Condition_info> row;
        for (const auto& r : Table_Manager::Instance().GetDataList<Table_Condition_info>())
            if (r->condition_enum_name == setup.kind)
                row = r;
        std::shared_ptr<CharacterCondition_Base> condition;
        if (setup.kind == "shield_damage")
            condition = std::make_shared<CharacterCondition_Shield>("c", nullptr, row, Type_ConditionGroup::Stat, unit,
                                                                    nullptr, 400, setup.turn);
        else
            condition = std::make_shared<CharacterCondition_Duration>(
                "c", nullptr, row, Type_ConditionGroup::Stat, unit, nullptr, setup.isSwitch, false, setup.turn);
        condition->SetSubCondition(setup.sub);
        return condition;
    }
    // Announces the condition by message, which is how the bars hear of it; nothing here adds it
    // to the unit. The returned pointer is what a test later ends turns on or sends back to
    // unapply.
    std::shared_ptr<CharacterCondition_Base> Apply(BattleCharacter* unit, const ConditionSetup& setup = {})
    {
        auto condition = Condition(unit, setup);
        Send(ID::Event_Battle_ConditionAppy, engine::Payload(condition));
        return condition;
    }

    static float Y(const engine::Ref<GameObject>& element) { return RectTransform::Of(*element).AnchoredPosition().y; }
    // Counts direct children by their own active flag, so a hidden parent does not change the
    // result.
    static int Shown(const engine::Ref<GameObject>& container)
    {
        int n = 0;
        for (size_t i = 0; i < container->ChildCount(); ++i)
            n += container->GetChild(i)->ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(InfoBarTest, DamageDropsTheFillAtOnceAndTheTrailFollowsInRealTimeEvenWhilePaused)
{
    // The second pass runs at time scale 0, where a trail driven by game time would stay at 100.
    for (const float timeScale : {1.0f, 0.0f})
    {
        UIBattleHpBar* bar = HpBar("Bar", nullptr);
        bar->Set(1.0f);
        engine::Time::SetTimeScale(timeScale);
        bar->SetRate(0.4f);
        EXPECT_FLOAT_EQ(Width(bar->Bar), 40.0f) << timeScale;
        // The timings add up over the three runs: 5 frames, then 8, then 8 more, at 0.05 s a
        // frame. The trail must still stand at 100 after 0.25 s, be between 100 and 40 after 0.65
        // s, and rest at 40 after 1.05 s.
        RunFrames(5, 0.05); // 0.25 s: still inside the delay
        EXPECT_FLOAT_EQ(Width(bar->DamageBar), 100.0f) << timeScale;
        RunFrames(8, 0.05); // 0.65 s: under way
        EXPECT_LT(Width(bar->DamageBar), 100.0f) << timeScale;
        EXPECT_GT(Width(bar->DamageBar), 40.0f) << timeScale;
        RunFrames(8, 0.05); // 1.05 s: done
        EXPECT_FLOAT_EQ(Width(bar->DamageBar), 40.0f) << timeScale;
        // The time scale is global, so it goes back to 1 before the next pass builds its bar.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(InfoBarTest, ASecondHitCompletesTheRunningTrailAndHealingMovesBothAtOnce)
{
    UIBattleHpBar* bar = HpBar("Bar", nullptr);
    bar->Set(1.0f);
    bar->SetRate(0.5f);
    RunFrames(12, 0.05); // the trail is part way to 50
    ASSERT_GT(Width(bar->DamageBar), 50.0f);
    // The second hit comes 0.6 s after the first, with the trail between 100 and 50. The trail
    // must jump to 50, the end of the first hit, and then run down to 20 from there.
    bar->SetRate(0.2f);
    EXPECT_FLOAT_EQ(Width(bar->DamageBar), 50.0f);
    RunFrames(25, 0.05);
    EXPECT_FLOAT_EQ(Width(bar->DamageBar), 20.0f);

    bar->SetRate(0.1f);
    bar->SetRate(0.7f); // healing stops the trail where it is and sets both
    // 1.25 s is longer than a whole trail takes, so a trail towards 10 that was still running
    // would show up here as a width other than 70.
    RunFrames(25, 0.05);
    EXPECT_FLOAT_EQ(Width(bar->Bar), 70.0f);
    EXPECT_FLOAT_EQ(Width(bar->DamageBar), 70.0f);
}

TEST_F(InfoBarTest, TheBandPictureChangesAtSixtyAndThirtyPercent)
{
    const struct
    {
        float rate;
        const char* band;
    } cases[] = {
        {1.0f, "band_high"}, {0.61f, "band_high"}, {0.6f, "band_mid"}, {0.31f, "band_mid"},
        {0.3f, "band_low"},  {0.0f, "band_low"},
    };
    UIBattleHpBar* bar = HpBar("Bar", nullptr);
    for (const auto& c : cases)
    {
        // Set takes effect at once, so no frames run between cases. The pairs straddle each limit
        // and show that the limit itself belongs to the lower band: 0.61 is high, 0.6 is mid.
        bar->Set(c.rate);
        EXPECT_EQ(bar->Bars[0]->Sprite(), c.band) << c.rate;
    }
}

TEST_F(InfoBarTest, OnlyTimedVisibleConditionsOfTheUnitGetAnIconAndOnlyThenDoesTheShieldFrameSwitch)
{
    const struct
    {
        const char* what;
        ConditionSetup setup;
        bool icon;
    } cases[] = {
        {"timed", {}, true},
        {"unlimited", {.turn = -1}, false},
        {"no icon name", {.kind = "attack_down"}, false},
        {"sub-condition", {.sub = true}, false},
        {"switch", {.isSwitch = true}, false},
        {"timed shield", {.kind = "shield_damage"}, true},
        {"unlimited shield", {.turn = -1, .kind = "shield_damage"}, false},
    };
    for (const auto& c : cases)
    {
        BattleCharacter* unit = Heroine();
        auto* bar = Normal(unit);
        // Sent first so that a bar that ignored the unit would show two icons in the "timed" case
        // instead of one.
        Apply(Heroine(), c.setup); // another unit's condition
        Apply(unit, c.setup);
        EXPECT_EQ(bar->ConditionIcons().size(), c.icon ? 1u : 0u) << c.what;
        // The frame follows the icon: an unlimited shield has no icon and leaves the normal frame
        // and HpBar1 in use.
        const bool shield = c.icon && c.setup.kind == "shield_damage";
        EXPECT_EQ(bar->ShieldBarWindow->ActiveSelf(), shield) << c.what;
        EXPECT_EQ(bar->CurrentHpBar(), (shield ? bar->HpBar2 : bar->HpBar1).Get()) << c.what;
    }
}

TEST_F(InfoBarTest, AnIconShowsTheTurnsLeftAndTheElapsedShareButNothingForAnArenaDot)
{
    BattleCharacter* unit = Heroine();
    auto* bar = Normal(unit);
    auto condition = Apply(unit, {.turn = 3});
    auto dot = Apply(unit, {.turn = 3, .kind = "pvp_dot"});
    // Two of three turns end, so the icon reads 1 and its gauge 2/3. The dot has ended one turn,
    // which would read 2 and 1/3 if it were treated the same way; it must stay blank and empty.
    condition->TurnEnd();
    condition->TurnEnd();
    dot->TurnEnd();
    const auto icons = bar->ConditionIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->Turn->GetText(), "1");
    EXPECT_NEAR(icons[0]->TurnGage->FillAmount(), 2.0f / 3.0f, 1e-6);
    EXPECT_EQ(icons[1]->Turn->GetText(), "");
    EXPECT_FLOAT_EQ(icons[1]->TurnGage->FillAmount(), 0.0f);
}

TEST_F(InfoBarTest, ThePreviewRisesOneRowPerStartedThreeIcons)
{
    const struct
    {
        int icons;
        float rise;
    } cases[] = {{0, 0}, {1, 24}, {3, 24}, {4, 48}, {6, 48}};
    // The rise is 24 for each row of three, counting a row as soon as it has one icon: 4 icons
    // start a second row and give 48.
    for (const auto& c : cases)
    {
        BattleCharacter* unit = Monster();
        auto* bar = Normal(unit);
        // Read before any condition is applied, so the rises below are measured from the bar's
        // resting height.
        const float base = Y(bar->PrevCardsTransform);
        EXPECT_FLOAT_EQ(base, 12.0f) << "the base height is the condition window's";
        for (int i = 0; i < c.icons; ++i)
            Apply(unit);
        EXPECT_FLOAT_EQ(Y(bar->PrevCardsTransform) - base, c.rise) << c.icons;
    }
}

TEST_F(InfoBarTest, PagesOfSixIconsTakeTurnsEveryHalfSecondOfGameTime)
{
    const struct
    {
        int icons;
        std::vector<int> pages; // the page shown at 0, 0.5, 1.0 and 1.5 s
    } cases[] = {
        {5, {0, 0, 0, 0}},
        {6, {0, 0, 0, 0}}, // rotation starts but the second page is empty
        {7, {0, 1, 0, 1}},
    };
    for (const auto& c : cases)
    {
        BattleCharacter* unit = Heroine();
        auto* bar = Normal(unit);
        for (int i = 0; i < c.icons; ++i)
            Apply(unit);
        std::vector<int> seen;
        for (int step = 0; step < 4; ++step)
        {
            // The page is read before time moves on, so the first entry is the page at 0 s; each
            // step then runs 5 frames of 0.1 s, one page turn.
            seen.push_back(bar->CurrentConditionPage());
            EXPECT_TRUE(bar->ConditionPageList[static_cast<size_t>(bar->CurrentConditionPage())]->ActiveSelf());
            RunFrames(5, 0.1);
        }
        EXPECT_EQ(seen, c.pages) << c.icons;
    }
    // Game time drives the pages: paused, they stay.
    BattleCharacter* unit = Heroine();
    auto* bar = Normal(unit);
    for (int i = 0; i < 7; ++i)
        Apply(unit);
    engine::Time::SetTimeScale(0.0f);
    RunFrames(10, 0.1);
    EXPECT_EQ(bar->CurrentConditionPage(), 0);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(InfoBarTest, RemovingAConditionTakesItsIconAwayAndReturnsToThePageOfTheRest)
{
    BattleCharacter* unit = Heroine();
    auto* bar = Normal(unit);
    std::vector<std::shared_ptr<CharacterCondition_Base>> applied;
    for (int i = 0; i < 7; ++i)
        applied.push_back(Apply(unit));
    // Half a second turns to the second page, which holds just the seventh icon.
    RunFrames(5, 0.1);
    ASSERT_EQ(bar->CurrentConditionPage(), 1);
    // Takes away the one icon of the page on show, so the bar must go back to page 0 at once, with
    // no frame run. It must also stay there after another half second, as the second page is now
    // empty.
    Send(ID::Event_Battle_ConditionUnapplied, engine::Payload(applied[6]));
    EXPECT_EQ(bar->ConditionIcons().size(), 6u);
    EXPECT_EQ(bar->CurrentConditionPage(), 0);
    RunFrames(5, 0.1);
    EXPECT_EQ(bar->CurrentConditionPage(), 0);
    // Six icons are left, two rows of 24 over the base of 12.
    EXPECT_FLOAT_EQ(Y(bar->PrevCardsTransform), 12.0f + 48.0f);
}

TEST_F(InfoBarTest, RebirthMarksShowForHeroinesOnly)
{
    auto* heroine = Heroine();
    // Set before the bar is bound, because the marks are checked straight after binding.
    std::static_pointer_cast<Data_Character_Valkyrie>(heroine->Data())->Rebirth = 2;
    auto* bar = Normal(heroine);
    EXPECT_TRUE(bar->RebirthMarks->ActiveSelf());
    EXPECT_EQ(Shown(bar->RebirthMarks), 2);
    // The marks push the condition window up by one mark row.
    EXPECT_FLOAT_EQ(Y(bar->ConditionWindow), 12.0f);
    // Until the first condition arrives the window stays at 12, even with marks on show; applying
    // one is what moves it over them.
    Apply(heroine);
    EXPECT_FLOAT_EQ(Y(bar->ConditionWindow), 12.0f + UIBattleCharacterInfoBar_Normal::RebirthMarkHeight);

    // A heroine given no rebirth here hides the whole container, not just its marks.
    auto* plain = Normal(Heroine());
    EXPECT_FALSE(plain->RebirthMarks->ActiveSelf());
    auto* monster = Normal(Monster());
    EXPECT_FALSE(monster->RebirthMarks->ActiveSelf());
}

TEST_F(InfoBarTest, RaisingTheGaugeFlashesOnlyTheNewPointsAndAFullGaugeTintsAndGlowsForTwoSeconds)
{
    BattleCharacter* unit = Heroine();
    // Four points match the four slots Common() builds, and the limit is set before the bar is
    // bound.
    unit->SetMaxAwakenGage(4);
    auto* bar = Normal(unit);
    // Sends the change as a message without touching the unit's own gauge, so the bar has to work
    // from the message's values. Full is passed separately and is not worked out from the points.
    const auto change = [&](int before, int after, bool full) {
        auto msg = std::make_shared<Msg_BattleChangedAwakePoint>();
        msg->Target = unit;
        msg->BeforeAwakePoint = before;
        msg->AfterAwakePoint = after;
        msg->Full = full;
        Send(ID::Event_Battle_ChangedAwakePoint, engine::Payload(msg));
    };
    const auto flashes = [&] {
        std::vector<bool> lit;
        for (size_t i = 0; i < 4; ++i)
            lit.push_back(bar->SkillGage->GetChild(i)->GetChild(0)->GetChild(0)->ActiveSelf());
        return lit;
    };
    change(0, 2, false);
    // Half a second lets the first raise's flashes go out; the next check then sees just the
    // points between 2 and 4, at indices 2 and 3.
    RunFrames(5, 0.1);
    change(2, 4, true);
    EXPECT_EQ(flashes(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(bar->FullGageFx->ActiveSelf());
    // The first point was lit by the earlier raise, so its colour shows that a full gauge tints
    // the points already there, not just the new ones.
    auto* point = bar->SkillGage->GetChild(0)->GetChild(0)->GetComponent<engine::ui::Image>();
    EXPECT_EQ(point->GetColor(), bar->FullSkillGageColor);
    engine::Time::SetTimeScale(0.0f); // both run on real time
    // After 0.3 s the flashes are out but the glow is still on; 18 more frames make 2.1 s, just
    // past the glow's two seconds.
    RunFrames(3, 0.1);
    EXPECT_EQ(flashes(), (std::vector<bool>(4, false)));
    EXPECT_TRUE(bar->FullGageFx->ActiveSelf());
    RunFrames(18, 0.1);
    EXPECT_FALSE(bar->FullGageFx->ActiveSelf());
    engine::Time::SetTimeScale(1.0f);
    // Dropping to 1 must hide the point in the second slot and give the first its normal colour
    // back.
    change(4, 1, false);
    EXPECT_EQ(Shown(bar->SkillGage->GetChild(1)), 0);
    EXPECT_EQ(point->GetColor(), bar->NomalSkillGageColor);
}

TEST_F(InfoBarTest, ABarFollowsHealthChangesAndGoesWithItsUnit)
{
    BattleCharacter* unit = Monster(3, 500);
    auto* bar = Normal(unit);
    // Tells whether the bar still exists: the reference turns false when the bar is destroyed,
    // while the raw pointer would dangle and must not be used after the unit's death.
    engine::Ref<UIBattleCharacterInfoBar_Normal> ref(bar);
    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    EXPECT_TRUE(bar->BarWindow->ActiveSelf());
    // 250 of 500 health is left, so the fill must be 50 wide after one frame.
    unit->AddHP(-250, nullptr);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Width(bar->HpBar1->Bar), 50.0f);
    unit->IsDead = true;
    RunFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(InfoBarTest, TheBossBarBindsAMainBossAndFillsFromEmptyWhenTheEntranceEnds)
{
    auto* bar = Boss();
    auto* plain = Monster(3, 500);
    // An ordinary monster is announced first, to show that the boss bar does not simply take the
    // first one created.
    Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(plain));
    EXPECT_EQ(bar->Character(), nullptr);
    auto* boss = Monster(3, 1000);
    boss->BossType = Type_Boss::Main;
    boss->SetMaxAwakenGage(3);
    // The boss is hurt before it is announced, so the entrance has to fill to 600 of 1000, or 60
    // wide, and not to the full width.
    boss->AddHP(-400, nullptr);
    Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(boss));
    ASSERT_EQ(bar->Character(), boss);
    // Three of the four slots show, one for each point of the boss's gauge.
    EXPECT_EQ(Shown(bar->SkillGage), 3);
    EXPECT_TRUE(bar->ConditionWindow->ActiveSelf());
    EXPECT_EQ(bar->BossLevelText->GetText(), "Lv1");

    Send(ID::Event_Battle_AllMonsterAearDirectionEnd);
    EXPECT_TRUE(bar->BarWindow->ActiveSelf());
    UIBattleHpBar* hp = bar->CurrentHpBar();
    // The drawn width starts at 0 while FillAmount already reports the final 0.6. The width is
    // under way after 0.3 s and has arrived after 0.8 s, with the trail beside it.
    EXPECT_FLOAT_EQ(Width(hp->Bar), 0.0f);
    EXPECT_FLOAT_EQ(hp->FillAmount(), 0.6f);
    RunFrames(3, 0.1);
    EXPECT_GT(Width(hp->Bar), 0.0f);
    EXPECT_LT(Width(hp->Bar), 60.0f);
    RunFrames(5, 0.1);
    EXPECT_FLOAT_EQ(Width(hp->Bar), 60.0f);
    EXPECT_FLOAT_EQ(Width(hp->DamageBar), 60.0f);

    // A shield lowers the gauge, conditions and name by the shield frame's extra height.
    Apply(boss, {.kind = "shield_damage"});
    EXPECT_TRUE(bar->ShieldBarWindow->ActiveSelf());
    EXPECT_FLOAT_EQ(Y(bar->BossNameWindow), 50.0f - UIBattleCharacterInfoBar_Boss::ShieldDiff);
    // The boss bar built here has no pages, so the icon's parent is the condition window itself.
    EXPECT_EQ(bar->ConditionIcons()[0]->GameObject().Parent(), bar->ConditionWindow.Get());
}

/// A floating bar of the scene's own template, bound as the placement controller binds it.
UIBattleCharacterInfoBar_Normal* TemplateBar(BattleCharacter* unit)
{
    // Registration has to come before Instantiate, which finds the template by name. The card
    // preview test calls this helper twice, so registering the same templates again must be
    // harmless.
    BattleUnitHudInstaller::RegisterTemplates();
    GameObject* root = engine::Templates::Instantiate(BattleUnitHudInstaller::InfoBarTemplate, nullptr);
    auto* bar = root->GetComponent<UIBattleCharacterInfoBar_Normal>();
    bar->SetCharacter(unit);
    bar->SetEnableHpAndCondition(true);
    return bar;
}

// The template's fill and trail give way on the right, as a horizontal fill does: their left
// edge stays at the bar's left edge while their width follows the rate.
TEST_F(InfoBarTest, TheTemplateBarsFillAndTrailKeepTheirLeftEdge)
{
    UIBattleHpBar* bar = TemplateBar(Monster())->HpBar1.Get();
    ASSERT_NE(bar, nullptr);
    const engine::Rect frame = RectTransform::Of(bar->GameObject()).ScreenRect();
    bar->Set(1.0f);
    // The rates only fall, so each step after the first is a hit and sends the trail on its
    // delayed way; the 1.25 s below outlasts it.
    for (const float rate : {1.0f, 0.75f, 0.3f, 0.0f})
    {
        bar->SetRate(rate);
        RunFrames(25, 0.05); // the trail has caught up
        for (const auto* part : {&bar->Bar, &bar->DamageBar})
        {
            const engine::Rect fill = (*part)->ScreenRect();
            // A fill shrinking around its centre would fail here: at 0.75 its left edge would sit
            // an eighth of the frame's width too far right.
            EXPECT_FLOAT_EQ(fill.x, frame.x) << rate;
            EXPECT_NEAR(fill.width, frame.width * rate, 1e-3f) << rate;
            EXPECT_FLOAT_EQ(fill.y, frame.y) << rate;
        }
    }
}

// The card preview's slots are hidden until the bound monster places a card; a heroine's bar,
// which never gets one, shows none.
TEST_F(InfoBarTest, TheTemplatesCardPreviewShowsOnlyPlacedCards)
{
    auto* heroine = TemplateBar(Heroine());
    EXPECT_EQ(Shown(heroine->PrevCardsTransform), 0);

    BattleCharacter* unit = Monster();
    // Both bars are alive when the messages go out, so the counts also show that the heroine's bar
    // ignores a card that is not hers.
    auto* monster = TemplateBar(unit);
    EXPECT_EQ(Shown(monster->PrevCardsTransform), 0);
    // The card is made with the monster as its unit, which ties it to that monster's bar. The same
    // card is sent again to empty the slot.
    auto card = std::make_shared<Data_Card>(unit, nullptr);
    Send(ID::Event_Battle_MonsterSelectionCard, engine::Payload(card));
    EXPECT_EQ(Shown(monster->PrevCardsTransform), 1);
    EXPECT_EQ(Shown(heroine->PrevCardsTransform), 0);
    Send(ID::Event_Battle_RemoveMonsterSlotCard, engine::Payload(card));
    EXPECT_EQ(Shown(monster->PrevCardsTransform), 0);
}

} // namespace
