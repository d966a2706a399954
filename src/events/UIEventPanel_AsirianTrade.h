/*
 * Runs the shared trade panel with the Asirian rule set.
 */
#pragma once

#include "events/UIEventPanel_CommonTrade.h"

class UIEventPanel_AsirianTrade : public UIEventPanel_CommonTrade
{
public:
    const EventTradeRules& Rules() const override { return EventTradeRules::Asirian; }
};
