/*
 * Draws one heroine's detail from the messages that carry her. A data message replaces the
 * window's copy and redraws everything, while a skin message replaces the held model and leaves
 * the grade alone. The illustration follows a frame later in a routine, which a newer redraw stops
 * and starts again. An update of the player model posts the data message again, for which both the
 * window and the step buttons listen; the buttons keep her for their next click.
 */
#include "team/UICollection_CharacterInfo.h"

#include "team/UICollection_CharacterInfoParts.h"
#include "team/UICollection_CharacterInfoTap.h"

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
using collection_info::SetFactionIcon;

namespace
{

constexpr const char* DetailName = "UICollection_CharacterInfo";

engine::Color Tint(const Data_Character_Valkyrie& valkyrie)
{
    return valkyrie.IsEnable() ? engine::Color::White() : engine::Color::Black();
}

} // namespace

// The window.

void UICollection_CharacterInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Stays hidden until IllustRoutine has a heroine to show.
    kit::Show(Illust, false);
}

void UICollection_CharacterInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Call_CollectionCharacterInfo_SetValkyrieData,
                         MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin, MessageID::Event_UI_Showed})
        AddListener(id);
}

void UICollection_CharacterInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_CollectionCharacterInfo_SetValkyrieData:
        // The payload may hold the very model the window holds. The local pointer keeps it alive
        // while SetValkyrieData replaces the member, so the reference passed in stays valid.
        if (auto valkyrie = ValkyrieOf(data))
            SetValkyrieData(*valkyrie);
        break;
    case MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin:
        if (auto valkyrie = ValkyrieOf(data))
        {
            // Taken as it comes. Going through SetValkyrieData would set the skin back to 0 and
            // undo the preview.
            _currentValkytireData = std::move(valkyrie);
            SetBaseInfo();
        }
        break;
    case MessageID::Event_UI_Showed:
        // The payload names the window that was shown, so other windows are passed over. The flag
        // opens the profile tab at the first showing only; later showings keep the tab last
        // chosen.
        if (!_isInit && data.ValueOr<std::string>("") == DetailName)
        {
            _isInit = true;
            SendMessageImmediate(MessageID::Event_CollectionCharacterInfo_ChangedTap,
                                 UICollection_CharacterInfoTap::Tap::Profile);
        }
        break;
    default:
        break;
    }
}

void UICollection_CharacterInfo::SetValkyrieData(const Data_Character_Valkyrie& valkyrie)
{
    // The copy has to come before SetSkin, or the default skin would be written into the sender's
    // model. A failed copy leaves the window without a heroine, and nothing is redrawn.
    _currentValkytireData = CopyOf(valkyrie);
    if (!_currentValkytireData)
        return;
    _currentValkytireData->SetSkin(0);
    if (SaveManager::RemoveStringFromList(SaveManager::Key::NewValkyries, std::to_string(_currentValkytireData->ID())))
        SendMessage(MessageID::Call_ContentNotice_Update);
    SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue, engine::Payload(_currentValkytireData));
    SetBaseInfo();
    SetGrade();
}

void UICollection_CharacterInfo::SetBaseInfo()
{
    const auto& valkyrie = _currentValkytireData;
    if (!valkyrie)
        return;
    if (Name)
        Name->SetText(valkyrie->Name());
    if (UICommonSDImage* sd = CommonSDImage.Get())
    {
        sd->SetSDCharacter(0, valkyrie->SDResourceName().value_or(""), valkyrie->SDSubResourceName1().value_or(""),
                           valkyrie->SDSubResourceName2().value_or(""), valkyrie->Skin);
        sd->SetColor(Tint(*valkyrie));
    }
    // Without a table row the label is emptied, so the previous heroine's voice actor does not
    // stay.
    if (CV)
        CV->SetText(valkyrie->TableData() ? valkyrie->TableData()->cv : std::string());
    SetFactionIcon(AffiliationBack, AffiliationImages, *valkyrie, DetailName);
    // Two quick changes would otherwise leave two routines working on the same illustration. An id
    // of 0 means none has been started yet.
    if (_illustRoutine.id != 0)
        StopRoutine(_illustRoutine);
    _illustRoutine = StartRoutine(IllustRoutine());
}

void UICollection_CharacterInfo::SetGrade()
{
    // Grades count from 1 and sprites from 0: origin grade 3 takes entry 2.
    if (_currentValkytireData)
        kit::SetSpriteEntry(Grade, GradeMarkSprites, static_cast<int>(_currentValkytireData->OriginGrade()) - 1,
                                     "grade mark", DetailName);
}

engine::Routine UICollection_CharacterInfo::IllustRoutine()
{
    // Hidden before the wait, so the previous heroine's picture does not stand beside the new name
    // for a frame.
    kit::Show(Illust, false);
    co_await engine::NextFrame();
    UICommonIllustImage* illust = Illust.Get();
    // Read after the wait, so the routine draws whoever is held by then, and its own pointer keeps
    // her model alive while it draws.
    const auto valkyrie = _currentValkytireData;
    if (illust == nullptr || !valkyrie)
        co_return;
    illust->GameObject().SetActive(true);
    // Starts transparent, so the tween to 1 shows as a fade of 0.2 seconds.
    illust->SetAlpha(0.0f);
    illust->SetIllustraion(valkyrie->ResourceKey().value_or(""), valkyrie->Skin, false, false, false);
    illust->StandOnStage();
    illust->SetColor(Tint(*valkyrie));
    illust->SetAlphaByTween(1.0f, IllustFadeInDuration, engine::tween::Ease::Linear, nullptr);
}

void UICollection_CharacterInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    SetGrade();
    // When the player's data has no model for this ID, the held one stays and is redrawn. The
    // message posted below leads to a new copy with skin 0, so a previewed skin returns to the
    // default.
    if (userData && _currentValkytireData)
        if (auto fresh = userData->GetValkyrie(_currentValkytireData->ID()))
            _currentValkytireData = fresh;
    if (_currentValkytireData)
        SendMessage(MessageID::Call_CollectionCharacterInfo_SetValkyrieData, engine::Payload(_currentValkytireData));
}

// The buttons.

void UICollection_CharacterInfo_Button_Step::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
    AddListener(MessageID::Call_CollectionCharacterInfo_CustomGacha);
}

void UICollection_CharacterInfo_Button_Step::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A heroine message without a model keeps the last one. A count message without a number
    // counts as 0 and hides the button.
    if (msgID == MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
    {
        if (auto valkyrie = ValkyrieOf(data))
            _valkyrieData = std::move(valkyrie);
    }
    else if (msgID == MessageID::Call_CollectionCharacterInfo_CustomGacha)
        kit::Show(Window, data.ValueOr<int32_t>(0) > 0);
}

void UICollection_CharacterInfo_Button_Step::OnClickImpl()
{
    // With no Window assigned the button counts as visible. A Step below 0 goes back; any other
    // value, 0 included, goes forward.
    if (_valkyrieData && (!Window || Window->ActiveSelf()))
        SendMessage(Step < 0 ? MessageID::Event_CollectionCharacterInfo_PrevCharacter
                             : MessageID::Event_CollectionCharacterInfo_NextCharacter,
                    engine::Payload(_valkyrieData));
}
