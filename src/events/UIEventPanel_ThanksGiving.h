#pragma once
// The seasonal event panel.

#include "events/UIEventPanelBase.h"

/// The seasonal panel: its template and nothing more.
class UIEventPanel_ThanksGiving : public UIEventPanelBase
{
};
