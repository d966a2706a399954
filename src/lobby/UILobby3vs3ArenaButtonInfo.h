#pragma once
// The lobby's 3v3 arena button.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

/// The title, arena text and grade icon are on exactly while the content is not locked.
class UILobby3vs3ArenaButtonInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> GradeIcon;
    engine::Ref<engine::GameObject> ContentsLockWindow;
    engine::Ref<engine::GameObject> TitleText;
    engine::Ref<engine::GameObject> ArenaText;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

private:
    void Display();
};
