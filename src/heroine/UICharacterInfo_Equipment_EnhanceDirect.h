#pragma once
// The enhancement popup's own result effect: the skeletal animation, then the result panel.

#include <memory>

#include "core/MessageListener.h"
#include "core/Msg_EnhanceDirection.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class UICharacterInfo_Equipment_EnhanceDirectClose;
class UICharacterInfo_Equipment_Slot;
class UICharacterInfo_Equipment_Slot1;
class UIWorkshopAffiliationRune;
namespace engine::skeleton
{
class SkeletonGraphic;
} // namespace engine::skeleton
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// Plays Call_EnhanceDirection_Play on two skeleton layers in the skin of the kind: success
/// queues "Success" on the front after the start animation; failure plays the start on both
/// layers and queues "Fail" on the front. When that entry completes the close button shows
/// and the panel is filled a frame later; its close ends the effect (in automatic mode it
/// also reports the result of the attempt first).
class UICharacterInfo_Equipment_EnhanceDirect : public MessageListener
{
public:
    static constexpr const char* Animation_Idle = "Idle";
    static constexpr const char* Animation_Succeed = "Success";
    static constexpr const char* Animation_Fail = "Fail";
    static constexpr const char* Animation_Idle_weapon_upgrade = "Idle_weapon_upgrade";
    static constexpr const char* Animation_Idle_weapon_upgrade_start = "Idle_weapon_upgrade_start";
    static constexpr const char* Skin_Equipment = "skin01";
    static constexpr const char* Skin_Enchant = "skin02";
    static constexpr const char* Skin_Affiliation = "skin03";

    engine::Ref<engine::skeleton::SkeletonGraphic> Front;
    engine::Ref<engine::skeleton::SkeletonGraphic> Back;
    engine::Ref<UICharacterInfo_Equipment_EnhanceDirectClose> Popup;
    engine::Ref<engine::GameObject> SucceedFx;
    engine::Ref<engine::GameObject> FailFx;
    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::ui::Text> ResultText;
    engine::Ref<UICharacterInfo_Equipment_Slot> EquipmentSlot;
    engine::Ref<UIWorkshopAffiliationRune> AffiliationRune;
    engine::Ref<UIWorkshopAffiliationRune> DirectionAffiliationRune;
    engine::Ref<UICharacterInfo_Equipment_Slot1> DirectionEquipmentSlot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void Play(std::shared_ptr<Msg_EnhanceDirection> data);
    void OnTrackComplete(const std::string& name);
    engine::Routine FillResult();
    void Close();
    void Unsubscribe();

    std::shared_ptr<Msg_EnhanceDirection> _current;
    bool _autoMode = false;
    int _enhanCount = 0;
    int _currentenhanCount = 0;
    int _completeListener = -1;
};
