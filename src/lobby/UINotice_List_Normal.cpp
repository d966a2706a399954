/*
 * Builds the list of one category's notices from each notices reply and shows the page of the
 * selected one. A reply drops the old pages, refills the list and selects the first entry by
 * sending TabMessage, which comes back through OnMessage to SetPanel. Pages are made on first
 * selection and kept by index, so returning to one only reactivates it.
 */
#include "lobby/UINotice_List_Normal.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "lobby/UINotice_UniWeb.h"
#include "net/NoticeInfo.h"
#include "net/Packet_Notices.h"

void UINotice_List_Normal::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(TabMessage());
}

void UINotice_List_Normal::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Net_Packet)
    {
        auto packet = std::dynamic_pointer_cast<Network::Packet_Notices>(data.As<Network::Packet_Base>());
        if (!packet || !packet->ResponseData())
            return;
        // Pages are keyed by index, so a kept page 0 would show the old notice for the new entry
        // 0.
        DropPages();
        _noticeList.clear();
        // Index is the position within this category, not in the reply: for notice, event, event
        // the event list gets 0 and 1.
        for (const auto& notice : packet->ResponseData()->notices)
            if (notice.category == Category())
                _noticeList.push_back(std::make_shared<NoticeInfo>(
                    NoticeInfo{std::make_shared<const Network::NoticeInfo>(notice), static_cast<int32_t>(_noticeList.size())}));
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, DataList(_noticeList.begin(), _noticeList.end()));
        if (!_noticeList.empty())
            SendMessage(TabMessage(), engine::Payload(_noticeList.front()->Index));
        return;
    }
    if (msgID != TabMessage())
        return;
    const int32_t* index = data.As<int32_t>();
    // A selection that arrives while the list is inactive is dropped and _curIndex stays
    // unchanged.
    if (index == nullptr || *index == _curIndex || !GameObject().ActiveInHierarchy())
        return;
    SetPanel(*index);
}

void UINotice_List_Normal::SetPanel(int32_t index)
{
    if (_noticeList.empty() || index < 0 || static_cast<size_t>(index) >= _noticeList.size())
        return;
    for (const auto& [i, page] : _listWeb)
        if (page)
            page->SetActive(false);
    _curIndex = index;
    // An entry whose page has since been destroyed fails the second test and gets a new page
    // below.
    if (auto found = _listWeb.find(index); found != _listWeb.end() && found->second)
    {
        found->second->SetActive(true);
        return;
    }
    engine::GameObject* page = engine::Templates::Instantiate(UniWebItem, TargetPanel ? TargetPanel.Get() : &GameObject());
    if (page == nullptr)
        return;
    page->Transform().SetLocalScale({1, 1, 1});
    page->Transform().SetLocalPosition({0, 0, 0});
    if (auto* web = page->GetComponent<UINotice_UniWeb>())
        web->BeginSetNotice(_noticeList[static_cast<size_t>(index)]->Info);
    _listWeb[index] = page;
}

engine::GameObject* UINotice_List_Normal::Page(int32_t index) const
{
    const auto found = _listWeb.find(index);
    return found == _listWeb.end() ? nullptr : found->second.Get();
}

void UINotice_List_Normal::DropPages()
{
    for (const auto& [i, page] : _listWeb)
        if (page)
            page->Destroy();
    _listWeb.clear();
    // No entry has this index, so selecting 0 after a reply is not mistaken for the current
    // selection.
    _curIndex = std::numeric_limits<int32_t>::max();
}
