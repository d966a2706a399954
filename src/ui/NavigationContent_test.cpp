// The content pack holds what navigation reads: the entry rules and texts of the worlds it
// moves to, the opening rules of the contents the menus lock with their texts, help pages,
// tutorials and targets, and its refusal texts, in every language.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "core/Msg_Navigation.h"
#include "core/SceneName.h"
#include "game/testing/ContentPackKeys.h"
#include "engine/Resources.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Help.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"
#include "tables/Table_World.h"
#include "ui/NavigationController.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using Language = TextManager::Language;
using N = Type_Navigation;

// The languages in which each text is checked. A language left out of this array is not tested by
// `ExpectTexts`.
constexpr Language Languages[] = {Language::KO, Language::EN, Language::JA, Language::TW};

// Runs against the built content pack instead of the framework's own test data. The tables, texts
// and resource root are process-wide, so `TearDown` has to put them back for the tests that
// follow.
class NavigationContent : public ui_testing::UIFrameworkTest
{
protected:
    void SetUp() override
    {
        // The keys and the resource root come before the table load, because `Init` reads the pack
        // through them.
        ASSERT_TRUE(game_testing::UseContentPackKeys(GC_SOURCE_DIR));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        Table_Manager::Instance().Init(true);
        // An unbuilt pack would leave the table loops with no rows, and they would then pass
        // without checking anything. This stops the test with a clear message instead.
        ASSERT_FALSE(Tables().GetDataList<Table_World>().empty())
            << "the content pack is not built in " << GC_RESOURCE_DIR;
    }
    void TearDown() override
    {
        // The root is reset before the tables are loaded again; in the other order they would be
        // filled from the pack once more.
        engine::Resources::SetRoot({});
        Table_Manager::Instance().Init(true);
        TextManager::Instance().ChangeLanguage(Language::KO, false);
        TutorialDataManager::Instance().SetTutorials({});
    }

    static const Table_Manager& Tables() { return Table_Manager::Instance(); }

    /// Expects a text for `key` in every language.
    static void ExpectTexts(const std::string& key, const std::string& what)
    {
        EXPECT_FALSE(key.empty()) << what;
        for (Language language : Languages)
        {
            // A separate text manager for each language keeps the shared instance, and so the
            // language of the running test, unchanged.
            TextManager texts;
            texts.ChangeLanguage(language, false);
            const auto text = texts.GetTextFromDic(key);
            EXPECT_TRUE(text && !text->empty()) << EnumToString(language) << ": " << key << " of " << what;
        }
    }
};

TEST_F(NavigationContent, WorldsContentsHelpPagesAndRefusalsHaveTheirRowsAndTexts)
{
    // The worlds of the world targets: 41 to 45 are worlds 1 to 5, 67 to 69 worlds 6 to 8.
    for (int32_t world = 1; world <= 8; ++world)
    {
        SCOPED_TRACE("world " + std::to_string(world));
        const auto row = Tables().GetData<Table_World>(world);
        ASSERT_TRUE(row);
        EXPECT_GE(row->local_enter_level, 1);
        ExpectTexts(row->limit_string, "World");
    }

    // The table is built directly, without a controller, so the targets named by the pack are
    // checked against the same entries that the controller loads when it awakes.
    const auto table = NavigationController::BuildNavigationTable();
    std::set<int32_t> limitTypes;
    bool withTarget = false;
    bool withoutTarget = false;
    for (const auto& row : Tables().GetDataList<Table_Contents_open_info>())
    {
        SCOPED_TRACE("content " + std::to_string(row->id));
        // The kinds of limit and the presence of a result target are gathered over all rows and
        // checked after the loop, so that a pack which lost one whole kind of row is noticed.
        limitTypes.insert(row->limit_type);
        ExpectTexts(row->limit_string, "Contents_open_info");
        ExpectTexts(row->open_string, "Contents_open_info"); // the unlock window's text
        if (row->tooltip_id >= 1)
        {
            const auto page = Tables().GetData<Table_Help>(row->tooltip_id);
            ASSERT_TRUE(page) << "help tab " << row->tooltip_id;
            ExpectTexts(page->help_title, "Help");
            ExpectTexts(page->help_explain, "Help");
        }
        (row->result_navigation >= 1 ? withTarget : withoutTarget) = true;
        if (row->result_navigation >= 1)
        {
            // The presentation moves to a target that this content opens, or to an unlocked one.
            const auto* entry = table.Find(static_cast<N>(row->result_navigation));
            ASSERT_NE(entry, nullptr) << "result target " << row->result_navigation;
            const int32_t lock = static_cast<int32_t>((*entry)->LockCheckContents);
            // A target locked by some other content could refuse the move just when this content
            // is being presented. Lock 0 means that the target has no content lock.
            EXPECT_TRUE(lock == 0 || lock == row->id) << "result target " << row->result_navigation;
        }
        // An id below 1 means that the content has no such tutorial, so only real ids need a step
        // in the tutorial table.
        for (int32_t tutorial : {row->enter_tutorial_id, row->sub_tutorial_id})
            if (tutorial >= 1)
            {
                const auto& steps = Tables().GetDataList<Table_Tutorial>();
                EXPECT_TRUE(std::any_of(steps.begin(), steps.end(),
                                        [tutorial](const auto& step)
                                        { return step->tutorial_id == tutorial; }))
                    << "tutorial " << tutorial;
            }
    }
    // The contents the menus lock, by both kinds of limit, presented with and without a move.
    for (int32_t id : {2, 9, 11, 12, 19, 20, 99})
        EXPECT_TRUE(Tables().GetData<Table_Contents_open_info>(id)) << "content " << id;
    EXPECT_EQ(limitTypes, (std::set<int32_t>{1, 2}));
    EXPECT_TRUE(withTarget);
    EXPECT_TRUE(withoutTarget);

    for (const char* key : {"arena_1vs1_ui_season_open_expl", "areaoftower_ui_season_start",
                            "popup_msg_shop_exchange_pvp", "popup_msg_shop_exchange_guild"})
        ExpectTexts(key, "the navigation's refusals");
}

TEST_F(NavigationContent, TheNavigationToastsThePacksTexts)
{
    TextManager::Instance().ChangeLanguage(Language::EN, false);
    // The controller and the recorder exist before the frame that is run below, so both are in
    // place when the first message is sent.
    controllers->AddComponent<NavigationController>();
    auto* toasts = Record({MessageID::Call_Popup_ShowToast});
    RunFrames(1);
    // Level 25 lies below the limits 31 and 71 of the two worlds in the cases, so both are refused
    // for their level.
    user->User->SetLevel(25);
    auto send = [](MessageID id, engine::Payload data)
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    };
    send(MessageID::Event_Info_UserData, user->User);
    // The scene load clears the window names that the controller remembers, so the window has to
    // be shown after it. Together they put the player in the lobby on `UILobby_01`.
    send(MessageID::Call_Scene_Load, SceneName::LobbyScene);
    send(MessageID::Event_UI_Show, std::string("UILobby_01"));

    struct Case
    {
        N target;
        const char* toast;
    };
    const Case cases[] = {
        {N::World_Local4, "Opens at account level 31."},  // the world's own limit text
        {N::World_Local8, "Opens at account level 71."},  // a world of the second group
        {N::PvP, "Clear Heart of the Forest to unlock."}, // the content's limit text
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(EnumToString(c.target)));
        // The toasts of the case before are dropped, so that the count below belongs to this
        // target alone.
        toasts->Clear();
        send(MessageID::Call_Navigation_Goto, std::make_shared<Msg_Navigation>(c.target, 0));
        RunFrames(1);
        // Exactly one toast is expected: the check before the curtain refuses the move, so the
        // second check in `Goto` is never reached.
        ASSERT_EQ(toasts->Messages().size(), 1u);
        EXPECT_EQ(toasts->Messages()[0].data.ValueOr<std::string>({}), c.toast);
    }
}

} // namespace
