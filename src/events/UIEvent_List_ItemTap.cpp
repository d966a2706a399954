/*
 * Draws one tab of the event window and keeps its look in step with the selected index. A click
 * does not change the tab directly: it sends Event_Event_Tab_Change with the tab's index, and a
 * tab that receives it compares that index with its own in Select. The matching tab lights up,
 * hands its entry on through Event_Event_SetPanel and marks its notice as seen; a tab that does
 * not match goes dark. UpdateInfo draws from the same remembered index, so a redraw keeps the
 * selection.
 */
#include "events/UIEvent_List_ItemTap.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "model/Data_EventBase.h"
#include "model/EventController.h"
#include "model/UIStateInfoManager.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonContentNotice.h"
#include "ui/UISprite.h"

namespace
{

using Key = UIStateInfoManager::Key;

/// The notice kinds whose red dot the event window marks as seen, in the order they are
/// looked for, with the hand-over key of each.
constexpr std::pair<Type_ContentNotice, Key> SeenNotices[] = {
    {Type_ContentNotice::Event_Trade, Key::Notice_Event_Trade},
    {Type_ContentNotice::Event_Roulette, Key::Notice_Event_Roulette},
    {Type_ContentNotice::Event_NewbieAttendance, Key::Notice_Event_NewbieAttendance},
    {Type_ContentNotice::Event_PeriodAttendance, Key::Notice_Event_PeriodAttendance},
    {Type_ContentNotice::MonthAttendance, Key::Notice_Event_MonthAttendance},
};

// Searched only when no entry of SeenNotices matched, so a tab carrying both kinds has just its
// notice marked.
constexpr std::pair<Type_ContentWarningNotice, Key> SeenWarnings[] = {
    {Type_ContentWarningNotice::Event_Halloween_Trade, Key::Notice_Event_Halloween_Trade},
    {Type_ContentWarningNotice::Event_Halloween_Mission, Key::Notice_Event_Halloween_Mission},
    {Type_ContentWarningNotice::Event_Halloween_Pumpkin, Key::Notice_Event_Halloween_Pumpkin},
};

} // namespace

void UIEvent_List_ItemTap::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Event_Tab_Change);
}

void UIEvent_List_ItemTap::UpdateInfo()
{
    _info = Data().As<UIEvent_List_Tap::EventInfo>();
    if (!_info || !_info->Data_Event)
        return;
    const Data_EventBase& tab = *_info->Data_Event;
    // The period tab's name is the server's own text: shown as typed, markup included.
    const bool serverName = tab.ID == EventController::ID_Attendance_Period;
    for (const auto& text : TMP_SubName_1)
        if (text)
        {
            text->SetRichText(!serverName);
            text->SetText(tab.DisplayName());
        }
    for (const auto& text : TMP_SubName_2)
        if (text)
            text->SetText(tab.EventDate);
    if (ContentNotice)
    {
        // The Add calls below extend what is there, so the old entries go first; otherwise an item
        // given new data would still carry the former tab's notices.
        ContentNotice->CheckRewards.clear();
        ContentNotice->CheckWarning.clear();
        ContentNotice->AddNotice(tab.Notice);
        ContentNotice->AddWarning(tab.NoticeWarning);
    }
    const auto icon = tab.TabImageName.empty() ? nullptr : ResourceLoad::GetIcon(tab.TabImageName);
    // A downloaded picture wins over the icon: with TabWebImage set the icon images are hidden
    // even if an icon was found, and with neither present both sets are hidden.
    const bool web = !tab.TabWebImage.empty();
    for (const auto& image : Images_Banner)
        if (image)
        {
            ui_sprite::Apply(*image, icon);
            image->GameObject().SetActive(icon != nullptr && !web);
        }
    for (const auto& raw : RawImages_Banner)
        if (raw)
        {
            raw->SetTexture(tab.TabWebImage);
            raw->GameObject().SetActive(web);
        }
    SetLook(_info->Index == _selectedIndex);
}

void UIEvent_List_ItemTap::SetLook(bool selected)
{
    if (On)
        On->SetActive(selected);
    if (Off)
        Off->SetActive(!selected);
}

void UIEvent_List_ItemTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Event_Tab_Change)
        if (const auto* index = data.As<int32_t>())
            Select(*index);
}

void UIEvent_List_ItemTap::Select(int32_t index)
{
    // The tab already selected, tapped again, changes nothing.
    const bool again = index == _selectedIndex;
    // Stored even when the index belongs to another tab or no data is set yet, because UpdateInfo
    // compares against it later. It is also what detects a repeat: for the tab with index 2, the
    // sequence 2, 2 asks for its panel once, while 2, 3, 2 asks twice.
    _selectedIndex = index;
    if (!_info || index != _info->Index)
    {
        SetLook(false);
        return;
    }
    SetLook(true);
    if (again)
        return;
    SendMessage(MessageID::Event_Event_SetPanel, _info);
    MarkSeen();
}

void UIEvent_List_ItemTap::MarkSeen()
{
    if (!ContentNotice)
        return;
    // At most one entry is marked per selection: the first match sends its update and returns.
    for (const auto& [notice, key] : SeenNotices)
        if (ContentNotice->ContainNotice(notice))
        {
            UIStateInfoManager::Instance().SetInfo(key, true);
            SendMessage(MessageID::Call_ContentNotice_Update);
            return;
        }
    for (const auto& [warning, key] : SeenWarnings)
        if (ContentNotice->ContainWarning(warning))
        {
            UIStateInfoManager::Instance().SetInfo(key, true);
            SendMessage(MessageID::Call_ContentWarningNotice_Update);
            return;
        }
}

void UIEvent_List_ItemTap::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    if (_info)
        SendMessage(MessageID::Event_Event_Tab_Change, engine::Payload(_info->Index));
}
