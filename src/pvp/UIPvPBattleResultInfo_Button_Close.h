#pragma once

#include "ui/UIButtonBase.h"

/// Closes the grade popup and clears the hand-over so that it does not open again.
class UIPvPBattleResultInfo_Button_Close : public UIButtonBase
{
public:
    /// What the close does to the hand-over keys: the sweep mark goes, both grades become 0.
    static void ClearGradeKeys();

protected:
    void OnClickImpl() override;
};
