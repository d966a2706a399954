#pragma once
// The plain message dialog, with one button or two.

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

/// "UIPopDialog": a title (its area hidden when the title is empty), a text, and either one
/// button (OKMode, with a close button that also answers yes) or yes and no (YesNoMode, no
/// close button). Empty button texts show "ui_ok" and "ui_cancel".
class PopupDialog_Normal : public PopupDialogBase
{
public:
    engine::Ref<engine::GameObject> TitleWindow;
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Text> OkText;
    engine::Ref<engine::ui::Text> YesText;
    engine::Ref<engine::ui::Text> NoText;
    engine::Ref<engine::GameObject> OKMode;
    engine::Ref<engine::GameObject> YesNoMode;
    engine::Ref<engine::ui::Button> OKButton;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;
    engine::Ref<engine::ui::Button> CloseButton;

    void Show(const std::string& title, const std::string& text, const std::string& yesText,
              const std::string& noText, bool okMode, PopupController::PopupResult callBack);

protected:
    void AwakeImpl() override;
};
