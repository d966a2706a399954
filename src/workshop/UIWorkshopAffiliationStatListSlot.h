#pragma once
// One line of the faction's research stat totals.

#include <string>
#include <vector>

#include "core/Type_Attribution.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// A stat's icon, name and faction total.
class UIWorkshopAffiliationStatListSlot : public engine::Component
{
public:
    struct Info
    {
        Type_Attribution Attribution = static_cast<Type_Attribution>(0);
        int32_t Value = 0;
    };

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> StatValue;
    /// Index attribution - 1.
    std::vector<std::string> StatIcons;

    void UpdateInfo(const Info& info);
    const Info& GetInfo() const { return info; }

private:
    Info info;
};
