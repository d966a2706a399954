#pragma once
// One title of the help window's list.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class Table_Help;

/// A help page title: its labels show the row's title, `On` or `Off` shows whether it is
/// the selected page, and a click selects its page (Event_Help_Button_Click).
class UIHelp_List_ItemTab : public UIListItemBase
{
public:
    /// One list entry; travels as a std::shared_ptr<HelpInfo>.
    struct HelpInfo
    {
        std::shared_ptr<const Table_Help> HelpTable;
        int32_t Index = 0; // the row's id
        bool IsOn = false;
    };

    std::vector<engine::Ref<engine::ui::Text>> TMPs_Name;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowOn(bool on);

    std::shared_ptr<HelpInfo> _info;
};
