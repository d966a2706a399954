#pragma once
// The status list of the world searches: one row per world with its power and its search's
// state; a row opens the party popup, completes a finished search and opens the result.

#include <memory>

#include "ui/UIListVertical.h"

namespace engine::ui
{
}
class Data_User;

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
