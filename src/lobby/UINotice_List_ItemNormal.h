#pragma once
// One entry of the notice board's general list (and, through UINotice_List_ItemEvent, of
// the event list).

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "lobby/UINotice_List_Normal.h"
#include "ui/UIListItemBase.h"

class UICommonContentNotice;

/// Shows the notice's two subjects (server text: markup off) and a new mark until the
/// notice is read; a click selects it in its list.
class UINotice_List_ItemNormal : public UIListItemBase
{
public:
    std::vector<engine::Ref<engine::ui::Text>> Text_SubName_1;
    std::vector<engine::Ref<engine::ui::Text>> Text_SubName_2;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<UICommonContentNotice> NoticeMark;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;
    void UpdateMark();

protected:
    /// The selection message of the list this entry belongs to.
    virtual MessageID TabMessage() const { return MessageID::Event_Notice_Normal_Tab; }
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<UINotice_List_Normal::NoticeInfo> _info;
};
