#include "team/UICollection_CharacterInfo_Button_Story.h"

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
using collection_info::AfterPush;

void UICollection_CharacterInfo_Button_Story::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
}

void UICollection_CharacterInfo_Button_Story::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
        return;
    if (auto valkyrie = ValkyrieOf(data))
    {
        _currentValkytireData = std::move(valkyrie);
        kit::Show(Dim, !_currentValkytireData->IsEnable());
    }
}

void UICollection_CharacterInfo_Button_Story::OnFirstClickImpl()
{
    if (Dim && Dim->ActiveSelf())
        return;
    SendMessageImmediate(MessageID::Call_UI_Set, std::string("UIStory"));
    // The story screen's heroine-story filter.
    AfterPush(*this, MessageID::Event_Story_FilterChange, engine::Payload(int32_t{1}));
}
