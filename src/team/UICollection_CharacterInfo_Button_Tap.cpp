#include "team/UICollection_CharacterInfo_Button_Tap.h"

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
#include "team/UICollection_CharacterInfoTap.h"

void UICollection_CharacterInfo_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CollectionCharacterInfo_ChangedTap);
}

void UICollection_CharacterInfo_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CollectionCharacterInfo_ChangedTap)
        return;
    const auto* tap = data.As<UICollection_CharacterInfoTap::Tap>();
    const bool mine = tap != nullptr && *tap == Tap;
    kit::Show(Selection, mine);
    kit::Show(Unselection, !mine);
}

void UICollection_CharacterInfo_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_CollectionCharacterInfo_ChangedTap, Tap);
}
