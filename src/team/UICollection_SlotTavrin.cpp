/*
 * Draws one heroine in the album and turns clicks on her slot into messages. Set fills the widgets
 * from the player's model when there is one and from the table row otherwise. The recruit and
 * reward buttons only send a request; the replies are handled by the album list. Opening the
 * detail view takes two steps, with a flag set on the click and used up when the screen transition
 * reports that it is showing.
 */
#include "team/UICollection_SlotTavrin.h"

#include <algorithm>
#include <string>

#include "game/Audio.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroRecruit.h"
#include "tables/Table_Character.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UIProgressBarBase.h"
#include "team/TavrinInfo.h"
#include "team/UICollection_CharacterInfo.h"
#include "team/UICollection_ListTavrin.h"

namespace
{

void ShowIf(const engine::Ref<engine::GameObject>& object, bool show)
{
    if (object)
        object->SetActive(show);
}

// The saved list holds ids as text, so the number is converted before the lookup.
bool IsMarkedNew(int32_t id)
{
    return SaveManager::ContainsStringListItem(SaveManager::Key::NewValkyries, std::to_string(id));
}

} // namespace

void UICollection_SlotTavrin::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_ContentNotice_Update);
    AddListener(MessageID::Event_ChangeAction_Showed);
}

void UICollection_SlotTavrin::Set(std::shared_ptr<TavrinInfo> data)
{
    // The entry is stored even when null, so the click handlers cannot act on the heroine shown
    // before.
    _data = std::move(data);
    // The avatar count and new mark are switched off up front, because only the owned case below
    // turns them on again and a slot can be filled repeatedly.
    if (TMP_Avatar)
        TMP_Avatar->GameObject().SetActive(false);
    ShowIf(New, false);
    if (!_data || !_data->ValTable)
        return;
    const auto& row = *_data->ValTable;
    const auto recruit = UICollection_ListTavrin::RecruitPieces;
    // Both branches must set the same widgets. One set in only one branch would keep its state
    // from the previous heroine.
    if (const auto& model = _data->ValData)
    {
        if (TMP_Name)
            TMP_Name->SetText(model->Name());
        if (TMP_PieceCount)
            TMP_PieceCount->SetText(std::to_string(model->Piece) + "/" + std::to_string(recruit));
        if (Slot)
            Slot->Set(0, static_cast<int>(model->OriginGrade()), model->Awaken, model->Rebirth,
                      model->ResourceKey().value_or(""), 0, false, 0);
        // The casts avoid integer division, which would give 0 until the count is full. Twice the
        // needed pieces gives 2.0, cut to 1.0 for the bar, while the text still shows the real
        // count.
        _progress = std::min(static_cast<float>(model->Piece) / static_cast<float>(recruit), 1.0f);
        const bool owned = model->IsEnable();
        ShowIf(Enable, !owned);
        // This depends on the pieces alone, so an owned heroine with enough of them shows it too.
        ShowIf(GetTavrin, model->Piece >= recruit);
        ShowIf(Mark, owned && model->AwakenReward);
        ShowIf(Reward, owned && awaken_reward::Waiting(*model));
        if (owned)
        {
            if (TMP_Avatar && model->Avatar > 0)
            {
                TMP_Avatar->GameObject().SetActive(true);
                TMP_Avatar->SetText(std::to_string(model->Avatar));
            }
            ShowIf(New, IsMarkedNew(model->ID()));
        }
    }
    else
    {
        ShowIf(Reward, false);
        ShowIf(GetTavrin, false);
        ShowIf(Mark, false);
        if (TMP_Name)
            TMP_Name->SetText(TextManager::Instance().GetText(row.name));
        if (Slot)
            Slot->Set(0, row.grade, 0, 0, row.image_key, 0, false, 0);
        _progress = 0.0f;
        if (TMP_PieceCount)
            TMP_PieceCount->SetText("0/" + std::to_string(recruit));
        ShowIf(Enable, true);
    }
    if (ProgressBar)
        ProgressBar->SetValue(_progress);
}

// Reads the saved mark again without refilling the slot. It hides the mark first, so an empty slot
// or a heroine not owned ends up without one.
void UICollection_SlotTavrin::ShowNew()
{
    ShowIf(New, false);
    if (_data && _data->ValData && _data->ValData->IsEnable())
        ShowIf(New, IsMarkedNew(_data->ValData->ID()));
}

void UICollection_SlotTavrin::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_ContentNotice_Update)
        ShowNew();
    else if (msgID == MessageID::Event_ChangeAction_Showed && _moveReady)
    {
        // The transition event is not addressed to a particular slot, so the flag picks out the
        // one that was clicked. It is cleared before the data check, so one click opens at most
        // one detail view.
        _moveReady = false;
        if (!_data)
            return;
        SendMessage(MessageID::Call_UI_Push, std::string("UICollection_CharacterInfo"));
        // The window is pushed first. The heroine then travels as a message wrapped inside
        // another, to be delivered after the push.
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(
                        MessageID::Call_CollectionCharacterInfo_SetValkyrieData, engine::Payload(_data->ModelOrPreview()))));
    }
}

void UICollection_SlotTavrin::OnClickInfo()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_ChangeAction_Show);
    // Nothing opens yet: the flag makes this slot answer the next Event_ChangeAction_Showed.
    _moveReady = true;
}

void UICollection_SlotTavrin::OnClickGetTavrin()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // The id comes from the table row, so the request also works for a heroine without a model.
    // The packet is sent as a Packet_Base pointer, the form both request buttons use.
    if (_data && _data->ValTable)
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                        std::make_shared<Network::Packet_HeroRecruit>(_data->ValTable->id))));
}

void UICollection_SlotTavrin::OnClickReward()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (_data && _data->ValTable)
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                        std::make_shared<Network::Packet_HeroAwakeReward>(_data->ValTable->id))));
}
