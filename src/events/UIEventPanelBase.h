#pragma once
// The base of every panel of the event window.

#include <memory>

#include "ui/UIBase.h"

class Data_EventBase;

/// A panel of "UIEvent", made from its template the first time its tab is selected. The
/// panel host hands it the player model (`SetUserDataPanel`) and then its tab record
/// (`SetEventData`), once; later changes reach the panel through its own messages.
class UIEventPanelBase : public UIBase
{
public:
    /// Stores the player model.
    virtual void SetUserDataPanel(std::shared_ptr<Data_User> userData);
    /// Stores the tab record.
    virtual void SetEventData(std::shared_ptr<Data_EventBase> data);

    const std::shared_ptr<Data_EventBase>& EventData() const { return _data; }

protected:
    std::shared_ptr<Data_EventBase> _data;
};
