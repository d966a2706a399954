#pragma once
// A picture of the photo book's page.

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "story/UIECGViewer.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Shows one album picture with its caption, veiled while locked. A tap on a locked picture
/// toasts its lock hint; on an unlocked one it posts Event_PhothBook_Select_ECG.
class UIPhotoBook_Item : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Image> Image_ECG;
    engine::Ref<engine::ui::Button> Button_ECG;
    engine::Ref<engine::GameObject> Dim;

    void SetInfo(const UIPhotoBook_ECGInfo& info);
    void OnClickECG();
    const UIPhotoBook_ECGInfo& Info() const { return _info; }

protected:
    void AddMessageListener() override;

private:
    UIPhotoBook_ECGInfo _info;
};
