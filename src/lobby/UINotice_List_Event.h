#pragma once
// The event notices.

#include "lobby/UINotice_List_Normal.h"

/// The event notices.
class UINotice_List_Event : public UINotice_List_Normal
{
protected:
    std::string_view Category() const override { return "event"; }
    MessageID TabMessage() const override { return MessageID::Event_Notice_Event_Tab; }
};
