#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "modes/UISearch_Portrait_List.h"

/// Empties the party, then sends the strongest free heroines to it.
class UISearch_Button_AutoForming : public UIButtonBase
{
public:
    engine::Ref<UISearch_Portrait_List> List;

protected:
    void OnClickImpl() override;
};
