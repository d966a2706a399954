#pragma once

#include "engine/Routine.h"
#include "ui/UIButtonBase.h"

/// The close button of the result panel. Each time it is shown it waits 0.2 s and, with
/// `Auto`, 1 s more, then closes the panel by itself; without `Auto` the panel waits for a tap.
class UICharacterInfo_Equipment_EnhanceDirectClose : public UIButtonBase
{
public:
    static constexpr float _delayTime = 0.2f;
    static constexpr float _falseTime = 1.0f;

    bool Auto = false;

protected:
    void OnEnable() override;
    void OnClickImpl() override;

private:
    engine::Routine CloseLater();
    void Close();

    engine::RoutineHandle _closing;
};
