#pragma once
// An entry of the event list.

#include "lobby/UINotice_List_ItemNormal.h"

/// An entry of the event list.
class UINotice_List_ItemEvent : public UINotice_List_ItemNormal
{
protected:
    MessageID TabMessage() const override { return MessageID::Event_Notice_Event_Tab; }
};
