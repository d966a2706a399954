#pragma once
// The icon of a content resource.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "core/Type_Contents.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Image;
}

/// The icon of a content resource row, set when created.
class UICommonContentIcon : public UIBase
{
public:
    Type_ContentResources ResourceType = Type_ContentResources::Currency;
    int KeyValue = 0;
    engine::Ref<engine::ui::Image> Icon;

protected:
    void AwakeImpl() override;
};
