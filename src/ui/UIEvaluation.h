#pragma once
// The store-review request popup.

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Button;
}

/// Asks the player for a store review. This platform has no store page to open, so the
/// review button only records that the request was answered and closes the popup.
class UIEvaluation : public UIBase
{
public:
    engine::Ref<engine::ui::Button> Button_Eavaluation;
    engine::Ref<engine::ui::Button> Button_Exit;

    void OnClickEvaluation();
    void OnClickExit();

protected:
    void AwakeImpl() override;
};
