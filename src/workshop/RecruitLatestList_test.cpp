// The latest productions popup: entries in the order received, an entry whose faction item
// has no row, and choosing an entry.

#include <gtest/gtest.h>

#include "core/Msg_DeliveryData.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "workshop/RecruitFixture.h"
#include "workshop/UIRecruitLatestList.h"

namespace
{

using workshop_testing::RecruitTest;
using M = MessageID;
using Info = UIRecruitLatestListSlot::Info;

class RecruitLatestListTest : public RecruitTest
{
protected:
    // Opens the recruit screen first and then the popup under canvasObject. The popup runs one
    // frame before the list message goes out, so its components are there to receive it, and two
    // more frames let the rows be filled. The recorder is cleared last, so a test counts only the
    // messages its own clicks cause.
    void OpenList(std::vector<Info> entries)
    {
        OpenRecruit();
        popup = engine::Templates::Instantiate("UI/UIRecruitLatestList", canvasObject);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        Send(M::Event_Workshop_ValkyrieProductionLatestListInfo,
             std::make_shared<UIRecruitLatestListSlot::InfoList>(std::move(entries)));
        RunFrames(2);
        recorder->Clear();
    }
    std::vector<UIRecruitLatestListSlot*> Items() const
    {
        std::vector<UIRecruitLatestListSlot*> out;
        for (auto* item : popup->GetComponentsInChildren<UIRecruitLatestListSlot>(false))
            out.push_back(item);
        return out;
    }
    static Info Entry(const char* name, int32_t faction, int32_t count)
    {
        // The three base counts are fixed and differ from one another, so a row or a choice that
        // mixes them up cannot pass.
        Info info;
        info.ValkyrieName = name;
        info.ValkyrieResourceKey = "aster";
        info.ValkyrieGrade = 3;
        info.FactionID = faction;
        info.FactionMaterial = count;
        info.BaseMaterial1 = 100;
        info.BaseMaterial2 = 200;
        info.BaseMaterial3 = 300;
        return info;
    }

    engine::GameObject* popup = nullptr;
};

TEST_F(RecruitLatestListTest, AnEmptyHistoryShowsNoItems)
{
    OpenList({});
    EXPECT_TRUE(Items().empty());
}

TEST_F(RecruitLatestListTest, EntriesKeepTheirOrderAndAFactionWithoutARowShowsNoIcon)
{
    // The log recorder has to exist before OpenList, because the missing factions are reported
    // while the rows are filled.
    engine::testing::LogRecorder log;
    // Faction 4 has a row, while 777 and 0 have none. The 0 of Corra is looked up like the others,
    // which is why FactionID:0 is expected once in the log as well.
    OpenList({Entry("Aster", 4, 20), Entry("Brielle", 777, 15), Entry("Corra", 0, 0)});
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> names;
    for (const auto* item : items)
        names.push_back(item->InfoText->GetText());
    EXPECT_EQ(names, (std::vector<std::string>{"Aster", "Brielle", "Corra"}));
    EXPECT_EQ(items[0]->BaseMaterial3->GetText(), "300");
    EXPECT_EQ(items[0]->FactionMaterial->GetText(), "20");
    EXPECT_TRUE(items[0]->HasFactionRow());
    EXPECT_FALSE(items[1]->HasFactionRow());
    EXPECT_FALSE(items[1]->FactionMaterialIcon->GameObject().ActiveSelf());
    EXPECT_EQ(log.Count("FactionID:777"), 1u);
    EXPECT_EQ(log.Count("FactionID:0"), 1u);

    // The faction button of an entry without a row does nothing; one with a row shows the item.
    items[1]->OnClickFactionMaterial();
    RunFrames(2);
    EXPECT_TRUE(Received(M::Call_UI_Push_Popup).empty());
    items[0]->OnClickFactionMaterial();
    RunFrames(2);
    const auto pushed = Received(M::Call_UI_Push_Popup);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(*pushed[0].As<std::string>(), "UIItemInfo");
}

TEST_F(RecruitLatestListTest, ChoosingAnEntryAppliesItAndCloses)
{
    OpenList({Entry("Aster", 4, 20)});
    recorder->Listen(M::Event_Workshop_ValkyrieProduction_ProductionInfo);
    // The click goes to the button of the row itself, not to the faction button inside it. The two
    // frames after it deliver what the click posts.
    Items()[0]->Button->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Received(M::Call_UI_Pop).size(), 1u);
    EXPECT_EQ(Window()->AffiliationID(), 4);
    EXPECT_EQ(Window()->AffiliationCount(), 20);
    // The base counts land under the material numbers 1 to 3, while the faction pair, 4 and 20,
    // arrives separately as AffiliationID and AffiliationCount.
    EXPECT_EQ(Window()->SelectedMaterials(), (std::map<int32_t, int32_t>{{1, 100}, {2, 200}, {3, 300}}));
}

} // namespace
