/*
 * Sets the lock from the user's progress first, then switches the title, arena text and grade icon
 * to match the lock window's own active state.
 */
#include "lobby/UILobby3vs3ArenaButtonInfo.h"

#include <utility>

#include "engine/GameObject.h"
#include "lobby/LobbyContentLock.h"

void UILobby3vs3ArenaButtonInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    lobby_lock::Show(Type_Contents::PvP3vs3, userData.get(), ContentsLockWindow.Get(), LockCondition.Get());
    Display();
}

void UILobby3vs3ArenaButtonInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UILobby3vs3ArenaButtonInfo::Display()
{
    // A lock window that is not set counts as open.
    const bool open = !(ContentsLockWindow && ContentsLockWindow->ActiveSelf());
    for (const auto* object : {&TitleText, &ArenaText, &GradeIcon})
        if (*object)
            (*object)->SetActive(open);
}
