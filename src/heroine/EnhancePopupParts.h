#pragma once
// What the enhancement popup's gold displays share.

#include <memory>

#include "model/Data_User.h"

namespace enhance_popup
{

inline int32_t GoldHeld(const std::shared_ptr<Data_User>& user)
{
    return user ? user->Gold() : 0;
}

} // namespace enhance_popup
