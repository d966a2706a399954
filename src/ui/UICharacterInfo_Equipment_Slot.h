#pragma once
// A piece of equipment's cell: icon and level.

#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_Equipment;

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The equipment cell of the heroine growth screens, as far as the shared widgets show
/// one: the equipment's icon and its level ("+" and the level, hidden at level 0).
class UICharacterInfo_Equipment_Slot : public MessageListener
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Level;

    void SetInfo(const std::shared_ptr<Data_Equipment>& equipment);
};
