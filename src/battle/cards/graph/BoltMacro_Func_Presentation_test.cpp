// The staging operations: camera requests with their target kinds and positions, the black
// screen's rate units and kept units, condition texts, the deliveries, and the camera restore
// at a skill's end.

#include <gtest/gtest.h>

#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "records/Msg_BattleFX.h"
#include "model/GameUtil_Rules.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;
using Target = BoltMacro_Data_Target;
using F = BoltMacro_Func;
using ZoomTarget = Msg_BattleCameraZoom::Target;
using engine::tween::Ease;

// Calls the staging operations on a graph object, mostly directly and once through a real graph,
// and compares the recorded requests with the inputs. The moment of arrival is tested too:
// black-screen requests must be there as soon as the call returns, while camera and text requests
// must be absent until a frame has run. The recorder holds the message kinds a test asks for, and
// the helpers of the fixture pick them out by id.
constexpr std::string_view NoGraph = R"({"format": 1, "events": {}})";

class PresentationFuncTest : public SkillGraphTest
{
protected:
    static Target::Ptr List(std::vector<BattleCharacter*> units) { return std::make_shared<Target>(units); }

    // T has to be the record type that the id is sent with, since the payload is read as T. The
    // results stay in the order of arrival, which the index checks below depend on.
    template <typename T> std::vector<std::shared_ptr<T>> Sent(ID id) const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& message : recorder->Messages())
            if (message.id == id)
                out.push_back(message.data.As<T>());
        return out;
    }
    // Leaves out entries whose flag is false and keeps the request's order, so the comparisons
    // below check the order as well as the members.
    static std::vector<engine::GameObject*> Kept(const Msg_BattleBlackScreen& request)
    {
        std::vector<engine::GameObject*> out;
        for (const auto& [object, keep] : request.CheckDic)
            if (keep)
                out.push_back(object.Get());
        return out;
    }
};

TEST_F(PresentationFuncTest, BlackScreenRatesAndTheUnitsKeptInFrontUntilTheHide)
{
    BattleCharacter* own = Heroine(30);
    BattleCharacter* a = Monster(3);
    BattleCharacter* b = Monster(3);
    BattleCharacter* dead = Monster(3);
    // Set before the first show, because a unit's death is looked at when the show adds it to the
    // list.
    dead->IsDead = true;
    F* func = GraphObject(NoGraph, own);
    Record({ID::Call_Battle_BlackScreenFadeInOut, ID::Call_Battle_ShowBlackScreen, ID::Call_Battle_HideBlackScreen});

    // The two operations use different units: 70 percent here and 0.7 in the shows below both
    // arrive as 0.7.
    func->FadeInOutBlackScreen(70.0f, 0.3f);
    func->Show_BlackScreen(List({a, dead}), 0.7f, 0.2f);
    // Names b alone, yet a is expected as well, since the first show is still remembered. The
    // acting unit comes last in both requests because it is added after the listed ones.
    func->Show_BlackScreen(List({b}), 0.7f, 0.2f);
    // Delivered before the operations return.
    const auto fades = Sent<Msg_BattleBlackScreen>(ID::Call_Battle_BlackScreenFadeInOut);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_FLOAT_EQ(fades[0]->Rate, 0.7f);
    EXPECT_FLOAT_EQ(fades[0]->Duration, 0.3f);
    const auto shows = Sent<Msg_BattleBlackScreen>(ID::Call_Battle_ShowBlackScreen);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_FLOAT_EQ(shows[0]->Rate, 0.7f);
    EXPECT_EQ(Kept(*shows[0]), (std::vector<engine::GameObject*>{&a->GameObject(), &own->GameObject()}));
    EXPECT_EQ(Kept(*shows[1]),
              (std::vector<engine::GameObject*>{&a->GameObject(), &b->GameObject(), &own->GameObject()}));

    func->Hide_BlackScreen(0.2f);
    EXPECT_EQ(Sent<Msg_BattleBlackScreen>(ID::Call_Battle_HideBlackScreen).size(), 1u);
    // With no list and the memory emptied by the hide, only the acting unit is left in front. Had
    // the hide not cleared it, a and b would show up here again.
    func->Show_BlackScreen(nullptr, 0.5f, 0.2f);
    EXPECT_EQ(Kept(*Sent<Msg_BattleBlackScreen>(ID::Call_Battle_ShowBlackScreen).back()),
              (std::vector<engine::GameObject*>{&own->GameObject()}));
}

TEST_F(PresentationFuncTest, ZoomsNameTheirTargetKindPositionAndNodeOnTheNextFrame)
{
    BattleCharacter* h1 = Heroine(30);
    BattleCharacter* h2 = Heroine(30);
    BattleCharacter* h3 = Heroine(30);
    BattleCharacter* monster = Monster(3);
    // A heroine placed in the enemy group: the zoom kind must follow the group and not the class
    // of the character.
    BattleCharacter* rival = Heroine(30, 1000, CharacterGroupID::Enemy);
    // The three heroines span x -3 to -1, y -1 to 1 and z 0.1 to 0.5, so their box is centred at
    // (-2, 0, 0.3).
    h1->GameObject().Transform().SetPosition({-1.0f, 0.0f, 0.5f});
    h2->GameObject().Transform().SetPosition({-3.0f, 1.0f, 0.1f});
    h3->GameObject().Transform().SetPosition({-2.0f, -1.0f, 0.3f});
    monster->GameObject().Transform().SetPosition({4.0f, 0.5f, 0.0f});
    F* func = GraphObject(NoGraph, h1);
    Record({ID::Call_Battle_CameraZoom});

    func->ZoomIn_Camera(List({monster}), 0.5f, 30.0f, -20.0f, 0.1f, 0.4f, Ease::OutQuad);
    func->ZoomOut_Camera(List({h1, h2, h3}), 1.0f, 0.0f, 0.0f, 0.0f, 0.3f, Ease::Linear);
    func->ZoomIn_Camera(List({rival}), 0.5f, 0.0f, 0.0f, 0.0f, 0.3f, Ease::Linear);
    func->ZoomIn_Camera(List({}), 0.5f, 0.0f, 0.0f, 0.0f, 0.3f, Ease::Linear); // nothing
    func->ZoomIn_Camera(nullptr, 0.5f, 0.0f, 0.0f, 0.0f, 0.3f, Ease::Linear);  // nothing
    // Nothing may have arrived yet, as zooms wait for the next frame.
    EXPECT_TRUE(Sent<Msg_BattleCameraZoom>(ID::Call_Battle_CameraZoom).empty());
    RunFrames(1);
    const auto zooms = Sent<Msg_BattleCameraZoom>(ID::Call_Battle_CameraZoom);
    // Five calls leave three requests, because the empty list and the null list send none.
    ASSERT_EQ(zooms.size(), 3u);

    EXPECT_EQ(zooms[0]->ZoomType, Msg_BattleCameraZoom::Zoom::In);
    EXPECT_EQ(zooms[0]->TargetType, ZoomTarget::Monster);
    EXPECT_EQ(zooms[0]->MonsterType, Type_Monster::Normal);
    EXPECT_EQ(zooms[0]->TargetTransform.Get(), &monster->GameObject());
    EXPECT_EQ(zooms[0]->TargetPosition, (engine::Vector3{4.0f, 0.5f, 0.0f}));
    // The pixel offsets 30 and -20 arrive as 0.3 and -0.2 world units, and the target position
    // above does not include them.
    EXPECT_FLOAT_EQ(zooms[0]->AddPosition.x, 0.3f);
    EXPECT_FLOAT_EQ(zooms[0]->AddPosition.y, -0.2f);
    EXPECT_FLOAT_EQ(zooms[0]->Rate, 0.5f);
    EXPECT_FLOAT_EQ(zooms[0]->Delay, 0.1f);
    EXPECT_FLOAT_EQ(zooms[0]->Duration, 0.4f);
    EXPECT_EQ(zooms[0]->Ease, Ease::OutQuad);

    // Three heroines: the centre of their bounding box, no node.
    EXPECT_EQ(zooms[1]->ZoomType, Msg_BattleCameraZoom::Zoom::Out);
    EXPECT_EQ(zooms[1]->TargetType, ZoomTarget::Troop);
    EXPECT_EQ(zooms[1]->TargetTransform.Get(), nullptr);
    EXPECT_FLOAT_EQ(zooms[1]->TargetPosition.x, -2.0f);
    EXPECT_FLOAT_EQ(zooms[1]->TargetPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(zooms[1]->TargetPosition.z, 0.3f);

    EXPECT_EQ(zooms[2]->TargetType, ZoomTarget::Enemy);
}

// Each case sets the acting unit's group and enemy flag, zooms at a slot and checks the kind, the
// side and the timing of the request.
TEST_F(PresentationFuncTest, ASlotZoomAimsAtTheNamedSidesSlotWithItsDurationBeforeItsDelay)
{
    struct Case
    {
        int32_t ownGroup, ownEnemies;
        Type_SkillEditor_Target target;
        ZoomTarget expected;
        bool ownSide;
    };
    // The first two cases differ in the enemy flag alone, which turns Enemy into Monster. The last
    // two show that Target_Me and Target_Each both stay on the own side, even when the foes are
    // monsters.
    const Case cases[] = {
        {CharacterGroupID::Ally, CharacterGroupID::Enemy, Type_SkillEditor_Target::Target_Enemy, ZoomTarget::Enemy, false},
        {CharacterGroupID::Ally, CharacterGroupID::Monster, Type_SkillEditor_Target::Target_Enemy, ZoomTarget::Monster, false},
        {CharacterGroupID::Ally, CharacterGroupID::Enemy, Type_SkillEditor_Target::Target_Me, ZoomTarget::Ally, true},
        {CharacterGroupID::Ally, CharacterGroupID::Monster, Type_SkillEditor_Target::Target_Each, ZoomTarget::Ally, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.target) * 10 + c.ownEnemies);
        BattleCharacter* own = Heroine(30, 1000, c.ownGroup);
        own->EnemyGroupIDFlag = c.ownEnemies;
        F* func = GraphObject(NoGraph, own);
        // The cases share one recorder, so the request of the case before must go or the count of
        // one below would fail.
        recorder->Clear();
        Record({ID::Call_Battle_CameraZoom});
        // The 0.3 is the duration and the 0.1 the delay; different values make a swap visible.
        func->ZoomIn_Camera(c.target, 0.5f, 2, 1, 0.3f, 0.1f, Ease::Linear);
        RunFrames(1);
        const auto zooms = Sent<Msg_BattleCameraZoom>(ID::Call_Battle_CameraZoom);
        ASSERT_EQ(zooms.size(), 1u);
        EXPECT_EQ(zooms[0]->TargetType, c.expected);
        EXPECT_EQ(zooms[0]->TargetTransform.Get(), nullptr);
        EXPECT_FLOAT_EQ(zooms[0]->Duration, 0.3f);
        EXPECT_FLOAT_EQ(zooms[0]->Delay, 0.1f);
        // No registry: the team roots stand at the origin, so the slot's own offset shows, its x
        // mirrored for the opposing side of an unmirrored unit.
        const engine::Vector3 slot = GameUtil_Rules::GetCharacterLocalPosition(1, 0);
        // Slot 2, 1 of the operation is compared with position 1, 0 of the rules, so the
        // operation's slot numbers start at one. On the opposing side x changes sign while y stays
        // the same.
        EXPECT_FLOAT_EQ(zooms[0]->TargetPosition.x, c.ownSide ? slot.x : -slot.x);
        EXPECT_FLOAT_EQ(zooms[0]->TargetPosition.y, slot.y);
    }
}

TEST_F(PresentationFuncTest, ShakesMovesAndTextsCarryTheirInputs)
{
    BattleCharacter* own = Heroine(30);
    BattleCharacter* a = Monster(3);
    BattleCharacter* b = Monster(3);
    a->GameObject().Transform().SetPosition({2.0f, 0.0f, 0.0f});
    b->GameObject().Transform().SetPosition({6.0f, 0.0f, 0.0f});
    F* func = GraphObject(NoGraph, own);
    Record({ID::Call_Battle_CameraShake, ID::Call_Battle_CameraShake_Tween, ID::Call_Battle_CameraMoveX,
            ID::Call_Battle_ShowConditionText});

    func->Shake_Camera(Type_SkillEditor_CameraShakeType::CameraShakeType_All, 50, 10, 0.1f, 0.5f, 20, Ease::Linear);
    func->ShakeTween_Camera(0.4f, 0.2f, 12, 90.0f);
    // Units at x 2 and 6 put the camera at 4, and the returned list still holds both.
    EXPECT_EQ(func->MoveX_Target_Camera(List({a, b}), 0.1f, 0.3f, Ease::InQuad)->Count(), 2);
    // An empty list still moves the camera, to x 0, whereas the null list after it sends nothing.
    // That makes two moves out of three calls.
    func->MoveX_Target_Camera(List({}), 0.0f, 0.3f, Ease::Linear);
    EXPECT_EQ(func->MoveX_Target_Camera(nullptr, 0.0f, 0.3f, Ease::Linear), nullptr);
    // Two units in the list but one text expected, aimed at a, the first of them.
    EXPECT_EQ(func->ShowConditionText("cond_stun", List({a, b}), Type_Text::Condition)->Count(), 2);
    EXPECT_EQ(func->ShowConditionText("cond_stun", nullptr, Type_Text::Condition), nullptr);
    EXPECT_TRUE(recorder->Messages().empty()) << "all on the next frame";
    RunFrames(1);

    const auto shakes = Sent<Msg_BattleCameraShake>(ID::Call_Battle_CameraShake);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0]->ShakeType, Msg_BattleCameraShake::Shake::All);
    EXPECT_EQ(shakes[0]->Range, 50);
    EXPECT_EQ(shakes[0]->Strength, 10);
    EXPECT_EQ(shakes[0]->Count, 20);
    EXPECT_FLOAT_EQ(shakes[0]->Duraiton, 0.5f);
    EXPECT_FLOAT_EQ(shakes[0]->Delay, 0.1f);
    const auto tweens = Sent<Msg_BattleCameraShake_Tween>(ID::Call_Battle_CameraShake_Tween);
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_EQ(tweens[0]->Vibrato, 12);
    EXPECT_FLOAT_EQ(tweens[0]->Randomness, 90.0f);
    const auto moves = Sent<Msg_BattleCameraMove>(ID::Call_Battle_CameraMoveX);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_FLOAT_EQ(moves[0]->Position.x, 4.0f);
    EXPECT_EQ(moves[0]->Ease, Ease::InQuad);
    EXPECT_FLOAT_EQ(moves[1]->Position.x, 0.0f);
    const auto texts = Sent<Msg_BattleConditionText>(ID::Call_Battle_ShowConditionText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->StringKey, "cond_stun");
    EXPECT_EQ(texts[0]->Target.Get(), a);
    EXPECT_EQ(texts[0]->TextType, Type_Text::Condition);
}

// Runs the operations by name from a graph, where the arguments must lead to the right one of the
// two zoom forms.
TEST_F(PresentationFuncTest, GraphsCallBothZoomFormsAndTheSkillEndRestoresTheCamera)
{
    BattleCharacter* own = Heroine(30);
    // The first zoom gets a stored unit list and the second the name of a target kind, so each
    // reaches a different overload. No step asks for a restore; that has to come from the end of
    // the skill.
    F* func = GraphObject(R"({"format": 1, "events": {"SkillStart": {"params": ["target"], "steps": [
      {"call": "Get_TargetData_Me", "args": [], "result": "me"},
      {"call": "ZoomIn_Camera", "args": [{"local": "me"}, 0.5, 10, 20, 0, 0.3, 1]},
      {"call": "ZoomIn_Camera", "args": ["Target_Me", 0.5, 1, 1, 0.3, 0, 1]},
      {"call": "Show_BlackScreen", "args": [{"local": "me"}, 0.7, 0.1]},
      {"call": "EndBolt"}]}}})",
                          own);
    Record({ID::Call_Battle_CameraZoom, ID::Call_Battle_CameraShake_Stop, ID::Call_Battle_ShowBlackScreen});
    // Starting the skill runs the steps within this call, so the black-screen request is recorded
    // before any frame has run.
    func->GameObject().GetComponent<BoltMacro_Event>()->OnSkill_Start(nullptr);
    EXPECT_EQ(Sent<Msg_BattleBlackScreen>(ID::Call_Battle_ShowBlackScreen).size(), 1u);
    RunFrames(1);
    const auto zooms = Sent<Msg_BattleCameraZoom>(ID::Call_Battle_CameraZoom);
    ASSERT_EQ(zooms.size(), 3u);
    // The game object tells the forms apart: the list form sends the unit's own, the slot form
    // sends none.
    EXPECT_EQ(zooms[0]->TargetTransform.Get(), &own->GameObject());
    EXPECT_EQ(zooms[1]->TargetTransform.Get(), nullptr);
    // The third zoom is the one the skill's end adds, without delay and with the fixed restore
    // duration.
    EXPECT_EQ(zooms[2]->ZoomType, Msg_BattleCameraZoom::Zoom::Restore);
    EXPECT_FLOAT_EQ(zooms[2]->Duration, F::SkillEnd_CamreaRestoreDuration);
    EXPECT_FLOAT_EQ(zooms[2]->Delay, 0.0f);
    EXPECT_EQ(zooms[2]->Ease, Ease::Linear);
    // The end of the skill also stops camera shakes, and that message arrives after the restore.
    EXPECT_EQ(recorder->Messages().back().id, ID::Call_Battle_CameraShake_Stop);
}

} // namespace
