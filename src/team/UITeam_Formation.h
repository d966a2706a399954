#pragma once

#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{

class Text;
} // namespace ui
} // namespace engine

/// The popup "UITeam_Formation": name, description and the cells of the edited team's
/// formation.
class UITeam_Formation : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Description;
    /// One cell per grid place, column-major (eight columns of four rows).
    std::vector<engine::Ref<engine::GameObject>> Cells;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
