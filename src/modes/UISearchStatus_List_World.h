#pragma once
// The status list of the world searches: one row per world with its power and its search's
// state; a row opens the party popup, completes a finished search and opens the result.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine::ui
{
class Text;
}
class Data_User;
class Data_World;
class Table_World;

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

/// Every world row in table order, three to a line; it scrolls only past nine rows.
class UISearchStatus_List_World : public UIListVertical
{
public:
    /// The window that shows the list, opened from the world window's exploration tab.
    static constexpr const char* WindowName = "UISearch_Status";
    static constexpr float SlotStart_X = 110.0f;
    static constexpr float SlotStart_Y = -90.0f;
    static constexpr float SlotSpace_X = 178.0f;
    static constexpr float SlotSpace_Y = 178.0f;
    static constexpr int ListLine = 3;
    static constexpr int UnscrolledRows = 9;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Build();
};
