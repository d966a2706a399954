#pragma once
// The grade mark of the transcendence production.

#include "core/MessageListener.h"

/// Raised by the transcendence animation at the moment the new grade shows (its event
/// "CheckGrade"): announces the mark, then gives input and the back key back.
class UIWorkshop_Trans_Animation_Checker : public MessageListener
{
public:
    void CheckGrade();
};
