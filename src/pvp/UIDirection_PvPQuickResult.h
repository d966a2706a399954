#pragma once

#include "ui/UIDirection_Base.h"

/// The quick result's transition: it shows and hides on the next frame, its object left on.
class UIDirection_PvPQuickResult : public UIDirection_Base
{
protected:
    void ShowImpl(std::function<void()> callback) override;
    void HideImpl(std::function<void()> callback) override;
};
