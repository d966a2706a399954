/*
 * Keeps the custom gacha's pick button hidden until pick mode is switched on, then reports taps on
 * it. Two messages drive it: one sets the heroine, the other sets the _customGacha flag, which
 * both the visibility of Window and the click handler read.
 */
#include "team/UICollection_CharacterInfo_Button_CustomGacha.h"

#include "team/UICollection_CharacterInfoParts.h"

#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "ui/UICommonGlobal_Buttons.h"

using collection_info::ValkyrieOf;

void UICollection_CharacterInfo_Button_CustomGacha::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
    AddListener(MessageID::Call_CollectionCharacterInfo_CustomGacha);
}

void UICollection_CharacterInfo_Button_CustomGacha::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
    {
        if (auto valkyrie = ValkyrieOf(data))
            _valkyrieData = std::move(valkyrie);
        // Applied even when the payload holds no heroine, so Window follows the flag on each such
        // message, whichever of the two kinds came first.
        kit::Show(Window, _customGacha);
    }
    else if (msgID == MessageID::Call_CollectionCharacterInfo_CustomGacha)
    {
        _customGacha = true;
        kit::Show(Window, true);
    }
}

void UICollection_CharacterInfo_Button_CustomGacha::OnClickImpl()
{
    if (_customGacha)
        SendMessage(MessageID::Event_Gacha_OnClick_Character);
}
