// The quality popup of the content download: the labels with the lists' megabytes and what
// its buttons post.

#include "boot/download/UIContentsDownloadButtons.h"
#include "boot/download/UIContentsDownload_Popup01_Button_Low.h"
#include "boot/download/UIContentsDownload_Popup01_Button_High.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/download/ContentList.h"
#include "core/MessageController.h"
#include "game/TextManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace
{

using M = MessageID;

// Only the sizes are filled in, since the label depends on nothing but their sum.
std::shared_ptr<DownloadContentsInfo> ListOf(std::vector<int64_t> sizes)
{
    auto list = std::make_shared<DownloadContentsInfo>();
    for (const int64_t size : sizes)
    {
        Data_Asset asset;
        asset.Size = size;
        list->Infos.push_back(asset);
    }
    return list;
}

// Builds the popup from its registered template and records what its buttons post. Templates are
// registered and the message objects created before the popup is instantiated, and one frame
// passes before a test sends anything.
class QualityPopupTest : public engine::testing::EngineTest
{
protected:
    QualityPopupTest()
    {
        engine::ui::InstallUi(*engine);
        RegisterContentDownloadTemplates();
        engine::GameObject* root = engine::GameObject::Create("Root");
        root->AddComponent<MessageController>();
        recorder = root->AddComponent<BusRecorder>(
            std::vector<MessageID>{M::Event_ContentDownload_OnClick_DownloadAssetQuality, M::Call_UI_Pop});
        // Spelled out here, so a change of UIContentsDownload::QualityPopup makes this lookup
        // miss.
        popup = engine::Templates::Instantiate("UI/UIContentsDownloadPopup01");
        RunFrames(1);
        low = popup->GetComponentInChildren<UIContentsDownload_Popup01_Button_Low>();
        high = popup->GetComponentInChildren<UIContentsDownload_Popup01_Button_High>();
    }

    BusRecorder* recorder = nullptr;
    engine::GameObject* popup = nullptr;
    // Both button pointers are looked up by type in the constructor; the tests assert them before
    // use, as the template might lack the button.
    UIContentsDownload_Popup01_Button_Low* low = nullptr;
    UIContentsDownload_Popup01_Button_High* high = nullptr;
};

TEST_F(QualityPopupTest, EachButtonShowsTheWholeMegabytesOfItsList)
{
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    // 1048575 is one byte short of a megabyte and shows as 0MB. The high list sums to 3 * 1048576
    // + 1048575 = 4194303 bytes and shows as 3MB, so the sum is cut down, not rounded.
    MessageManager::SendMessage(M::Event_ContentDownload_AssetInfo_Low, ListOf({1048575}));
    MessageManager::SendMessage(M::Event_ContentDownload_AssetInfo_High, ListOf({3 * 1048576, 1048575}));
    RunFrames(2);
    // Before the text tables are downloaded, each button still names its quality.
    ASSERT_TRUE(TextManager::Instance().GetText("ui_contentsdownload_low").empty());
    EXPECT_EQ(low->Label->GetText(), "Standard quality(0MB)");
    EXPECT_EQ(high->Label->GetText(), "High quality(3MB)");
    // The title asks the question in the same case.
    engine::GameObject* title = popup->Find("Frame/Title/Text");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::ui::Text>()->GetText(), "Choose the quality of the game's data");
}

TEST_F(QualityPopupTest, AQualityButtonReportsItsQualityAndClosesThePopup)
{
    ASSERT_NE(high, nullptr);
    high->OnClick();
    RunFrames(2);
    // The order counts: the quality is reported first, and only then is the popup asked to close.
    ASSERT_EQ(recorder->Ids(),
              (std::vector<MessageID>{M::Event_ContentDownload_OnClick_DownloadAssetQuality, M::Call_UI_Pop}));
    // The quality travels as the enum itself, so a listener must read the payload as Type_Quality.
    const auto* quality = recorder->Messages()[0].data.As<Data_Asset::Type_Quality>();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(*quality, Data_Asset::Type_Quality::High);
}

} // namespace
