/*
 * Stores the two shared pointers a panel works from, replacing whatever was held before.
 */
#include "events/UIEventPanelBase.h"

#include "model/Data_EventBase.h"

void UIEventPanelBase::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UIEventPanelBase::SetEventData(std::shared_ptr<Data_EventBase> data)
{
    _data = std::move(data);
}
