#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

class UIDevPage;

/// One entry of the page's sub-selection (an item or a heroine) and its list slot.
class UIDevSubButton : public UIListItemBase
{
public:
    struct Info : engine::PayloadObject
    {
        engine::Ref<UIDevPage> DevPage;
        std::string Name;
        int32_t ID = 0;
        bool Selected = false;
    };

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Image> ButtonImage;
    std::string EnableIamge;
    std::string DisableIamge;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
};
