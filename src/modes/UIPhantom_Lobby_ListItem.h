#pragma once
// One tower of the tower lobby.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// A tower of the lobby's row: name, picture "Tower_0" + id, recommended power range, lock
/// cover and cleared mark. A tap on an open tower opens its floors, on a locked one the
/// unlock popup; the new-tower tutorial does both on tower 1 without a tap.
class UIPhantom_Lobby_ListItem : public UIListItemBase
{
public:
    using TowerInfo = UIPhantomTowerInfo;
    static constexpr const char* PicturePrefix = "Tower_0";

    engine::Ref<engine::ui::Text> TMP_Name, TMP_LowPower, TMP_HighPower;
    engine::Ref<engine::ui::Image> Image_Tower;
    engine::Ref<engine::GameObject> Lock, Clear;

    void UpdateInfo() override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<TowerInfo>& Info() const { return _info; }
    int32_t TowerID() const;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void DrawState();
    void Enter();
    void OpenTower();
    void OpenPopup();

    std::shared_ptr<TowerInfo> _info;
    int32_t _tutorialIndexID = 1;
};
