#pragma once
// One event: its name, its description with its value and its local period. Its data is a
// std::shared_ptr<EventController::GameEventInfo>.

#include <string>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// One event: its name, its description with its value and its local period. Its data is a
/// std::shared_ptr<EventController::GameEventInfo>.
class UILobby_GameEvent_List_Item : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Content;
    engine::Ref<engine::ui::Text> TMP_Time;

    void UpdateInfo() override;

    /// A period bound on the local clock as "yyyy/MM/dd HH:mm"; empty when it cannot be read.
    static std::string PeriodText(const std::string& dateText);
};
