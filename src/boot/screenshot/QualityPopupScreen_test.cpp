// The download quality choice of a first start, before the text tables are downloaded: the
// question over the two buttons, each naming its quality and its megabytes.

#include <gtest/gtest.h>

#include <memory>

#include "boot/download/ContentList.h"
#include "boot/download/UIContentsDownloadButtons.h"
#include "core/MessageManager.h"
#include "engine/Templates.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

std::shared_ptr<DownloadContentsInfo> ListOfMegabytes(int megabytes)
{
    auto list = std::make_shared<DownloadContentsInfo>();
    Data_Asset asset;
    asset.Size = static_cast<int64_t>(megabytes) * 1048576;
    list->Infos.push_back(asset);
    return list;
}

class QualityPopupScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        ScreenshotTest::SetUp();
        RegisterContentDownloadTemplates();
    }
};

TEST_F(QualityPopupScreen, TheQuestionAndBothChoicesWithTheirSizes)
{
    engine::Templates::Instantiate("UI/UIContentsDownloadPopup01", screen);
    RunFrames(1, 0.05);
    MessageManager::SendMessage(MessageID::Event_ContentDownload_AssetInfo_Low, ListOfMegabytes(11));
    MessageManager::SendMessage(MessageID::Event_ContentDownload_AssetInfo_High, ListOfMegabytes(38));
    RunFrames(2, 0.05);
    ExpectStoredPicture("quality_popup_screen", "src/boot/testdata/quality_popup_screen.png");
}

} // namespace
