/*
 * Links a quality button to the rest of the download by messages alone. It listens for the list of
 * its own quality, turns the summed sizes into its label, and answers a click with the choice
 * followed by the pop.
 */
#include "boot/download/UIContentsDownload_Popup01_Button_Quality.h"

#include <memory>
#include <string>

#include "boot/download/ContentList.h"
#include "boot/download/UIContentsDownload.h"
#include "game/TextManager.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"

void UIContentsDownload_Popup01_Button_Quality::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    // Each button registers for one of the two ids only, which is why OnMessage need not compare
    // the id with its own quality.
    AddListener(_quality == Data_Asset::Type_Quality::Low ? MessageID::Event_ContentDownload_AssetInfo_Low
                                                          : MessageID::Event_ContentDownload_AssetInfo_High);
}

void UIContentsDownload_Popup01_Button_Quality::OnMessage(MessageID msgID, MessageListener* sender,
                                                          const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_ContentDownload_AssetInfo_Low && msgID != MessageID::Event_ContentDownload_AssetInfo_High)
        return;
    const std::shared_ptr<DownloadContentsInfo> list = data.As<DownloadContentsInfo>();
    // A message without a list, or one that comes before Label is set, leaves the caption as it
    // was.
    if (!list || Label == nullptr)
        return;
    const bool low = _quality == Data_Asset::Type_Quality::Low;
    std::string name = TextManager::Instance().GetText(low ? "ui_contentsdownload_low" : "ui_contentsdownload_high");
    // A first start asks before the text tables are downloaded: the button still names its
    // quality.
    if (name.empty())
        name = low ? "Standard quality" : "High quality";
    Label->SetText(name + "(" + std::to_string(UIContentsDownload::Megabytes(content_list::TotalSize(list->Infos))) +
                   "MB)");
}

void UIContentsDownload_Popup01_Button_Quality::OnClickImpl()
{
    // The choice goes out before the request that closes this popup.
    SendMessage(MessageID::Event_ContentDownload_OnClick_DownloadAssetQuality, _quality);
    SendMessage(MessageID::Call_UI_Pop);
}
