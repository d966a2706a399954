/*
 * Opens the skin popup for the shown heroine and applies the skin chosen there. The heroine
 * message stores a copy of her, a click hands the popup her id, the skin rows and the current
 * skin, and the player's choice comes back as a message. An owned choice is written to the stored
 * heroine and broadcast; any other is refused without closing the popup.
 */
#include "team/UICollection_CharacterInfo_Button_Skin.h"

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
using collection_info::CopyOf;
using collection_info::AfterPush;

void UICollection_CharacterInfo_Button_Skin::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_skin>())
        _valkyrie_SkinData.push_back(row);
}

void UICollection_CharacterInfo_Button_Skin::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Call_CollectionCharacterInfo_SetValkyrieData,
                         MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin,
                         MessageID::Event_CharacterInfo_Click_SkinChoice})
        AddListener(id);
}

bool UICollection_CharacterInfo_Button_Skin::HasSkins() const
{
    // False while no heroine is set. Null rows are passed over before charactor_id is read.
    return _currentValkytireData &&
           std::any_of(_valkyrie_SkinData.begin(), _valkyrie_SkinData.end(),
                       [id = _currentValkytireData->ID()](const auto& row) { return row && row->charactor_id == id; });
}

void UICollection_CharacterInfo_Button_Skin::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_CollectionCharacterInfo_SetValkyrieData:
        if (auto valkyrie = ValkyrieOf(data))
        {
            // The skin is reset on a copy, so the heroine object that came with the message keeps
            // the skin it has. The copy must be stored before HasSkins runs, as that reads its id.
            _currentValkytireData = CopyOf(*valkyrie);
            if (_currentValkytireData)
                _currentValkytireData->SetSkin(0);
            kit::Show(Dim, !HasSkins() || !valkyrie->IsEnable());
        }
        break;
    case MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin:
        // Taken as it is, without a copy or a reset, because this message carries the skin to
        // keep.
        if (auto valkyrie = ValkyrieOf(data))
            _currentValkytireData = std::move(valkyrie);
        break;
    case MessageID::Event_CharacterInfo_Click_SkinChoice:
        if (auto choice = data.As<UICharacterInfo_Button_SkinList_item::InfoSkinData>(); choice && _currentValkytireData)
        {
            const int32_t skin = choice->SkiID();
            const auto user = _userData;
            // Skin 0, the default, needs no ownership; any other id must be in the user's list.
            // With {101, 102} owned, 0 and 101 pass and 103 is refused; with no user data only 0
            // passes.
            const bool owned = skin == 0 || (user && std::ranges::find(user->ValkyrieSkinIDs(), skin) !=
                                                         user->ValkyrieSkinIDs().end());
            if (!owned)
            {
                SendMessageImmediate(MessageID::Event_CharacterInfo_SkinSelected, false);
                return;
            }
            // Set before sending, since the payload wraps this same heroine and has to carry the
            // new skin already.
            _currentValkytireData->SetSkin(skin);
            SendMessage(MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin, engine::Payload(_currentValkytireData));
            SendMessage(MessageID::Call_UI_Pop);
        }
        break;
    default:
        break;
    }
}

void UICollection_CharacterInfo_Button_Skin::OnClickImpl()
{
    if (!_currentValkytireData)
        return;
    if (!HasSkins())
    {
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_popup_limit_skin"));
        return;
    }
    // The popup is pushed at once and before the rest, so that it can be there to receive the skin
    // rows and then the selected index.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    auto info = std::make_shared<Msg_Characters_SkinInfo>();
    info->CurrentvalkyrieDataID = _currentValkytireData->ID();
    info->SendSkinTable = _valkyrie_SkinData;
    AfterPush(*this, MessageID::Event_CharacterInfo_SkinData_Load, engine::Payload(info));
    SendMessage(MessageID::Event_CharacterInfo_Call_SkinIndex, _currentValkytireData->Skin);
}
