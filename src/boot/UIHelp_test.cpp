// The help window on its template, with a help table of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/HelpTemplates.h"
#include "boot/UIHelp_ListTab.h"
#include "boot/UIHelp_List_ItemTab.h"
#include "boot/UIHelp_Panel.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

// Sixteen pages, in the file from id 3 on; `help_order` runs against the ids, so the list
// reads 16, 15, …, 1. Page 7 is the one of form 2.
std::string HelpRows()
{
    std::string rows = "3,170,1,1,help_title_3,,help_expl_3\n";
    for (int id = 1; id <= 16; ++id)
    {
        if (id == 3)
            continue;
        const int form = id == 7 ? 2 : 1;
        rows += std::to_string(id) + "," + std::to_string(200 - 10 * id) + ",1," + std::to_string(form) +
                ",help_title_" + std::to_string(id) + "," + (form == 2 ? "img_help_7" : "") + ",help_expl_" +
                std::to_string(id) + "\n";
    }
    return rows;
}

class UIHelpTest : public ui_testing::UIFrameworkTest
{
protected:
    UIHelpTest()
    {
        RegisterHelpTemplates();
        std::string texts;
        for (int id = 1; id <= 16; ++id)
            texts += "help_title_" + std::to_string(id) + "\tTitle " + std::to_string(id) + "\nhelp_expl_" +
                     std::to_string(id) + "\tBody " + std::to_string(id) + "\n";
        UseTexts({{"KO", texts}});
        sender = Record({M::Event_Help_Button_Click});
    }

    /// Opens the window as a screen does: built, then the page message in the same frame.
    void Open(std::optional<int32_t> page)
    {
        window = engine::Templates::Instantiate("UI/UIHelp", canvasObject);
        ASSERT_NE(window, nullptr);
        if (page)
            sender->SendMessageImmediate(M::Event_Help_Tab_Change, engine::Payload(*page));
        RunFrames(1);
        list = window->GetComponentInChildren<UIHelp_ListTab>(true);
        panel = window->GetComponentInChildren<UIHelp_Panel>(true);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(panel, nullptr);
    }

    std::vector<int32_t> SelectedIds() const
    {
        std::vector<int32_t> ids;
        for (const auto& info : list->HelpInfos())
            if (info->IsOn)
                ids.push_back(info->Index);
        return ids;
    }
    float ScrollY() const { return list->ContentWindow->AnchoredPosition().y; }
    bool FormShown(size_t form) const { return panel->TypeWindow[form]->ActiveSelf(); }

    game_testing::TempResources resources{"help_window"};
    game_testing::FixtureTables tables{resources, {{"Help", HelpRows()}}};
    BusRecorder* sender = nullptr;
    engine::GameObject* window = nullptr;
    UIHelp_ListTab* list = nullptr;
    UIHelp_Panel* panel = nullptr;
};

TEST_F(UIHelpTest, RowsAreListedByHelpOrderAndWithoutAPageTheFirstOneShows)
{
    ASSERT_NO_FATAL_FAILURE(Open(std::nullopt));
    std::vector<int32_t> order;
    for (const auto& info : list->HelpInfos())
        order.push_back(info->Index);
    EXPECT_EQ(order, (std::vector<int32_t>{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The first row of the file is marked, while page 1 is the one on show.
    EXPECT_EQ(SelectedIds(), (std::vector<int32_t>{3}));
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_EQ(panel->TMP_Title->GetText(), "Title 1");
    EXPECT_EQ(panel->TMPs_Explain[0]->GetText(), "Body 1");
    EXPECT_TRUE(FormShown(0));
    EXPECT_FALSE(FormShown(1));
    EXPECT_EQ(ScrollY(), 0.0f);
}

TEST_F(UIHelpTest, OpeningOnAPageSelectsItAndScrollsItIntoView)
{
    // Content height: 50 + 16 × 57.7 − 28.85 = 944.35; the view is 580 high, so the list
    // scrolls at most 364.35.
    const struct
    {
        int32_t page;
        float scrollY; // 57.7 × position + 21.15, capped
    } cases[] = {
        {16, 21.15f},   // position 0
        {13, 194.25f},  // position 3
        {7, 364.35f},   // position 9 would be 540.45
        {1, 364.35f},   // the last row
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.page);
        ASSERT_NO_FATAL_FAILURE(Open(c.page));
        EXPECT_EQ(SelectedIds(), (std::vector<int32_t>{c.page}));
        EXPECT_NEAR(ScrollY(), c.scrollY, 0.01f);
        EXPECT_EQ(panel->CurrentIndex(), c.page);
        window->Destroy();
        RunFrames(1);
    }
}

TEST_F(UIHelpTest, AClickSelectsWithoutScrollingAndTheShownPageIsNotRedrawn)
{
    ASSERT_NO_FATAL_FAILURE(Open(13));
    const float scrolled = ScrollY();
    // The item of page 12 is clicked: it posts its page.
    UIHelp_List_ItemTab* item12 = nullptr;
    for (const auto& slot : list->Pool())
        if (auto* item = dynamic_cast<UIHelp_List_ItemTab*>(slot.Get()); item && item->Index() >= 0 &&
                                                                        list->HelpInfos()[static_cast<size_t>(item->Index())]->Index == 12)
            item12 = item;
    ASSERT_NE(item12, nullptr);
    item12->OnClick();
    RunFrames(1);
    ASSERT_EQ(sender->Ids(), (std::vector<M>{M::Event_Help_Button_Click}));
    EXPECT_EQ(SelectedIds(), (std::vector<int32_t>{12}));
    EXPECT_TRUE(item12->On->ActiveSelf());
    EXPECT_EQ(ScrollY(), scrolled);
    EXPECT_EQ(panel->TMP_Title->GetText(), "Title 12");

    // The same page again: a label changed by hand stays as it is.
    panel->TMP_Title->SetText("changed");
    sender->SendMessageImmediate(M::Event_Help_Button_Click, engine::Payload(int32_t{12}));
    EXPECT_EQ(panel->TMP_Title->GetText(), "changed");

    // A page no row has: the page stays, nothing is selected.
    sender->SendMessageImmediate(M::Event_Help_Button_Click, engine::Payload(int32_t{99}));
    EXPECT_EQ(panel->TMPs_Explain[0]->GetText(), "Body 12");
    EXPECT_TRUE(SelectedIds().empty());
}

TEST_F(UIHelpTest, AFormTwoPageSetsItsImageAndBodyAndKeepsTheTitle)
{
    ASSERT_NO_FATAL_FAILURE(Open(13));
    panel->Images_Help[1]->SetSprite("before");
    sender->SendMessageImmediate(M::Event_Help_Tab_Change, engine::Payload(int32_t{7}));
    EXPECT_FALSE(FormShown(0));
    EXPECT_TRUE(FormShown(1));
    EXPECT_EQ(panel->TMPs_Explain[1]->GetText(), "Body 7");
    EXPECT_EQ(panel->TMP_Title->GetText(), "Title 13");
    EXPECT_NE(panel->Images_Help[1]->Sprite(), "before");
}

} // namespace
