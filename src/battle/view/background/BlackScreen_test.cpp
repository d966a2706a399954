// The black screen: the fade of the black sprite and the hiding of registered objects, with the
// restore state read again at every hiding.

#include <gtest/gtest.h>

#include <memory>

#include "records/Msg_BattleFX.h"
#include "battle/view/background/BattleBlackScreenController.h"
#include "battle/view/background/BattleObjectAlphaByBlackScreen.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using ID = MessageID;

// Requests are sent with the immediate call and the figures are checked right after it. Frames run
// only around creation, destruction and the timed fades.
class BlackScreenTest : public engine::testing::EngineTest
{
protected:
    BlackScreenTest() { engine::GameObject::Create("MessageController")->AddComponent<MessageController>(); }

    /// A unit-like object with its fader and one registered figure.
    struct Unit
    {
        engine::GameObject* root = nullptr;
        engine::GameObject* figure = nullptr;
        BattleObjectAlphaByBlackScreen* fader = nullptr;
    };
    // The figure gets its active state before the fader registers it, so `figureActive` false
    // gives a fader whose object was already off at registration.
    Unit MakeUnit(const char* name, bool figureActive = true)
    {
        Unit unit;
        unit.root = engine::GameObject::Create(name);
        unit.figure = engine::GameObject::Create("Figure", unit.root);
        unit.figure->SetActive(figureActive);
        unit.fader = unit.root->AddComponent<BattleObjectAlphaByBlackScreen>();
        unit.fader->AddRenderObject(unit.figure);
        return unit;
    }

    // Each kept object travels in `CheckDic` paired with true. The list holds unit roots, not
    // figures, and an empty list names nobody, so that every enabled fader hides its objects.
    static void Show(std::initializer_list<engine::GameObject*> kept)
    {
        auto request = std::make_shared<Msg_BattleBlackScreen>();
        for (engine::GameObject* object : kept)
            request->CheckDic.emplace_back(object, true);
        MessageManager::SendMessageImmediate(ID::Call_Battle_ShowBlackScreen, engine::Payload(request));
    }
    static void Hide()
    {
        MessageManager::SendMessageImmediate(ID::Call_Battle_HideBlackScreen,
                                             engine::Payload(std::make_shared<Msg_BattleBlackScreen>()));
    }
    static void Fade(float rate, float duration)
    {
        auto request = std::make_shared<Msg_BattleBlackScreen>();
        request->Rate = rate;
        request->Duration = duration;
        MessageManager::SendMessageImmediate(ID::Call_Battle_BlackScreenFadeInOut, engine::Payload(request));
    }
};

TEST_F(BlackScreenTest, ShowsHideTheUnnamedOnceAndALaterShowThatNamesOneBringsItBack)
{
    Unit caster = MakeUnit("Caster");
    Unit target = MakeUnit("Target");
    Unit other = MakeUnit("Other");
    RunFrames(1);

    Show({caster.root});
    EXPECT_TRUE(caster.figure->ActiveSelf());
    EXPECT_FALSE(target.figure->ActiveSelf());
    EXPECT_FALSE(other.figure->ActiveSelf());
    EXPECT_TRUE(target.fader->IsHide());

    // A second show of the same darkening hides nothing twice: had it read the flags again,
    // the hidden figures would come back inactive for good.
    Show({caster.root});
    EXPECT_FALSE(target.figure->ActiveSelf());
    // A show that names an already hidden unit brings it back in front.
    Show({caster.root, target.root});
    EXPECT_TRUE(target.figure->ActiveSelf());
    EXPECT_FALSE(target.fader->IsHide());
    EXPECT_FALSE(other.figure->ActiveSelf());

    Hide();
    EXPECT_TRUE(other.figure->ActiveSelf());
    EXPECT_TRUE(caster.figure->ActiveSelf());
    // A hide without a show changes nothing.
    other.figure->SetActive(false);
    Hide();
    EXPECT_FALSE(other.figure->ActiveSelf());
}

TEST_F(BlackScreenTest, EachHidingRestoresTheStateTheObjectHadThen)
{
    struct Case
    {
        bool atRegistration;
        bool beforeSecondDarkening;
    };
    const Case cases[] = {
        {true, true},
        {true, false},  // switched off by its owner after the first darkening: stays off
        {false, true},  // switched on meanwhile: comes back on
        {false, false}, // inactive when first hidden: stays inactive
    };
    for (const Case& c : cases)
    {
        // The trace packs both flags into one number: 11, 10, 1 and 0 for the four cases in order.
        SCOPED_TRACE(c.atRegistration * 10 + c.beforeSecondDarkening);
        Unit unit = MakeUnit("Unit", c.atRegistration);
        RunFrames(1);
        Show({});
        Hide();
        // Nothing touched the figure between registration and the first show, so the state it
        // returns to is the one it was made with.
        EXPECT_EQ(unit.figure->ActiveSelf(), c.atRegistration);
        // Plays the owner's part between two darkenings. In the case {true, false} the figure
        // comes back on from the first hide and is switched off here. The last hide must then
        // leave it off, while a state remembered from the first darkening would switch it on.
        unit.figure->SetActive(c.beforeSecondDarkening);
        Show({});
        EXPECT_FALSE(unit.figure->ActiveSelf());
        Hide();
        EXPECT_EQ(unit.figure->ActiveSelf(), c.beforeSecondDarkening);
        // The old unit leaves before the next case makes its own, so a single fader answers each
        // show.
        unit.root->Destroy();
        RunFrames(1);
    }
}

TEST_F(BlackScreenTest, DisabledFadersAndGoneObjectsAreLeftAlone)
{
    Unit unit = MakeUnit("Unit");
    Unit gone = MakeUnit("Gone");
    // `gone` has two registered objects, and the first is destroyed below. The show must get past
    // that dead entry and still hide the second.
    engine::GameObject* second = engine::GameObject::Create("Second", gone.root);
    gone.fader->AddRenderObject(second);
    RunFrames(1);
    unit.fader->SetEnable(false);
    gone.figure->Destroy();
    RunFrames(1);
    Show({});
    EXPECT_TRUE(unit.figure->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    Hide();
    EXPECT_TRUE(second->ActiveSelf());

    // Removal comes after the hide, when the object is active again, so the next show has to leave
    // it on.
    gone.fader->RemoveRenderObject(second);
    Show({});
    EXPECT_TRUE(second->ActiveSelf());
    // Two objects were registered and one removed, so the one entry still counted belongs to the
    // destroyed figure.
    EXPECT_EQ(gone.fader->RenderObjectCount(), 1u);
}

TEST_F(BlackScreenTest, TheSpriteFadesToTheRateAndSwitchesOffAfterAFadeToZero)
{
    engine::GameObject* sprite = engine::GameObject::Create("BlackScreen");
    auto* image = sprite->AddComponent<engine::SpriteRenderer>();
    // The sprite starts transparent and inactive, so the first fade has to switch it on as well as
    // darken it.
    image->SetColor(engine::Color::Clear());
    sprite->SetActive(false);
    engine::GameObject::Create("Controller")->AddComponent<BattleBlackScreenController>()->BlackScreen = image;
    RunFrames(1);

    Fade(0.6f, 0.3f);
    EXPECT_TRUE(sprite->ActiveSelf());
    RunFrames(30);
    // A fade that ends above zero leaves the sprite on; the switch-off belongs to a rate of 0.
    EXPECT_TRUE(sprite->ActiveSelf());
    EXPECT_NEAR(image->GetColor().a, 0.6f, 1e-5f);

    Fade(0.0f, 0.3f);
    // Six frames land inside the 0.3 s fade: the alpha has left 0.6 but not reached 0, and the
    // sprite must stay on until it does.
    RunFrames(6);
    EXPECT_TRUE(sprite->ActiveSelf()) << "still fading";
    EXPECT_GT(image->GetColor().a, 0.0f);
    EXPECT_LT(image->GetColor().a, 0.6f);
    RunFrames(30);
    EXPECT_FALSE(sprite->ActiveSelf());
}

} // namespace
