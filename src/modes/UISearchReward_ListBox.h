#pragma once

#include "modes/UISearchRewardLobby.h"

/// The lobby's box panel: the keys held. Its box slots stay as the template has them.
class UISearchReward_ListBox : public UIBase
{
public:
    engine::Ref<engine::ui::Text> TMP_KeyValue;
    engine::Ref<engine::GameObject> FreeBox, Boxes, DirectionWindow, OpenSpine;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

private:
    void Draw();
};
