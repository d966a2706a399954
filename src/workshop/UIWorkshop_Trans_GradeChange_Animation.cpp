/*
 * Runs the grade change popup from its sound to its closing. The heroine's message starts a timer,
 * and both the timer and a tap lead to Next, which closes the popup once and tells the listeners
 * that the animation has ended. _done guards that single exit.
 */
#include "workshop/UIWorkshop_Trans_GradeChange_Animation.h"

#include "workshop/UIWorkshop_Trans_Popup.h"
#include "core/ID_Item.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroesUpgrade.h"
#include "tables/Table_Transcendence.h"
#include "ui/UICommonCharacterSlot.h"
#include "workshop/UIWorkshop_Trans.h"

void UIWorkshop_Trans_GradeChange_Animation::Start()
{
    // Played once the template has set the grade.
    SendMessage(MessageID::Call_Audio_PlayFX,
                Grade == GradeType::R ? Audio::ui_effect_trans_middle_r : Audio::ui_effect_trans_middle_sr);
}

void UIWorkshop_Trans_GradeChange_Animation::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Workshop_Trans_GradeChange_Animation);
}

void UIWorkshop_Trans_GradeChange_Animation::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Workshop_Trans_GradeChange_Animation || _done)
        return;
    _dataValkyrie = data.As<Data_Character_Valkyrie>();
    // A repeated message starts the full ten seconds again instead of leaving two timers running.
    _timer.Kill();
    // The callback holds a Ref and checks it when it fires, since the popup may be gone by then.
    engine::Ref<UIWorkshop_Trans_GradeChange_Animation> self(this);
    _timer = engine::tween::DelayedCall(AnimationTime,
                                        [self]
                                        {
                                            if (auto* popup = self.Get())
                                                popup->Next();
                                        });
}

void UIWorkshop_Trans_GradeChange_Animation::OnClickImpl()
{
    // Taps before the heroine has arrived do nothing.
    if (_dataValkyrie)
        Next();
}

void UIWorkshop_Trans_GradeChange_Animation::OnDestroyImpl()
{
    _timer.Kill();
    UIButtonBase::OnDestroyImpl();
}

void UIWorkshop_Trans_GradeChange_Animation::Next()
{
    if (_done)
        return;
    // Set before any message goes out, so a tap and the timer cannot both pop the UI; a second pop
    // could close another screen.
    _done = true;
    _timer.Kill();
    SendMessage(MessageID::Call_Audio_StopAllFx);
    SendMessage(MessageID::Call_UI_Pop);
    SendMessage(MessageID::Call_Workshop_Trans_GradeChange_Animation_End);
    // Sent last, so the back key stays locked until the pop and the end message have gone out.
    SendMessage(MessageID::Call_InputEvent_BackKey_ForceUnlock);
}
