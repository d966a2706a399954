#pragma once
// The lobby's 3v3 arena button.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
}

/// The lock shows while the group arena is not open, with what opens it; the title, arena
/// text and grade icon are on exactly while it is not locked.
class UILobby3vs3ArenaButtonInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> GradeIcon;
    engine::Ref<engine::GameObject> ContentsLockWindow;
    /// What opens the group arena, shown on the lock.
    engine::Ref<engine::ui::Text> LockCondition;
    engine::Ref<engine::GameObject> TitleText;
    engine::Ref<engine::GameObject> ArenaText;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

private:
    void Display();
};
