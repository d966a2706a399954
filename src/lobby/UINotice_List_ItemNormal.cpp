/*
 * Shows one notice in a list and keeps its highlight and new mark current through messages.
 * UpdateInfo takes the entry's data and fills the labels. A click only sends TabMessage with the
 * entry's index; On and Off switch when that message arrives, and UINotice_List_Normal changes the
 * page on the same message.
 */
#include "lobby/UINotice_List_ItemNormal.h"

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "net/NoticeInfo.h"
#include "ui/UICommonContentNotice.h"

void UINotice_List_ItemNormal::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    // The id is virtual, so an event entry follows its own list's selection and ignores the
    // general list's.
    AddListener(TabMessage());
    AddListener(MessageID::Event_Notice_OpenNotice);
}

void UINotice_List_ItemNormal::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Notice_OpenNotice)
    {
        // The payload is not examined: each entry looks up its own id in the saved read list
        // again.
        UpdateMark();
        return;
    }
    if (msgID != TabMessage() || !_info)
        return;
    if (const int32_t* index = data.As<int32_t>())
    {
        if (On)
            On->SetActive(*index == _info->Index);
        if (Off)
            Off->SetActive(*index != _info->Index);
    }
}

void UINotice_List_ItemNormal::UpdateInfo()
{
    _info = _data.As<UINotice_List_Normal::NoticeInfo>();
    if (!_info || !_info->Info)
        return;
    auto show = [](const std::vector<engine::Ref<engine::ui::Text>>& labels, const std::string& text) {
        for (const auto& label : labels)
            if (label)
            {
                label->SetRichText(false);
                label->SetText(text);
            }
    };
    show(Text_SubName_1, _info->Info->subject);
    show(Text_SubName_2, _info->Info->subject2);
    UpdateMark();
}

void UINotice_List_ItemNormal::UpdateMark()
{
    if (!NoticeMark || !_info || !_info->Info)
        return;
    NoticeMark->SetForceVisible(true);
    NoticeMark->SetVisibleNew(!SaveManager::ContainsStringListItem(SaveManager::Key::ReadNotice, _info->Info->_id));
}

void UINotice_List_ItemNormal::OnClickImpl()
{
    if (_info)
        SendMessage(TabMessage(), engine::Payload(_info->Index));
}
