/*
 * Sets up a story screen for tests and offers ways to drive it and read it back. The constructor
 * fills texts and tables, registers the widget templates, prepares a player and starts the message
 * recorder. Open then builds the player, creates the screen and announces both over the bus. After
 * that the helpers send messages, run frames and look into the live widgets or the recorded
 * messages. Those that search the screen need Open to have run, because `story` is null until
 * then.
 */
#pragma once
// Test support for the story chapter story: chapters of both kinds over heroines of four
// factions, episodes of both kinds, and a player at level 9.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "net/Packet_UserStories.h"
#include "story/StoryScreenTemplates.h"
#include "story/UIStory_List_Chapter.h"
#include "story/UIStory_List_ItemChapter.h"
#include "story/UIStory_List_ItemLowStory.h"
#include "tables/Table_Character.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story.h"
#include "tables/Table_Story_low.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace story_testing
{

using ID = MessageID;

/// Main chapters 1 (level 1; episodes 11 scenario, 12 battle, 13 at level 9) and 2 (level
/// 10). Character chapters, each named by its heroine: 3 aster (hero 1, faction 1, awakening
/// 5; opens at 0), 4 brielle (hero 2, faction 2, awakening 2; opens at 3), 5 corra (hero 3,
/// faction 3, awakening 0; opens at 0), 6 delphine (hero 4, faction 4, awakening 0; opens at
/// 1), 7 gwen (hero 7, whom the player's model lacks). The player is at level 9.
template <class Base> class StoryScreenTestOf : public Base
{
protected:
    StoryScreenTestOf()
    {
        // Chapters 1 and 2 share the form "Chapter {0}", while the character chapters have fixed
        // names. Chapter 7 and the episodes other than 11 to 13 have no text here.
        this->UseTexts(
            {{"KO",
              "ui_open_level\tLevel {0}\nui_open_awaken\tAwakening {0}\nhero_1\tAster\nhero_2\tBrielle\n"
              "hero_3\tCorra\nhero_4\tDelphine\nhero_7\tGwen\nep_11\tA New Knight\nep_12\tGate of the Vale\n"
              "ep_13\tAfter the Gate\nc1\tChapter {0}\nt1\tThe Journey Begins\nc2\tChapter {0}\nt2\tInto the "
              "Mist\n"
              "c3\tAster's Tale\nt3\tWings at Dawn\nc4\tBrielle's Tale\nt4\tThe Long Watch\nc5\tCorra's "
              "Tale\n"
              "t5\tIron and Thread\nc6\tDelphine's Tale\nt6\tTide Song\nui_story_tab_main\tMain Story\n"
              "ui_story_tab_character\tHeroine Stories\nui_story_battle\tBattle\n"}});
        // Hero 7 is in this table although the player doesn't own it, so chapter 7 still finds its
        // heroine's row.
        tables.Set<Table_Character>(
            "id,affiliation,grade,name,image_key\n1,1,3,hero_1,aster\n2,2,5,hero_2,brielle\n"
            "3,3,3,hero_3,corra\n4,4,4,hero_4,delphine\n7,1,5,hero_7,gwen\n");
        // "#" joins lists that are matched by place: 11#12#13 with 1#1#9 puts episode 13 at level
        // 9, which the player just meets. Chapter 2 asks for level 10, one more than the player
        // has, and episode 102 for awakening 6, one more than hero 1 has.
        tables.Set<Table_Story>(
            "id,chapter_name,title_name,image,story_type,story_condition,story_low_num,low_condition\n"
            "1,c1,t1,img_story_chapter_1,1,1,11#12#13,1#1#9\n2,c2,t2,img_story_chapter_2,1,10,21,10\n"
            "3,c3,t3,aster,2,0,101#102,0#6\n4,c4,t4,brielle,2,3,103,3\n5,c5,t5,corra,2,0,104,0\n"
            "6,c6,t6,delphine,2,1,105,1\n7,c7,t7,gwen,2,0,106,0\n");
        // Episode 12 is the only one with type 1, a stage and a second scenario file; the others
        // leave that file empty.
        tables.Set<Table_Story_low>(
            "id,story_type,title_name,image,story_file_name,stage_story_id,story_file_name_2,reward_type,"
            "reward_id,reward_count\n"
            "11,0,ep_11,img_story_episode_11,story_a,0,,1,0,20\n12,1,ep_12,img_story_episode_12,story_b,1,"
            "story_c,1,0,20\n"
            "13,0,ep_13,img_story_episode_13,story_d,0,,1,0,20\n21,0,ep_21,img_21,story_e,0,,1,0,20\n"
            "101,0,ep_101,aster,story_f,0,,1,0,10\n102,0,ep_102,aster,story_g,0,,1,0,10\n"
            "103,0,ep_103,brielle,story_h,0,,1,0,10\n104,0,ep_104,corra,story_i,0,,1,0,10\n"
            "105,0,ep_105,delphine,story_j,0,,1,0,10\n106,0,ep_106,gwen,story_k,0,,1,0,10\n");
        tables.Set<Table_Content_resources>("key,file_type,icon_file_name\n1,1,icon_currency_diamond\n");
        // Comes after the last Set, so that every table above is included in the load.
        tables.Load();
        // Open creates the screen by its template name, so the templates have to be registered
        // before that.
        RegisterCommonWidgetTemplates();
        RegisterStoryScreenTemplates();
        // Hero 2 is at awakening 2 where chapter 4 asks for 3, and hero 4 at 0 where chapter 6
        // asks for 1, so both chapters are one step short.
        builder.Level(9)
            .Hero({.id = 1, .level = 10, .awaken = 5})
            .Hero({.id = 2, .level = 10, .awaken = 2})
            .Hero({.id = 3, .level = 10})
            .Hero({.id = 4, .level = 0});
        // A test that checks for another message has to add its id here. ClaimedStories depends on
        // Request_Net_Packet being in the list.
        recorder = this->Record({ID::Event_Story_ChapterSeleclt, ID::Request_Net_Packet,
                                 ID::Call_Popup_ShowDialog_Reward, ID::Call_Scene_MesssageAfterLoad,
                                 ID::Call_Scene_Load, ID::Call_Audio_BGMFadeOut, ID::Call_Audio_StopBGM,
                                 ID::Call_Audio_BGMFadeIn, ID::Call_UI_Push, ID::Call_UI_MessageAfterPush});
    }

    void Open(std::vector<int32_t> rewarded = {})
    {
        // Built here and not in the constructor, so a test can still change `builder` before it
        // calls Open.
        player = builder.Build();
        player->SetStoryRewardIds(std::move(rewarded));
        // Set before the screen is created, so that a widget that reads the user while it is being
        // made finds this player.
        this->user->User = player;
        story = engine::Templates::Instantiate("UI/UIStory", Parent());
        recorder->SendMessageImmediate(ID::Event_Info_UserData, engine::Payload(player));
        recorder->SendMessageImmediate(ID::Event_UI_Showed, std::string("UIStory"));
        this->RunFrames(3);
    }
    void Send(ID id, engine::Payload data = {})
    {
        // The two frames give the message time to be delivered and the widgets time to react
        // before the test looks at them.
        recorder->SendMessage(id, std::move(data));
        this->RunFrames(2);
    }
    /// Frames of 0.1 s, enough for a window change of 0.3 s.
    void Wait() { this->RunFrames(5, 0.1); }

    // Passing true includes inactive objects, so a widget in a closed window is found too. Null
    // when there is none.
    template <class T> T* Find() const { return story->GetComponentInChildren<T>(true); }
    std::vector<int32_t> ShownChapters() const
    {
        std::vector<int32_t> ids;
        // The ids come in the order in which the list shows them, so tests can check sorting as
        // well as filtering.
        for (const auto& info : Find<UIStory_List_Chapter>()->Shown())
            ids.push_back(info->Story->id);
        return ids;
    }
    template <class Item> Item* ItemOf(int32_t id) const
    {
        for (Item* item : story->GetComponentsInChildren<Item>(true))
        {
            // The search returns inactive items too, but only one that is switched on counts as
            // shown.
            if (!item->GameObject().ActiveSelf())
                continue;
            // The two item types carry different data, so the branch is chosen at compile time;
            // every type but the chapter item is read as an episode. Data of another type gives
            // null, and the item is passed over.
            if constexpr (std::is_same_v<Item, UIStory_List_ItemChapter>)
            {
                if (auto info = item->Data().template As<UIStoryChapterInfo>(); info && info->Story->id == id)
                    return item;
            }
            else if (auto info = item->Data().template As<UIStory_LowStoryInfo>();
                     info && info->LowStory->id == id)
                return item;
        }
        return nullptr;
    }
    // Looks at the object's own switch only: an active object under a hidden parent still counts
    // as shown.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& t)
    {
        // A missing text object and an empty text both give "", so a test that must tell them
        // apart has to check the reference itself.
        return t ? t->GetText() : std::string();
    }
    std::shared_ptr<UIStoryChapterInfo> Chapter(int32_t id) const
    {
        // Carries the current player, which is null before Open.
        return std::make_shared<UIStoryChapterInfo>(
            UIStoryChapterInfo{Table_Manager::Instance().GetData<Table_Story>(id), player});
    }
    void OpenChapter(int32_t id)
    {
        // Sends the choice itself instead of clicking an item, so a chapter that is not in the
        // visible list can be asked for too. The wait then covers the window change.
        Send(ID::Event_Story_ChapterSeleclt, engine::Payload(Chapter(id)));
        Wait();
    }
    static std::shared_ptr<const Table_Story_low> Episode(int32_t id)
    {
        return Table_Manager::Instance().GetData<Table_Story_low>(id);
    }
    std::vector<int32_t> ClaimedStories() const
    {
        std::vector<int32_t> ids;
        // Goes through the recorded requests in order and keeps those whose packet is a
        // Packet_UserStories; other packets fail the cast. A story claimed twice appears twice,
        // which lets a test catch a doubled request.
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Request_Net_Packet)
                if (auto p = std::dynamic_pointer_cast<Network::Packet_UserStories>(
                        m.data.As<Network::Packet_Base>()))
                    ids.push_back(p->StoryId);
        return ids;
    }

    /// Where screens are opened.
    virtual engine::GameObject* Parent() { return this->canvasObject; }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    // Set in the constructor and used both to send messages and to read back those recorded.
    BusRecorder* recorder = nullptr;
    // The root of the opened screen, null until Open has run.
    engine::GameObject* story = nullptr;
};

using StoryScreenTest = StoryScreenTestOf<ui_testing::UIFrameworkTest>;

} // namespace story_testing
