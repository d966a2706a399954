/*
 * Shows one entry of the help list and reports clicks on it. `UpdateInfo` takes the shared entry
 * from the base's data, and the message handler later changes that same object, so the selection
 * outlasts the item's own display.
 */
#include "boot/UIHelp_List_ItemTab.h"

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "tables/Table_Help.h"

void UIHelp_List_ItemTab::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Help_Tab_Change);
    AddListener(MessageID::Event_Help_Button_Click);
}

void UIHelp_List_ItemTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Help_Tab_Change && msgID != MessageID::Event_Help_Button_Click)
        return;
    const int32_t* id = data.As<int32_t>();
    if (id == nullptr || !_info)
        return;
    // Compared by row id, not by list position; an item whose page was not chosen switches itself
    // off here.
    _info->IsOn = *id == _info->Index;
    ShowOn(_info->IsOn);
}

void UIHelp_List_ItemTab::UpdateInfo()
{
    _info = _data.As<HelpInfo>();
    if (!_info || !_info->HelpTable)
        return;
    const std::string title = TextManager::Instance().GetText(_info->HelpTable->help_title);
    for (const auto& label : TMPs_Name)
        if (label)
            label->SetText(title);
    ShowOn(_info->IsOn);
}

void UIHelp_List_ItemTab::OnClickImpl()
{
    // The click changes nothing itself: the item is marked when the message comes back through
    // `OnMessage`, as for the list and the page.
    if (_info)
        SendMessage(MessageID::Event_Help_Button_Click, engine::Payload(_info->Index));
}

void UIHelp_List_ItemTab::ShowOn(bool on)
{
    if (On)
        On->SetActive(on);
    if (Off)
        Off->SetActive(!on);
}
