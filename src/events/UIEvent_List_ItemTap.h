#pragma once
// One tab of the event window's tab list.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "events/UIEvent_List_Tap.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class RawImage;
class Text;
} // namespace ui
} // namespace engine
class UICommonContentNotice;

/// Draws a tab (names, date, icon or downloaded picture, red dot, selected look). When the
/// selection moves to its tab it asks the panel host for the tab's panel and marks the tab's
/// red dot as seen for today.
class UIEvent_List_ItemTap : public UIListItemBase
{
public:
    std::vector<engine::Ref<engine::ui::Text>> TMP_SubName_1;
    std::vector<engine::Ref<engine::ui::Text>> TMP_SubName_2;
    std::vector<engine::Ref<engine::ui::Image>> Images_Banner;
    std::vector<engine::Ref<engine::ui::RawImage>> RawImages_Banner;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<UICommonContentNotice> ContentNotice;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<UIEvent_List_Tap::EventInfo>& Info() const { return _info; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void SetLook(bool selected);
    void Select(int32_t index);
    void MarkSeen();

    std::shared_ptr<UIEvent_List_Tap::EventInfo> _info;
    int32_t _selectedIndex = std::numeric_limits<int32_t>::max();
};
