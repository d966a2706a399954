#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Switches the window's panels: panel i of `TapWindowList` belongs to tab i + 1.
class UIUserInfoTab : public UIBase
{
public:
    static constexpr const char* WindowName = "UIUserInfo";

    enum class Tap : int32_t
    {
        None = 0,
        Profile = 1,
        History = 2,
    };

    engine::Ref<engine::GameObject> HistoryWindow;
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;
    /// The tab buttons' images, in the order of the panels.
    std::vector<engine::Ref<engine::ui::Image>> Button;
    /// The selected tab's sprite, then an unselected tab's.
    std::vector<std::string> ButtonImage;
    std::vector<engine::Ref<engine::ui::Text>> ButtonText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    /// Shows the panel of `tap` and records it (nothing when it is already open).
    void ChangeTap(Tap tap);
    Tap CurrentTap() const { return _currentTap; }

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    Tap _currentTap = Tap::None;
};
