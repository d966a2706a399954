/*
 * A toggle that stands for one language and is on while the record's `Language` equals it.
 */
#pragma once

#include <optional>

#include "game/Data_Option.h"
#include "game/TextManager.h"
#include "boot/options/UIOption_ToggleButtonBase.h"

namespace engine::ui
{
} // namespace engine::ui

class UIOption_ToggleButton_Language : public UIOption_ToggleButtonBase
{
public:
    // Left at None, the switch matches only a record whose language is None.
    TextManager::Language Language = TextManager::Language::None;

protected:
    std::optional<bool> Matches(const Data_Option& record) const override { return record.Language == Language; }
    bool Write(Data_Option& record) override;
};
