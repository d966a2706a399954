#pragma once
// One wallpaper: its thumbnail, name, lock, limited-time panel and new mark. A tap on an
// owned one makes it the lobby's; a tap on a locked one says how to get it.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "lobby/UILobbyChangeBackGroundList.h"
#include "ui/UIListItemBase.h"

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One wallpaper: its thumbnail, name, lock, limited-time panel and new mark. A tap on an
/// owned one makes it the lobby's; a tap on a locked one says how to get it.
class UILobbyChangeBackGround_ListItem : public UIListItemBase
{
public:
    using Info = UILobbyChangeBackGroundListInfo;

    engine::Ref<engine::GameObject> NoticeMark;
    engine::Ref<engine::ui::Image> FrontImage;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Eventpanel;
    engine::Ref<engine::ui::Text> Name_Description;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

    /// Whether the owned wallpaper `index` was never tapped here.
    static bool IsUnseen(int32_t index);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void DrawMark();

    std::shared_ptr<Info> _currentInfo;
};
