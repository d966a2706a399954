#pragma once

#include <cstdint>
#include <memory>

#include "battle/view/panels/UIBattleModeButton.h"
#include "engine/Ref.h"

class Data_Maze;

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// The survivors of this battle out of the heroines it began with ("3/4"); opens their list.
class UIBattleMaze_Button_ValkyrieInfo : public UIBattleModeButton
{
public:
    engine::Ref<engine::ui::Text> Count;

    void UpdateCount();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnAvailableClick() override;

    std::shared_ptr<Data_Maze> _mazeData;
    int32_t _playCount = 0;
    int32_t _deadCount = 0;
};
