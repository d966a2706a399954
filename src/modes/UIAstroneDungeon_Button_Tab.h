#pragma once
// A dungeon's button in the daily dungeon's lobby.

#include "engine/Ref.h"
#include "modes/AstroneDungeonRules.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

/// Opens its dungeon's stage view and shows the player's floor there, reckoned once when the
/// player model first arrives.
class UIAstroneDungeon_Button_Tab : public UIButtonBase
{
public:
    TapAstrone TapIndex = TapAstrone::None;
    engine::Ref<engine::ui::Text> CurrentFloor;

    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void OnClickImpl() override;
};
