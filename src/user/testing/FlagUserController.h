#pragma once
// Test support: the user-state controller with its sign-in flags readable and settable.

#include "user/UserController.h"

namespace user_testing
{

class FlagUserController : public UserController
{
public:
    bool Init() const { return _init; }
    bool Login() const { return _login; }
    bool LoginProgress() const { return _loginProgress; }
    void SetFlags(bool init, bool loginProgress, bool login)
    {
        _init = init;
        _loginProgress = loginProgress;
        _login = login;
    }
};

} // namespace user_testing
