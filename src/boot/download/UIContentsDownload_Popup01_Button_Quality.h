#pragma once

#include "core/Data_Asset.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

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
