#pragma once
// A category tab.

#include <cstdint>

#include "ui/UIButtonBase.h"

/// A category tab.
class UIBattleStistics_Button_Category : public UIButtonBase
{
public:
    int32_t Category = 0;

protected:
    void OnClickImpl() override;
};
