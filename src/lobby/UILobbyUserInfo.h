#pragma once
// The lobby's player panel, which also offers the start-up notice popups.

#include <memory>

#include "engine/Ref.h"
#include "lobby/UINoticePopup.h"
#include "ui/UIBase.h"

class UIProgressBarBase;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace Network
{
class Packet_Notices;
}

/// Shows the player's name (markup off: it is the player's own text), level, experience,
/// power, account grade icon and subscription mark from every model it is given.
///
/// After a notices reply it offers the notices with a page that are popups and not set aside
/// for today, once per run (screen-state key Notice), unless the tutorial plays or a
/// welcome-back reward waits. A check on a new local date first clears the set-aside list.
class UILobbyUserInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::ui::Text> UserLevel;
    engine::Ref<engine::ui::Text> UserPower;
    engine::Ref<UIProgressBarBase> ExpBar;
    engine::Ref<engine::ui::Image> AccountRankGradeIcon;
    engine::Ref<engine::GameObject> Subscription;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void ShowNoticePopup();

protected:
    void AddMessageListener() override;

private:
    void Display();

    UINoticePopup::NoticeCheckList _listNotice;
};
