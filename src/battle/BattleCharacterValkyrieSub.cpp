/*
 * Builds a companion figure for a master unit and keeps it on the master's position. Set gives it
 * a small model record of its own, loads the skeleton, hands over the effects and fade, then
 * subscribes the master's skill host to its animation events. After that, LateUpdateImpl moves it
 * to the master, and key events are passed straight on to the subscribers.
 */
#include "battle/BattleCharacterValkyrieSub.h"

#include "battle/BattleSkillHost.h"
#include "battle/BattleUnitBlackScreen.h"
#include "battle/BattleUnitFx.h"
#include "battle/BattleUnitResources.h"
#include "engine/GameObject.h"
#include "model/Data_Character.h"

void BattleCharacterValkyrieSub::Set(const std::string& sdResourceName, BattleCharacter* masterCharacter,
                                     BattleCharacterController* characterController, float order)
{
    // The fresh record carries only the master's skin; without a master, or when it has no data,
    // the default skin stays.
    auto model = std::make_shared<Data_Character>();
    if (masterCharacter != nullptr && masterCharacter->Data())
        model->Skin = masterCharacter->Data()->Skin;
    SetCharacterData(std::move(model));
    _order = order;
    _masterCharacter = masterCharacter;
    _masgerCharacterTransform = masterCharacter ? &masterCharacter->GameObject() : nullptr;
    // The companion model is drawn at the size of its heroine's figure.
    if (masterCharacter != nullptr)
        Transform().SetLocalScale(masterCharacter->Transform().LocalScale());
    BattleUnitResources::GetSpineCharacter(sdResourceName, true, CharacterRoot ? CharacterRoot.Get() : &GameObject());
    BattleUnitFx* fx = GetComponent<BattleUnitFx>();
    SetCharacterController(characterController);
    BattleCharacterSpine::SetImpl();
    if (fx != nullptr)
    {
        SetFxController(fx);
        fx->Set(this, CharacterRoot.Get(), 1.0f);
    }
    // The sub-model fades with its master under the black screen.
    if (engine::GameObject* figure = CharacterTransform())
    {
        if (BattleUnitBlackScreen* own = GetComponent<BattleUnitBlackScreen>())
            own->RemoveRenderObject(figure);
        if (masterCharacter != nullptr)
            if (BattleUnitBlackScreen* master = masterCharacter->GetComponent<BattleUnitBlackScreen>())
                master->AddRenderObject(figure);
    }
    // This comes last, so the host receives a companion whose model and data are already in place.
    if (masterCharacter != nullptr)
        if (BattleSkillHost* host = masterCharacter->SkillController())
            host->AddSubCharacterAnimationEvent(this);
}

void BattleCharacterValkyrieSub::LateUpdateImpl()
{
    // Only the position: the sub-model's head and shadow anchors stay where they are.
    if (engine::GameObject* master = _masgerCharacterTransform.Get())
    {
        engine::Vector3 p = master->Transform().Position();
        // With the master at z 2.0, OrderFront gives 2.01 and OrderBack 1.99.
        p.z += _order;
        _updatePos = p;
        Transform().SetPosition(p);
    }
}

void BattleCharacterValkyrieSub::TrackEntryEventDelegateImpl(int /*track*/, Type_SDAnimation /*type*/,
                                                             const std::string& name, const std::string& eventName)
{
    CallAnimationEvent(name, eventName);
}
