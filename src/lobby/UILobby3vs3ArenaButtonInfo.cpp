#include "lobby/UILobby3vs3ArenaButtonInfo.h"

#include "engine/GameObject.h"

void UILobby3vs3ArenaButtonInfo::SetUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Display();
}

void UILobby3vs3ArenaButtonInfo::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Display();
}

void UILobby3vs3ArenaButtonInfo::Display()
{
    const bool open = !(ContentsLockWindow && ContentsLockWindow->ActiveSelf());
    for (const auto* object : {&TitleText, &ArenaText, &GradeIcon})
        if (*object)
            (*object)->SetActive(open);
}
