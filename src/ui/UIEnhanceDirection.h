#pragma once
// The popup that plays the result of an enhancement, an enchantment or a rune research.

#include <memory>

#include "core/MessageListener.h"
#include "core/Msg_EnhanceDirection.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIButtonBase.h"

class UICharacterInfo_Equipment_Slot;
class UIWorkshopAffiliationRune;

namespace engine
{
class GameObject;
namespace skeleton
{
class SkeletonGraphic;
}
namespace ui
{
class Text;
}
} // namespace engine

namespace enhance_result
{

/// The result panel of an enhancement, an enchantment or a rune research; any part may be null.
struct Panel
{
    UICharacterInfo_Equipment_Slot* equipmentSlot = nullptr;
    UIWorkshopAffiliationRune* rune = nullptr;
    engine::GameObject* succeedFx = nullptr;
    engine::GameObject* failFx = nullptr;
    engine::ui::Text* itemName = nullptr;
    engine::ui::Text* resultText = nullptr;
};

/// Fills the panel for the result: the piece (or the rune, in its normal picture after a
/// failed research) and its name, the effect of the outcome with its sound (played through
/// `sender`) and the sentence of the kind and outcome.
void Fill(MessageListener& sender, const Msg_EnhanceDirection& result, const Panel& panel);

/// Shows both layers of the effect in the skin of the kind (equipment, enchantment, rune) and,
/// on them, the rune of a rune research; returns false for the other kinds, whose piece the
/// caller shows on its own slot. Any part may be null.
bool DressLayers(const Msg_EnhanceDirection& play, engine::skeleton::SkeletonGraphic* front,
                 engine::skeleton::SkeletonGraphic* back, UIWorkshopAffiliationRune* rune);

} // namespace enhance_result

/// Call_EnhanceDirection_Play locks input and plays a two-layer animation in the skin of the
/// kind; when "Success" or "Fail" completes on the front layer the result panel shows the
/// item, its effect, sound and sentence, input unlocks and Event_EnhanceDirection_End goes out.
class UIEnhanceDirection : public MessageListener
{
public:
    static constexpr const char* Animation_Idle = "Idle";
    static constexpr const char* Animation_Succeed = "Success";
    static constexpr const char* Animation_Fail = "Fail";
    static constexpr const char* Skin_Equipment = "skin01";
    static constexpr const char* Skin_Enchant = "skin02";
    static constexpr const char* Skin_Affiliation = "skin03";

    engine::Ref<engine::skeleton::SkeletonGraphic> Front;
    engine::Ref<engine::skeleton::SkeletonGraphic> Back;
    engine::Ref<engine::GameObject> Popup;
    engine::Ref<engine::GameObject> SucceedFx;
    engine::Ref<engine::GameObject> FailFx;
    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::ui::Text> ResultText;
    engine::Ref<UICharacterInfo_Equipment_Slot> EquipmentSlot;
    engine::Ref<UIWorkshopAffiliationRune> AffiliationRune;
    engine::Ref<UICharacterInfo_Equipment_Slot> DirectionEquipmentSlot;
    engine::Ref<UIWorkshopAffiliationRune> DirectionAffiliationRune;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Play(std::shared_ptr<Msg_EnhanceDirection> data);
    void OnAnimationComplete(const std::string& animationName);
    engine::Routine ShowResult();

    std::shared_ptr<Msg_EnhanceDirection> _currentData;
    int _completeListener = -1;
};

/// The close button of the result panel.
class UIEnhanceDirection_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
