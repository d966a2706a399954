#pragma once
// The guild search results: a recycled list of rows.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Payload.h"
#include "net/SearchGuildInfo.h"
#include "guild/UIGuild_List_ItemSearch.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class Data_Guild;

/// Rows one per line from (353.9, -54.4), 105.6 apart.
class UIGuild_ListSearch : public UIListVertical
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_List_ItemSearch";

    void SetSearchList(const std::vector<Network::SearchGuildInfo>& guilds, std::shared_ptr<Data_User> userData,
                       bool isWaiting);
    void CreateSlots(DataList dataList);
    void SetWaitingList(const std::shared_ptr<Data_Guild>& /*guild*/) {}
    /// Empties the list.
    void Clear();
    const DataList& Rows() const { return _listInfo; }

private:
    DataList _listInfo;
};
