/*
 * Hides the information window at start unless user data came first; SetUserData shows it.
 */
#include "pvp/UIPvP3vs3Info.h"

#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

void UIPvP3vs3Info::Start()
{
    UIBase::Start();
    if (!IsSetUserData())
        kit::Show(Window, false);
}

void UIPvP3vs3Info::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    kit::Show(Window, true);
}
