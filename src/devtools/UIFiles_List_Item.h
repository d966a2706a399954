#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// A file entry: an index and a name, the name shown.
class UIFiles_List_Item : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Label;

    void SetInfo(int index, std::string name);
    int Index() const { return _index; }
    const std::string& Name() const { return _name; }

private:
    int _index = 0;
    std::string _name;
};
