#pragma once
// The error dialog: a text, the error code and one button.

#include <string>

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// "UIPopDialog_Error": the OK and close buttons both answer yes.
class PopupDialog_Error : public PopupDialogBase
{
public:
    engine::Ref<engine::GameObject> TitleWindow;
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> OkText;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Text> ErrorCode;
    engine::Ref<engine::ui::Button> OKButton;
    engine::Ref<engine::ui::Button> CloseButton;

    void Show(const std::string& title, const std::string& text, const std::string& errorCode,
              const std::string& yesText, PopupController::PopupResult callBack);

protected:
    void AwakeImpl() override;
};
