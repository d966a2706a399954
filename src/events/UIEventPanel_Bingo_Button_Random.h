/*
 * Binds the shared pick button to the random pick: the constructor hands the base its messages,
 * text key and price, and the three accessors hand it this template's objects to redraw.
 */
#pragma once

#include "engine/Ref.h"
#include "events/UIEventPanel_Bingo_Buttons.h"
#include "net/ServerSetting.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The random pick (`bingo_cost_com` coins): a press locks input and asks the server to open a box.
class UIEventPanel_Bingo_Button_Random : public UIEventPanel_Bingo_PickButton
{
public:
    engine::Ref<engine::GameObject> RandomButtonDim;
    engine::Ref<engine::ui::Text> RandomOpen;
    engine::Ref<engine::ui::Text> RandomOpenDim;

    // Both message slots hold the same id, so the base registers it once; a true payload dims the
    // button and false shows it again.
    UIEventPanel_Bingo_Button_Random()
        : UIEventPanel_Bingo_PickButton({MessageID::Event_Bingo_OnClick_RandomButton,
                                         MessageID::Event_Bingo_OnClick_RandomButton, "event_100days_bingo_random",
                                         &Network::ServerSetting::bingo_cost_com})
    {
    }

protected:
    void OnClickImpl() override;
    engine::Ref<engine::GameObject>& DimFace() override { return RandomButtonDim; }
    engine::Ref<engine::ui::Text>& Label() override { return RandomOpen; }
    engine::Ref<engine::ui::Text>& DimLabel() override { return RandomOpenDim; }
};
