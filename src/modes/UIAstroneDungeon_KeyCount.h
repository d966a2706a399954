#pragma once
// The number of dungeon keys held.

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
}

/// Shows the keys (item 2000) with thousands separators whenever the player model comes.
class UIAstroneDungeon_KeyCount : public UIBase
{
public:
    engine::Ref<engine::ui::Text> TMP_Count;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
};
