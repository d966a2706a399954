/*
 * Binds the shared pick button to the chosen pick, with its own messages, text key, price and
 * template objects.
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

/// Choose mode (`bingo_cost_user` coins): a press lets the player tap a closed box.
class UIEventPanel_Bingo_Button_Select : public UIEventPanel_Bingo_PickButton
{
public:
    engine::Ref<engine::GameObject> SelectButtonDim;
    engine::Ref<engine::ui::Text> SelectOpen;
    engine::Ref<engine::ui::Text> SelectOpenDim;

    // Two different messages dim this button: its own press, and Event_Bingo_Dim_SelectButton,
    // which the random pick sends. The price is a member pointer, so the base reads the current
    // setting at each redraw and not a copy taken here.
    UIEventPanel_Bingo_Button_Select()
        : UIEventPanel_Bingo_PickButton({MessageID::Event_Bingo_OnClick_SelectButton,
                                         MessageID::Event_Bingo_Dim_SelectButton, "event_100days_bingo_select",
                                         &Network::ServerSetting::bingo_cost_user})
    {
    }

protected:
    void OnClickImpl() override;
    engine::Ref<engine::GameObject>& DimFace() override { return SelectButtonDim; }
    engine::Ref<engine::ui::Text>& Label() override { return SelectOpen; }
    engine::Ref<engine::ui::Text>& DimLabel() override { return SelectOpenDim; }
};
