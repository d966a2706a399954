#include "team/UICollection_CharacterInfo_Button_CustomGacha.h"

#include "team/UICollection_CharacterInfoParts.h"
#include <algorithm>

#include "records/Msg_BattleSkill.h"
#include "core/Msg_Characters_SkinInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"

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
