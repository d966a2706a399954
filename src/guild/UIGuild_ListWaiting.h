#pragma once

#include <memory>

#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIListVertical.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class Data_Guild;

/// The applicants in the order received and their count out of 30. Rows one per line from
/// (225, -81), 149 apart.
class UIGuild_ListWaiting : public UIListVertical
{
public:
    engine::Ref<engine::ui::Text> WaitingCount;

    void SetWaitingList(const std::shared_ptr<Data_Guild>& guild);
    void CreateSlots(DataList dataList);
    const DataList& Rows() const { return _listInfo; }

private:
    DataList _listInfo;
};
