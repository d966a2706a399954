#pragma once
// The notice board's list of general notices (and, through UINotice_List_Event, of event
// notices), with the pages of the entries opened so far.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListVertical.h"

namespace Network
{
struct NoticeInfo;
}

/// Lists the notices of its category from each notices reply, in reply order, and opens the
/// page of the selected entry under `TargetPanel`. A page once opened stays until the board
/// closes, hidden while another entry is selected; a later reply drops them all, since an
/// index may then name another notice.
class UINotice_List_Normal : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 134.0f;
    static constexpr float SlotStart_Y = -78.15f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 75.45f;
    static constexpr int ListLine = 1;

    /// One entry; travels as a std::shared_ptr<NoticeInfo>.
    struct NoticeInfo
    {
        std::shared_ptr<const Network::NoticeInfo> Info;
        int32_t Index = 0;
    };

    engine::Ref<engine::GameObject> TargetPanel;
    std::string UniWebItem;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetPanel(int32_t index);

    const std::vector<std::shared_ptr<NoticeInfo>>& Notices() const { return _noticeList; }
    /// The page of entry `index`, or null while none was opened.
    engine::GameObject* Page(int32_t index) const;

protected:
    virtual std::string_view Category() const { return "notice"; }
    virtual MessageID TabMessage() const { return MessageID::Event_Notice_Normal_Tab; }
    void AddMessageListener() override;

private:
    void DropPages();

    std::map<int32_t, engine::Ref<engine::GameObject>> _listWeb;
    std::vector<std::shared_ptr<NoticeInfo>> _noticeList;
    int32_t _curIndex = std::numeric_limits<int32_t>::max();
};
