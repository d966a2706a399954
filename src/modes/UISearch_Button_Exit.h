/*
 * Declares a button that puts its click behaviour in an OnClickImpl override.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIButtonBase.h"

class UISearch_Button_Exit : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
