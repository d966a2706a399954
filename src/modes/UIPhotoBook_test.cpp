// The photo book over fixture albums: its pages with wrap-around, the count, the locks from
// the taken story rewards, the viewer's list, the toast of a locked picture, and the hand-over
// of the player model by the collection screen before the page first wakes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "modes/UIPhotoBook.h"
#include "modes/UIPhotoBook_Item.h"
#include "tables/Table_Album.h"
#include "team/CollectionFixture.h"
#include "team/UICollection.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using ID = MessageID;

/// `count` album rows, picture n named "pic_n"; rows listed in `conditions` (row → story id)
/// need that story's reward, the others none.
std::string Album(int count, const std::map<int, int>& conditions = {})
{
    // Builds the table as CSV text with a header row first. Album(3, {{1, 11}, {2, 12}}) gives
    // "1,pic_1,11,name_1,lock_1" as its first data row, while row 3 carries condition 0. A count
    // of 0 leaves the header alone, which is the empty album of the paging test.
    std::string rows = "id,resource_name,open_condition,string_name,string_lock\n";
    for (int id = 1; id <= count; ++id)
    {
        // A row missing from the map gets condition 0, the value for a picture that waits for no
        // story.
        const auto found = conditions.find(id);
        rows += std::to_string(id) + ",pic_" + std::to_string(id) + "," +
                std::to_string(found == conditions.end() ? 0 : found->second) + ",name_" +
                std::to_string(id) + ",lock_" + std::to_string(id) + "\n";
    }
    return rows;
}

// Keeps the tables and the player builder as members, so a test can open several albums one after
// another on the same fixture.
class PhotoBookTest : public ui_testing::UIFrameworkTest
{
protected:
    PhotoBookTest()
    {
        // Two keys have a text here, the lock hint of picture 1 and the name of picture 3, and
        // these are the two strings the tests compare.
        UseTexts({{"KO", "lock_1\tFinish episode 11\nname_3\tThird\n"}});
        RegisterModesTemplates();
        // The recorder is asked for these three ids, so the counts below speak of pushes, messages
        // after a push and toasts.
        recorder = Record({ID::Call_UI_Push, ID::Call_UI_MessageAfterPush, ID::Call_Popup_ShowToast});
    }

    /// Builds the page with the album and a player who took the rewards of `rewarded`.
    UIPhotoBook* Open(const std::string& album, std::vector<int32_t> rewarded = {})
    {
        // The table has to be loaded before the page wakes, because the page builds its picture
        // list from it on the first wake.
        tables.Set<Table_Album>(album);
        tables.Load();
        auto player = builder.Build();
        player->SetStoryRewardIds(std::move(rewarded));
        engine::GameObject* page = engine::Templates::Instantiate("UI/SubUI/UIPhotoBook", canvasObject);
        auto* book = page->GetComponent<UIPhotoBook>();
        // The player is handed over while the page is still inactive. Activating it first would
        // build the locks without the taken rewards.
        book->SetUserInfo(player);
        page->SetActive(true);
        RunFrames(2);
        return book;
    }
    /// The pictures the page shows, by album id; hidden items count as 0.
    static std::vector<int> Page(const UIPhotoBook& book)
    {
        std::vector<int> ids;
        // An item that is hidden and one that holds no table row both read as 0, so a short last
        // page such as 9 alone compares as 9, 0, 0, 0.
        for (const auto& item : book.Items)
            ids.push_back(
                item->GameObject().ActiveSelf() && item->Info().TableAlbum ? item->Info().TableAlbum->id : 0);
        return ids;
    }
    static std::string Count(const UIPhotoBook& book) { return book.TMP_Count->GetText(); }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    BusRecorder* recorder = nullptr;
};

TEST_F(PhotoBookTest, PagesWrapAroundInBothDirections)
{
    struct Case
    {
        const char* name;
        int pictures;
        std::vector<bool> next;             // true next, false previous
        std::vector<std::vector<int>> page; // after each press
    };
    using P = std::vector<int>;
    const std::vector<Case> cases = {
        {"8: previous shows 5 to 8, next returns to 1 to 4",
         8,
         {false, true},
         {P{5, 6, 7, 8}, P{1, 2, 3, 4}}},
        {"9: previous shows 9 alone", 9, {false, true, true}, {P{9, 0, 0, 0}, P{1, 2, 3, 4}, P{5, 6, 7, 8}}},
        {"empty: both keep the first page", 0, {false, true}, {P{0, 0, 0, 0}, P{0, 0, 0, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UIPhotoBook* book = Open(Album(c.pictures));
        // These albums carry no conditions, so the unlocked count equals the total: "8/8", "9/9"
        // and "0/0".
        EXPECT_EQ(Count(*book), std::to_string(c.pictures) + "/" + std::to_string(c.pictures));
        for (size_t i = 0; i < c.next.size(); ++i)
        {
            // From the first page of nine pictures, previous wraps to index 8 and shows picture 9
            // alone; next then wraps to index 0.
            c.next[i] ? book->OnClickNext() : book->OnClickPre();
            EXPECT_EQ(Page(*book), c.page[i]);
            // The index names the first picture of a page, so it has to stay a multiple of the
            // page size after a wrap as well.
            EXPECT_EQ(book->CurIndex() % UIPhotoBook::PageSize, 0);
        }
        // The page is destroyed and a frame is run, so the next case starts with a page of its
        // own.
        engine::GameObject::Destroy(&book->GameObject());
        RunFrames(1);
    }
}

TEST_F(PhotoBookTest, AnUnlockedPictureOpensTheViewerOnTheUnlockedOnesAndALockedOneOnlyToasts)
{
    // Picture 1 waits for story 11, picture 2 for story 12 (taken); 3 needs nothing.
    UIPhotoBook* book = Open(Album(3, {{1, 11}, {2, 12}}), {12});
    // Picture 2 is open by the taken reward 12 and picture 3 by having no condition; picture 1
    // still waits for story 11, hence two of three.
    EXPECT_EQ(Count(*book), "2/3");
    EXPECT_TRUE(book->Items[0]->Dim->ActiveSelf());
    EXPECT_FALSE(book->Items[1]->Dim->ActiveSelf());
    EXPECT_EQ(book->Items[2]->TMP_Name->GetText(), "Third");

    book->Items[0]->OnClickECG();
    // Frames run between the tap and the checks, so messages that are posted rather than sent at
    // once have reached the recorder.
    RunFrames(2);
    ASSERT_EQ(recorder->Count(ID::Call_Popup_ShowToast), 1u);
    EXPECT_EQ(*recorder->Messages().back().data.As<std::string>(), "Finish episode 11");
    EXPECT_EQ(recorder->Count(ID::Call_UI_Push), 0u);

    book->Items[2]->OnClickECG();
    RunFrames(3);
    ASSERT_EQ(recorder->Count(ID::Call_UI_Push), 1u);
    std::shared_ptr<Msg_DeliveryData> after;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Call_UI_MessageAfterPush)
            after = m.data.As<Msg_DeliveryData>();
    // The viewer's data travels inside a delivery message that follows the push, so the test
    // unwraps it first and then checks the inner id and payload.
    ASSERT_TRUE(after);
    EXPECT_EQ(after->SendMessageID, ID::Event_ECGViewer_Enter);
    const auto info = after->SendMessageData.As<UIECGViewer::ECGInfo>();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->ListECG.size(), 2u) << "the locked picture is left out";
    EXPECT_EQ(info->ListECG[0].TableAlbum->id, 2);
    EXPECT_EQ(info->ListECG[1].TableAlbum->id, 3);
    // The index counts within the filtered list. Picture 3 is third in the album but second among
    // the unlocked ones, hence 1 and not 2.
    EXPECT_EQ(info->Index, 1);
}

using CollectionPhotoBookTest = collection_testing::CollectionTest;

TEST_F(CollectionPhotoBookTest, TheCollectionHandsThePlayerToThePhotoBookBeforeItsPageWakes)
{
    tables.Set<Table_Album>(Album(2, {{1, 11}}));
    tables.Load();
    RegisterModesTemplates();
    builder.Level(10);
    player = builder.Build();
    // Picture 1 needs story 11 and the player has taken it. The final "2/2" can thus come out only
    // if the page received this player; without the reward it would be "1/2".
    player->SetStoryRewardIds({11});
    engine::GameObject* screen = Open("UICollection");
    // The argument true includes inactive children, which is needed because the picture tab is
    // still hidden at this point.
    auto* book = screen->GetComponentInChildren<UIPhotoBook>(true);
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->GameObject().ActiveInHierarchy()) << "the album tab is shown first";
    EXPECT_TRUE(book->ListECG().empty()) << "the album waits for the page's first wake";
    Send(ID::Event_Collection_Tab_Change, engine::Payload(UICollection::TabCollection::Picture));
    ASSERT_TRUE(book->GameObject().ActiveInHierarchy());
    EXPECT_EQ(book->TMP_Count->GetText(), "2/2") << "built from the handed-over model";
}

} // namespace
