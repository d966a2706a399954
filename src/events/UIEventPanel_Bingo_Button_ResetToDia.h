#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace Network
{
struct BingoInfo;
}
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// A fresh board for `bingo_reset_cash` diamonds, through the cost dialog; dimmed until a board
/// with an opened box has been seen.
class UIEventPanel_Bingo_Button_ResetToDia : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> ResetButtonDim;
    engine::Ref<engine::ui::Text> ResetBingoCost;
    engine::Ref<engine::ui::Text> ResetBingoCostDim;
    bool FirstInit = true;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateButtonActive(bool dimIsActive);
    void UpdateString();
    bool CheckResetDim(const Network::BingoInfo* info);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};
