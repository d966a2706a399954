#pragma once
// The buttons of the content download window and of its quality popup.

#include "core/Data_Asset.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

class UIContentsDownload_Button_ProfileNext : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

class UIContentsDownload_Button_ProfilePrev : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

class UIContentsDownload_Button_NextTip : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// A quality button of the popup: its click reports its quality and closes the popup; its
/// label shows the quality's text and the megabytes of the list it is handed
/// (`Event_ContentDownload_AssetInfo_Low` or `_High`), "(N MB)" rounded toward zero.
class UIContentsDownload_Popup01_Button_Quality : public UIButtonBase
{
public:
    engine::ui::Text* Label = nullptr;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    explicit UIContentsDownload_Popup01_Button_Quality(Data_Asset::Type_Quality quality) : _quality(quality) {}
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    Data_Asset::Type_Quality _quality;
};

class UIContentsDownload_Popup01_Button_Low : public UIContentsDownload_Popup01_Button_Quality
{
public:
    UIContentsDownload_Popup01_Button_Low() : UIContentsDownload_Popup01_Button_Quality(Data_Asset::Type_Quality::Low) {}
};

class UIContentsDownload_Popup01_Button_High : public UIContentsDownload_Popup01_Button_Quality
{
public:
    UIContentsDownload_Popup01_Button_High()
        : UIContentsDownload_Popup01_Button_Quality(Data_Asset::Type_Quality::High)
    {
    }
};

/// Quits the application.
class UIContentsDownload_Popup01_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Registers "UI/UIContentsDownload" and its quality popup "UI/UIContentsDownloadPopup01",
/// with placeholder art (and an empty "UI/UIIntro" while no title window is registered).
void RegisterContentDownloadTemplates();
