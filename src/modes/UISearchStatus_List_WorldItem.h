#pragma once
// One world's row.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class Data_User;
class Data_World;
class Table_World;

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// One world's row.
class UISearchStatus_List_WorldItem : public UIListItemBase
{
public:
    /// Travels as a std::shared_ptr.
    struct Info
    {
        std::shared_ptr<const Table_World> TableWorld;
        std::shared_ptr<Data_World> DataWorld;
        std::shared_ptr<Data_User> DataUser;
    };

    engine::Ref<engine::ui::Text> LocalName, LocalPower, WorkStatus, WorkInfo;

    void UpdateInfo() override;
    bool IsSearching() const { return _isSearching; }
    /// The party handed to the result popup: taken from the model just before the row's own
    /// completion request, each heroine once.
    const std::vector<int32_t>& SearchMember() const { return _searchMember; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;
    void OnClickImpl() override;
    void ResetImpl() override;

private:
    void Draw();
    void ShowFinished();

    std::shared_ptr<Info> _info;
    std::vector<int32_t> _searchMember;
    bool _isSearching = false;
};
