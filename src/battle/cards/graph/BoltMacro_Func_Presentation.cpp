// The staging operations of BoltMacro_Func: the camera's zooms, moves and shakes, the black
// screen around the actors, and the floating condition texts. Each only fills a request: the
// camera, effect and text requests go out on the next frame, the black-screen ones at once.

#include <algorithm>
#include <memory>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/CharacterGroupID.h"
#include "battle/cards/graph/BoltMacro_Func.h"
#include "records/Msg_BattleFX.h"
#include "engine/GameObject.h"
#include "engine/graph/OperationRegistry.h"
#include "model/Data_Character_Monster.h"

namespace
{
using ID = MessageID;
using Target = BoltMacro_Data_Target::Ptr;
} // namespace

// Fills message records for the camera, the black screen and condition texts, and sends them to
// whoever listens; nothing here moves a camera or draws. Operations that take a target list return
// it for chaining, and their zooms meet in one shared helper that works out what to aim at. The
// black-screen operations share a list of units to keep in front, which grows with each show and
// is emptied by the hide. The registration at the end binds the operations to the names graphs
// call them by.
void BoltMacro_Func::Shake_Camera(Type_SkillEditor_CameraShakeType shakeType, int32_t pxRange, int32_t strength,
                                  float delay, float duration, int32_t count, engine::tween::Ease ease)
{
    auto shake = std::make_shared<Msg_BattleCameraShake>();
    shake->Range = pxRange;
    shake->Strength = strength;
    shake->Delay = delay;
    shake->Duraiton = duration;
    // The kind crosses by number, so the values of the two enums must stay in step; reordering one
    // alone would change the shake without a compile error.
    shake->ShakeType = static_cast<Msg_BattleCameraShake::Shake>(static_cast<int32_t>(shakeType));
    shake->Count = count;
    shake->Ease = ease;
    SendMessage(ID::Call_Battle_CameraShake, engine::Payload(shake));
}

void BoltMacro_Func::ShakeTween_Camera(float duration, float strength, int32_t vibrato, float randomness)
{
    auto shake = std::make_shared<Msg_BattleCameraShake_Tween>();
    shake->Duration = duration;
    shake->Strength = strength;
    shake->Vibrato = vibrato;
    shake->Randomness = randomness;
    SendMessage(ID::Call_Battle_CameraShake_Tween, engine::Payload(shake));
}

// Aims at the midpoint between the leftmost and rightmost unit, not at the average: units at x 2,
// 3 and 10 give 6, not 5. A null list sends nothing, but a list without units still sends a move
// to x 0.
Target BoltMacro_Func::MoveX_Target_Camera(Target target, float delay, float duration, engine::tween::Ease ease)
{
    if (!target)
        return target;
    // Start values beyond any expected position, so the first unit replaces both.
    float smallest = 1000000.0f;
    float largest = -1000000.0f;
    bool any = false;
    for (const auto& unit : target->CharacterList())
        if (unit)
        {
            const float x = unit->GameObject().Transform().Position().x;
            smallest = std::min(smallest, x);
            largest = std::max(largest, x);
            any = true;
        }
    auto move = std::make_shared<Msg_BattleCameraMove>();
    move->Position = {any ? (smallest + largest) * 0.5f : 0.0f, 0.0f, 0.0f};
    move->Delay = delay;
    move->Duration = duration;
    move->Ease = ease;
    SendMessage(ID::Call_Battle_CameraMoveX, engine::Payload(move));
    return target;
}

// Shared by the zooms on a target list. With no unit left after dropping empty references it sends
// nothing and returns the list as it came.
Target BoltMacro_Func::ZoomAtTargets(Target target, int32_t zoomType, float rate, float x, float y, float delay,
                                     float duration, engine::tween::Ease ease)
{
    std::vector<BattleCharacter*> units;
    if (target)
        for (const auto& unit : target->CharacterList())
            if (unit)
                units.push_back(unit.Get());
    if (units.empty())
        return target;
    auto zoom = std::make_shared<Msg_BattleCameraZoom>();
    zoom->ZoomType = static_cast<Msg_BattleCameraZoom::Zoom>(zoomType);
    // The offset arrives in pixels and is sent in world units, apart from the target position, so
    // 30 becomes 0.3.
    zoom->AddPosition = {x * PixelToWorldValue, y * PixelToWorldValue, 0.0f};
    // A lone unit sends its side and its game object along with its position; several units have
    // no common object, so they send just a point.
    if (units.size() == 1)
    {
        BattleCharacter* unit = units.front();
        if (unit->GroupID == CharacterGroupID::Ally)
            zoom->TargetType = Msg_BattleCameraZoom::Target::Ally;
        else if (unit->GroupID == CharacterGroupID::Monster)
        {
            zoom->TargetType = Msg_BattleCameraZoom::Target::Monster;
            // The monster type needs both a monster character and its data; without either the
            // request keeps its default type.
            if (const auto* monster = dynamic_cast<const BattleCharacterMonster*>(unit); monster && monster->MonsterData())
                zoom->MonsterType = monster->MonsterData()->MonsterType();
        }
        else
            zoom->TargetType = Msg_BattleCameraZoom::Target::Enemy;
        zoom->TargetPosition = unit->GameObject().Transform().Position();
        zoom->TargetTransform = &unit->GameObject();
    }
    else
    {
        // The centre of the units' bounding box.
        engine::Vector3 low{100000.0f, 100000.0f, 100000.0f};
        // Low starts high and high starts low so that the first unit sets both corners, which
        // holds for coordinates within 100000 of the origin.
        engine::Vector3 high{-100000.0f, -100000.0f, -100000.0f};
        for (BattleCharacter* unit : units)
        {
            const engine::Vector3 at = unit->GameObject().Transform().Position();
            low = {std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)};
        }
        // A group counts as a troop whichever sides its units belong to.
        zoom->TargetType = Msg_BattleCameraZoom::Target::Troop;
        zoom->TargetPosition = (low + high) * 0.5f;
    }
    zoom->Rate = rate;
    zoom->Delay = delay;
    zoom->Duration = duration;
    zoom->Ease = ease;
    SendMessage(ID::Call_Battle_CameraZoom, engine::Payload(zoom));
    return target;
}

Target BoltMacro_Func::ZoomIn_Camera(Target target, float rate, float x, float y, float delay, float duration,
                                     engine::tween::Ease ease)
{
    // The zoom kind is passed as a number because the helper takes an int32_t and casts it back.
    return ZoomAtTargets(std::move(target), static_cast<int32_t>(Msg_BattleCameraZoom::Zoom::In), rate, x, y, delay,
                         duration, ease);
}

Target BoltMacro_Func::ZoomOut_Camera(Target target, float rate, float x, float y, float delay, float duration,
                                      engine::tween::Ease ease)
{
    return ZoomAtTargets(std::move(target), static_cast<int32_t>(Msg_BattleCameraZoom::Zoom::Out), rate, x, y, delay,
                         duration, ease);
}

// Aims at a formation slot instead of units, so it sends a position without a game object.
// Duration comes before delay here, the reverse of the list form; both are floats, so swapped
// arguments would still compile.
void BoltMacro_Func::ZoomIn_Camera(Type_SkillEditor_Target targetType, float rate, int32_t slotX, int32_t slotY,
                                   float duration, float delay, engine::tween::Ease ease)
{
    using T = Msg_BattleCameraZoom::Target;
    auto zoom = std::make_shared<Msg_BattleCameraZoom>();
    zoom->ZoomType = Msg_BattleCameraZoom::Zoom::In;
    zoom->TargetType = T::Ally;
    // Target_Enemy is the one value that selects the opposing side; every other value leaves the
    // zoom on the own side.
    if (targetType == Type_SkillEditor_Target::Target_Enemy)
    {
        const BattleCharacter* own = _character.Get();
        // The opposing side counts as monsters when the acting unit's enemy flag equals the
        // monster group exactly. Without an acting unit it falls back to Enemy.
        zoom->TargetType = own != nullptr && own->EnemyGroupIDFlag == CharacterGroupID::Monster ? T::Monster : T::Enemy;
    }
    // The side of the slot follows from the kind just chosen, so the kind has to be settled first.
    zoom->TargetPosition = GetSlotPos(zoom->TargetType == T::Ally, slotX, slotY);
    zoom->Rate = rate;
    zoom->Delay = delay;
    zoom->Duration = duration;
    zoom->Ease = ease;
    SendMessage(ID::Call_Battle_CameraZoom, engine::Payload(zoom));
}

// Fills in just the kind and the timing; the target and rate fields keep their defaults.
void BoltMacro_Func::ZoomRestore_Camera(float delay, float duration, engine::tween::Ease ease)
{
    auto zoom = std::make_shared<Msg_BattleCameraZoom>();
    zoom->ZoomType = Msg_BattleCameraZoom::Zoom::Restore;
    zoom->Delay = delay;
    zoom->Duration = duration;
    zoom->Ease = ease;
    SendMessage(ID::Call_Battle_CameraZoom, engine::Payload(zoom));
}

void BoltMacro_Func::FadeInOutBlackScreen(float rate, float duration)
{
    auto fade = std::make_shared<Msg_BattleBlackScreen>();
    // The rate is a percentage here, so 70 is sent as 0.7. Show_BlackScreen takes the fraction
    // itself and sends it unscaled.
    fade->Rate = rate * 0.01f;
    fade->Duration = duration;
    SendMessageImmediate(ID::Call_Battle_BlackScreenFadeInOut, engine::Payload(fade));
}

// Units named by earlier shows stay in front until the hide, so a second show adds to them instead
// of replacing them. Death is checked when a unit is added, not again when the request is built.
void BoltMacro_Func::Show_BlackScreen(Target excludeList, float rate, float duration)
{
    auto show = std::make_shared<Msg_BattleBlackScreen>();
    show->Rate = rate;
    show->Duration = duration;
    if (excludeList)
        for (const auto& unit : excludeList->CharacterList())
            if (unit && !unit->IsDead)
                _orderModifyList.push_back(unit);
    // Adds an object once. Repeated shows can put the same unit in the list several times, and the
    // acting unit may be in it too, so duplicates are dropped here.
    const auto keep = [&show](engine::GameObject* object) {
        if (object == nullptr)
            return;
        const bool listed = std::any_of(show->CheckDic.begin(), show->CheckDic.end(),
                                        [object](const auto& entry) { return entry.first.Get() == object; });
        if (!listed)
            show->CheckDic.emplace_back(object, true);
    };
    for (const auto& unit : _orderModifyList)
        if (unit)
            keep(&unit->GameObject());
    // The acting unit is kept in front even when no list names it. It is added to the request
    // alone, not to the remembered list.
    if (BattleCharacter* own = _character.Get())
        keep(&own->GameObject());
    SendMessageImmediate(ID::Call_Battle_ShowBlackScreen, engine::Payload(show));
}

void BoltMacro_Func::Hide_BlackScreen(float duration)
{
    // Forgets the units kept so far, so the next show starts with an empty list.
    _orderModifyList.clear();
    auto hide = std::make_shared<Msg_BattleBlackScreen>();
    hide->Duration = duration;
    SendMessageImmediate(ID::Call_Battle_HideBlackScreen, engine::Payload(hide));
}

// Sends one text for the whole list, aimed at the unit that Character() returns, and passes the
// list on. A null list sends nothing.
Target BoltMacro_Func::ShowConditionText(std::string stringKey, Target target, Type_Text textType)
{
    if (!target)
        return nullptr;
    auto text = std::make_shared<Msg_BattleConditionText>();
    text->StringKey = std::move(stringKey);
    text->TextType = textType;
    text->Target = target->Character();
    SendMessage(ID::Call_Battle_ShowConditionText, engine::Payload(text));
    return target;
}

void BoltMacro_Func::RegisterPresentationOperations(engine::graph::OperationRegistry& registry)
{
    using F = BoltMacro_Func;
    registry.Method("Shake_Camera", &F::Shake_Camera,
                    {"shakeType", "pxRange", "strength", "delay", "duration", "count", "ease"});
    registry.Method("ShakeTween_Camera", &F::ShakeTween_Camera, {"duration", "strength", "vibrato", "randomness"});
    registry.Method("MoveX_Target_Camera", &F::MoveX_Target_Camera, {"target", "delay", "duration", "ease"});
    // The name is overloaded, so the cast picks which function is bound. Both forms take seven
    // arguments, so their count cannot tell them apart; the first argument, a unit list or a
    // target kind, does.
    registry.Method("ZoomIn_Camera",
                    static_cast<Target (F::*)(Target, float, float, float, float, float, engine::tween::Ease)>(
                        &F::ZoomIn_Camera),
                    {"target", "rate", "x", "y", "delay", "duration", "ease"});
    // The names keep this form's order, duration before delay.
    registry.Method("ZoomIn_Camera",
                    static_cast<void (F::*)(Type_SkillEditor_Target, float, int32_t, int32_t, float, float,
                                            engine::tween::Ease)>(&F::ZoomIn_Camera),
                    {"targetType", "rate", "slotX", "slotY", "duration", "delay", "ease"});
    registry.Method("ZoomOut_Camera", &F::ZoomOut_Camera, {"target", "rate", "x", "y", "delay", "duration", "ease"});
    registry.Method("ZoomRestore_Camera", &F::ZoomRestore_Camera, {"delay", "duration", "ease"});
    registry.Method("FadeInOutBlackScreen", &F::FadeInOutBlackScreen, {"rate", "duration"});
    registry.Method("Show_BlackScreen", &F::Show_BlackScreen, {"excludeList", "rate", "duration"});
    registry.Method("Hide_BlackScreen", &F::Hide_BlackScreen, {"duration"});
    registry.Method("ShowConditionText", &F::ShowConditionText, {"stringKey", "target", "textType"});
}
