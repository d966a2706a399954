#pragma once

#include <functional>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class Data_Stage;
class Table_Guild_request_info;

/// "UIUseGuildCoin": the coin cost of a paid start; OK runs the start the list handed over.
/// It does not close itself: the battle scene that follows the start replaces the screens.
class UIUseGuildCoin_Popup : public UIBase
{
public:
    static constexpr const char* PopupName = "UIUseGuildCoin";

    struct UseCoinInfo : engine::PayloadObject
    {
        std::shared_ptr<const Table_Guild_request_info> Table_Request;
        std::shared_ptr<Data_Stage> DataStage;
        std::function<void()> CallBack;
    };

    engine::Ref<engine::ui::Button> Button_OK;
    engine::Ref<engine::ui::Button> Button_Close;
    engine::Ref<engine::ui::Text> TMP_Count;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickOK();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<UseCoinInfo> _info;
};
