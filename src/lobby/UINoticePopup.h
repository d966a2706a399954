#pragma once
// The stack of start-up notice popups.

#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace Network
{
struct NoticeInfo;
}

/// The window "UINotice_Popup": one popup per offered notice, the last one on top. The back
/// key and Call_Notice_ClosePopup close the top one; the window pops itself when none is left.
class UINoticePopup : public MessageListener
{
public:
    static constexpr const char* WindowName = "UINotice_Popup";

    /// One offered notice.
    struct NoticeCheck
    {
        std::shared_ptr<const Network::NoticeInfo> NoticeInfo;
    };
    using NoticeCheckList = std::vector<std::shared_ptr<NoticeCheck>>;

    engine::Ref<engine::GameObject> Window;
    std::string NoticePopupObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    size_t PopupCount() const { return _noticePopups.size(); }
    engine::GameObject* TopPopup() const { return _noticePopups.empty() ? nullptr : _noticePopups.back().Get(); }

protected:
    void AddMessageListener() override;

private:
    void CloseTop();

    NoticeCheckList _noticeInfos;
    std::vector<engine::Ref<engine::GameObject>> _noticePopups;
};
