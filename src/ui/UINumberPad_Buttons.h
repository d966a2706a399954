#pragma once
// The keys of the number pad.

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

/// A digit key: sends Event_NumberPad_Click_Number with its digit; quick repeated taps all
/// count.
class UINumberPad_Click_Number : public UIButtonBase
{
public:
    int Number = 0;
    engine::Ref<engine::ui::Text> NumberText;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};

/// Deletes the last digit; quick repeated taps all count.
class UINumberPad_Click_Delete : public UIButtonBase
{
protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};

/// Back to 0.
class UINumberPad_Click_Reset : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Confirms the value.
class UINumberPad_Click_Enter : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Closes the pad without a value.
class UINumberPad_Click_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
