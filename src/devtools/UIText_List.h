#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "devtools/UIText.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// Every loaded line by key, rebuilt on each change.
class UIText_List : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Content;
    std::string ItemTemplate;
    engine::Ref<UIText> Text;

    void SetListItem();

protected:
    void Awake() override;
};
