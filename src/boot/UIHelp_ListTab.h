#pragma once
// The help window's list of page titles.

#include <memory>
#include <vector>

#include "boot/UIHelp_List_ItemTab.h"
#include "ui/UIListVertical.h"

/// Every help row as a title, in `help_order`; the first row of the table starts selected.
/// Both help messages select a page; Event_Help_Tab_Change also scrolls the list to it.
class UIHelp_ListTab : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 131.0f;
    static constexpr float SlotStart_Y = -50.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 57.7f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Puts item `index` at the top: SlotSpace_Y × index + (SlotSpace_Y × −0.5 − SlotStart_Y),
    /// no further than the content's end.
    void MoveToItem(int index) override;

    const std::vector<std::shared_ptr<UIHelp_List_ItemTab::HelpInfo>>& HelpInfos() const { return _helpInfos; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::vector<std::shared_ptr<UIHelp_List_ItemTab::HelpInfo>> _helpInfos;
};
