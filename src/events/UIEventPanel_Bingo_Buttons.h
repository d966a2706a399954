#pragma once
// The shared base of the bingo panel's pick buttons (the random pick and the chosen pick).

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "net/ServerSetting.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The base of the two pick buttons: the dimmed face shows without the pick's price in bingo
/// coins (or when told so), and both faces read the pick's text and price. They redraw only on
/// the bingo messages, not on model broadcasts.
class UIEventPanel_Bingo_PickButton : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}
    void UpdateButtonActive(bool dimIsActive);
    void UpdateString();

protected:
    /// What tells the button's dim directly (one or two messages), its text and its price.
    struct Pick
    {
        MessageID dim;
        MessageID alsoDim;
        const char* textKey;
        int32_t Network::ServerSetting::*price;
    };

    explicit UIEventPanel_Bingo_PickButton(Pick pick) : _pick(pick) {}
    void AddMessageListener() override;
    /// The template's dimmed face and the labels of both faces.
    virtual engine::Ref<engine::GameObject>& DimFace() = 0;
    virtual engine::Ref<engine::ui::Text>& Label() = 0;
    virtual engine::Ref<engine::ui::Text>& DimLabel() = 0;
    /// Shows or hides the dimmed face; a dimmed button takes no presses.
    void Dim(bool dimmed);

private:
    Pick _pick;
};
