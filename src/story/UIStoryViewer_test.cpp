// The scenario viewer, pushed as the story screen and as a story battle push it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStoryViewer.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TreeDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "resources/AssetBundleManager.h"
#include "resources/testing/BundleFolder.h"
#include "story/StoryFixture.h"
#include "story/StoryTemplates.h"
#include "story/UIStoryScript_List.h"
#include "story/UIStoryViewer.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story_low.h"
#include "ui/UICommonMoveImage.h"
#include "ui/UILoader.h"

namespace
{

using engine::GameObject;
using ID = MessageID;

std::string Row(int id, const char* target, const char* key, const char* kind, const char* emotion = "",
                const char* script = "", const char* value = "", const char* resource = "")
{
    return std::to_string(id) + "\t" + target + "\t" + key + "\t" + kind + "\t" + emotion + "\t" + script + "\t" +
           value + "\t" + resource + "\tFalse\n";
}

std::string Line(const char* key, const char* portrait, const char* talker, const char* talk)
{
    return std::string(key) + "\t" + portrait + "\t" + talker + "\t" + talker + "\t\t\t" + talk + "\t" + talk + "\t\t\n";
}

class UIStoryViewerTest : public story_testing::StoryTest
{
protected:
    UIStoryViewerTest()
    {
        AssetBundleManager::Instance().Init({});
        const std::string png = boot_testing::PngHeader(300, 600);
        bundles.Write("npc", {{"illustration_full_npc_mira.png", png},
                              {"illustration_full_npc_olin.png", png},
                              {"illustration_full_npc_kai.png", png}});
        std::map<std::string, std::string> data = {
            // A background colour step, music and one line.
            {"ScenarioData/short.csv", Row(1, "Background", "White", "Color", "", "", "", "bg_castle") +
                                           Row(2, "BGM", "", "BGM", "", "", "", "story_bgm_base") +
                                           Row(3, "TextBox", "", "Text", "", "l1", "", "mira")},
            // Ten steps: three characters, two lines, a wait, music, a sound, a line, a cover.
            {"ScenarioData/long.csv", Row(1, "Left", "In_Immedi", "Fade", "", "", "", "mira") +
                                          Row(2, "Right", "In_Immedi", "Fade", "", "", "", "olin") +
                                          Row(3, "Center", "In_Immedi", "Fade", "", "", "", "kai") +
                                          Row(4, "TextBox", "", "Text", "", "l2", "", "mira,olin") +
                                          Row(5, "TextBox", "", "Text", "", "l1", "", "kai") +
                                          Row(6, "None", "", "Delay", "", "", "0.5") +
                                          Row(7, "BGM", "", "BGM", "", "", "", "story_bgm_sad") +
                                          Row(8, "None", "", "SoundEffect", "", "", "", "ui_button") +
                                          Row(9, "TextBox", "", "Text", "", "l3", "", "") +
                                          Row(10, "ScreenChange", "", "ScreenOut", "", "", "0.2#1")},
            {"ScriptData/Script.csv", Line("l1", "mira", "Mira", "Hello there") +
                                          Line("l2", "olin", "Olin", "Two of us speak") + Line("l3", "", "", "The end")},
        };
        bundles.Write("data", data);
        StoryManager::Instance().Init();
        RegisterStoryTemplates();
        windows = GameObject::Create("Windows", canvasObject)->AddComponent<UILoader>();
        recorder = Record({ID::Event_Story_ScenarioEnd, ID::Call_Audio_PlayBGM, ID::Call_Popup_ShowDialog_YesNo,
                           ID::Call_UI_Push_Popup, ID::Call_Audio_PlayFX});
        TextManager::Instance().ChangeLanguage(TextManager::Language::EN, false);
    }

    // As the story screen opens it, with the episode row.
    void OpenFromStory(int32_t episode)
    {
        row = Table_Manager::Instance().GetData<Table_Story_low>(episode);
        recorder->SendMessageImmediate(ID::Call_UI_Push, engine::Payload(std::string("UIStoryViewer")));
        recorder->SendMessageImmediate(
            ID::Call_UI_MessageAfterPush,
            engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_Story_EnterViewer, engine::Payload(row))));
        RunFrames(3);
    }
    void OpenFromBattle(const std::string& scenario)
    {
        PlayBattleStoryViewer(*recorder, scenario);
        RunFrames(3);
    }
    UIStoryViewer* Viewer() const
    {
        for (GameObject* window : windows->WindowList())
            if (auto* viewer = window->GetComponent<UIStoryViewer>())
                return viewer;
        return nullptr;
    }
    GameObject* Stage(TargetTag tag) const { return Viewer()->TargetObjects[static_cast<size_t>(tag)].Get(); }
    engine::ui::Text* TalkText() const
    {
        return Stage(TargetTag::TextBox)->Find("TalkArea/Talk")->GetComponent<engine::ui::Text>();
    }
    // Frames until `done` or `max`; returns the frames run.
    template <class F> int RunUntil(F done, int max = 600)
    {
        int frames = 0;
        while (!done() && frames < max)
        {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    boot_testing::BundleFolder bundles{"story_viewer"};
    UILoader* windows = nullptr;
    BusRecorder* recorder = nullptr;
    std::shared_ptr<const Table_Story_low> row;
};

TEST_F(UIStoryViewerTest, TheStoryScreenOpensBehindAFadeAndEndsWithItsRow)
{
    OpenFromStory(13);
    UIStoryViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    // The first background is on screen while the black screen fades for 1 s.
    EXPECT_TRUE(Stage(TargetTag::Background)->ActiveSelf());
    EXPECT_FALSE(viewer->IsPlaying());
    RunFrames(50);
    EXPECT_EQ(viewer->CurrentIndex(), 0u);
    const int opening = RunUntil([&] { return viewer->IsPlaying(); });
    EXPECT_LE(opening, 15);
    // The colour and the music take a frame each; then the line types.
    RunFrames(3);
    EXPECT_EQ(viewer->CurrentIndex(), 2u);
    EXPECT_EQ(recorder->Count(ID::Call_Audio_PlayBGM), 1u);
    RunFrames(40);
    EXPECT_EQ(TalkText()->GetText(), "Hello there");
    EXPECT_TRUE(viewer->TargetObjects[static_cast<size_t>(TargetTag::TextBox)].Get() != nullptr);
    EXPECT_TRUE(viewer->Carot->ActiveSelf());
    viewer->OnClickNext();
    // 0.3 s to the line's end, then the 0.5 s closing fade.
    const int end = RunUntil([&] { return recorder->Count(ID::Event_Story_ScenarioEnd) > 0; });
    EXPECT_GE(end, 45);
    EXPECT_LE(end, 52);
    const auto& message = recorder->Messages().back();
    EXPECT_EQ(message.data.As<const Table_Story_low>(), row);
    RunFrames(2);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(log.Count("Story: the scenario short has ended"), 1u);
}

TEST_F(UIStoryViewerTest, AStoryBattleOpensWithoutFadesAndItsEndCarriesNoRow)
{
    OpenFromBattle("short");
    UIStoryViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->IsPlaying());
    EXPECT_FALSE(viewer->Multy_UI->ActiveSelf());
    EXPECT_TRUE(viewer->Single_UI->ActiveSelf());
    EXPECT_FALSE(viewer->BlackScreen->Enabled());
    RunFrames(40);
    viewer->OnClickNext();
    viewer->OnClickNext();
    // The end follows the line's end without the closing fade.
    const int end = RunUntil([&] { return recorder->Count(ID::Event_Story_ScenarioEnd) > 0; });
    EXPECT_LE(end, 21);
    EXPECT_EQ(recorder->Messages().back().data.As<const Table_Story_low>(), nullptr);
}

// Played as a player does: taps on the stage, and the line read from the UI tree.
TEST_F(UIStoryViewerTest, TapsOnTheStageCompleteAndEndTheLine)
{
    OpenFromBattle("short");
    const auto tap = [this] {
        engine::Input::PushPointerDown({640, 420});
        RunFrames(1);
        engine::Input::PushPointerUp({640, 420});
        RunFrames(1);
    };
    RunFrames(3);
    tap(); // the line shows whole
    EXPECT_NE(engine::DumpTree(*windows->CurrentWindow()).find("Hello there"), std::string::npos);
    EXPECT_EQ(recorder->Count(ID::Event_Story_ScenarioEnd), 0u);
    tap(); // and ends 0.3 s later
    tap(); // ignored: its end is scheduled already
    EXPECT_LE(RunUntil([&] { return recorder->Count(ID::Event_Story_ScenarioEnd) > 0; }), 18);
    RunFrames(30);
    EXPECT_EQ(recorder->Count(ID::Event_Story_ScenarioEnd), 1u);
}

TEST_F(UIStoryViewerTest, AutoModeWaitsTwoRealSecondsAndNeverCutsTyping)
{
    OpenFromBattle("short");
    UIStoryViewer* viewer = Viewer();
    viewer->OnClickAuto();
    EXPECT_TRUE(viewer->IsAuto());
    TimeManager::Pause(); // typing stands still; auto mode would run on in real time
    RunFrames(200);
    EXPECT_NE(TalkText()->GetText(), "Hello there");
    EXPECT_EQ(recorder->Count(ID::Event_Story_ScenarioEnd), 0u);
    TimeManager::Resume();
    const int typed = RunUntil([&] { return TalkText()->GetText() == "Hello there"; });
    EXPECT_LE(typed, 30);
    // 2 s of waiting, 0.3 s to the end.
    const int end = RunUntil([&] { return recorder->Count(ID::Event_Story_ScenarioEnd) > 0; });
    EXPECT_GE(end, 136);
    EXPECT_LE(end, 142);
}

TEST_F(UIStoryViewerTest, TapsOnOtherStepsDoNothing)
{
    OpenFromBattle("long");
    UIStoryViewer* viewer = Viewer();
    // Through the two lines with taps, to the wait.
    RunUntil([&] {
        if (viewer->CurrentIndex() < 5)
            viewer->OnClickNext();
        return viewer->CurrentIndex() == 5 && viewer->Steps()[5]->IsInit();
    });
    ASSERT_EQ(viewer->CurrentIndex(), 5u);
    viewer->OnClickNext(); // a wait: a completion would end it at once
    RunFrames(2);
    EXPECT_EQ(viewer->CurrentIndex(), 5u);
    EXPECT_FALSE(viewer->Steps()[5]->Seq_IsEnd());
}

TEST_F(UIStoryViewerTest, TwoSpeakersAreLitAndTheThirdIsDimmed)
{
    OpenFromBattle("long");
    UIStoryViewer* viewer = Viewer();
    RunUntil([&] { return viewer->CurrentIndex() == 3 && viewer->Steps()[3]->IsInit(); });
    const auto colour = [&](TargetTag tag) {
        return Stage(tag)->GetComponent<UICommonMoveImage>()->GetTargetObject().first->GetColor().r;
    };
    EXPECT_FLOAT_EQ(colour(TargetTag::Left), 1.0f);
    EXPECT_FLOAT_EQ(colour(TargetTag::Right), 1.0f);
    EXPECT_FLOAT_EQ(colour(TargetTag::Center), 0.5f);
}

// The three characters on the stage stand whole on the 1280 × 720 screen, each in its art's
// proportions (a 5 × 9 standing figure), side by side: none runs past an edge of the screen,
// none covers another, and their images keep their 1000 × 1000 stage units.
TEST_F(UIStoryViewerTest, TheCharactersStandWholeOnTheScreenSideBySide)
{
    OpenFromBattle("long");
    UIStoryViewer* viewer = Viewer();
    RunUntil([&] { return viewer->CurrentIndex() == 3 && viewer->Steps()[3]->IsInit(); });
    const engine::Rect screen = engine::ui::RectTransform::Of(*canvasObject).ScreenRect();
    std::vector<engine::Rect> figures;
    for (const TargetTag tag : {TargetTag::Left, TargetTag::Center, TargetTag::Right})
    {
        SCOPED_TRACE(static_cast<int>(tag));
        engine::ui::Image* body = Stage(tag)->GetComponent<UICommonMoveImage>()->GetTargetObject().first;
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->RectTransform().Size(), (engine::Vector2{1000, 1000}));
        const engine::Rect r = body->RectTransform().ScreenRect();
        EXPECT_GE(r.x, screen.x);
        EXPECT_LE(r.x + r.width, screen.x + screen.width);
        EXPECT_GE(r.y, screen.y - 0.5f);
        EXPECT_LE(r.y + r.height, screen.y + screen.height * 0.9f) << "the figure reaches the top buttons";
        EXPECT_GE(r.height, screen.height * 0.6f) << "the figure is drawn too small";
        EXPECT_NEAR(r.width / r.height, 5.0f / 9.0f, 0.01f);
        figures.push_back(r);
    }
    for (size_t i = 0; i + 1 < figures.size(); ++i)
        EXPECT_LE(figures[i].x + figures[i].width, figures[i + 1].x) << "figure " << i << " covers the next";
}

TEST_F(UIStoryViewerTest, ASkipRunsNothingLater)
{
    OpenFromBattle("long");
    UIStoryViewer* viewer = Viewer();
    RunUntil([&] { return viewer->CurrentIndex() == 2; });
    viewer->OnclickSkip();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_YesNo), 1u);
    const auto popup = recorder->Messages().back().data.As<Msg_Popup>();
    ASSERT_TRUE(popup && popup->CallBack);
    popup->CallBack(true, 0);
    RunUntil([&] { return recorder->Count(ID::Event_Story_ScenarioEnd) > 0; }, 10);
    EXPECT_EQ(recorder->Count(ID::Event_Story_ScenarioEnd), 1u);
    // The viewer closes in the next frame: its later steps never started.
    ASSERT_EQ(Viewer(), viewer);
    ASSERT_EQ(viewer->Steps().size(), 10u);
    for (size_t i = 3; i < 10; ++i)
        EXPECT_FALSE(viewer->Steps()[i]->IsInit()) << i;
    RunFrames(5);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(recorder->Count(ID::Call_Audio_PlayBGM), 0u);
    EXPECT_EQ(recorder->Count(ID::Call_Audio_PlayFX), 0u);
}

TEST_F(UIStoryViewerTest, TheSingleSkipStopsGameTimeWhileItAsks)
{
    OpenFromBattle("long");
    UIStoryViewer* viewer = Viewer();
    viewer->OnClickSingleSkip();
    EXPECT_TRUE(TimeManager::IsPause());
    EXPECT_FALSE(viewer->SingleSkipButton->IsInteractable());
    RunFrames(1);
    const auto popup = recorder->Messages().back().data.As<Msg_Popup>();
    ASSERT_TRUE(popup);
    popup->CallBack(false, 1);
    EXPECT_FALSE(TimeManager::IsPause());
    EXPECT_TRUE(viewer->SingleSkipButton->IsInteractable());
    EXPECT_FALSE(viewer->IsEnded());
}

TEST_F(UIStoryViewerTest, TheBacklogListsEveryLineAndPausesTheViewer)
{
    OpenFromBattle("long");
    UIStoryViewer* viewer = Viewer();
    RunUntil([&] { return viewer->CurrentIndex() == 3 && viewer->Steps()[3]->IsInit(); });
    RunFrames(2);
    viewer->OnClickScript();
    RunFrames(4);
    const std::string typed = TalkText()->GetText();
    RunFrames(30);
    EXPECT_EQ(TalkText()->GetText(), typed); // typing stands still while the backlog is open
    auto* list = windows->CurrentWindow()->GetComponentInChildren<UIStoryScript_List>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->DataCount(), 3);
    std::vector<std::string> talks;
    for (const auto& item : list->Pool())
        if (item && item->Index() >= 0)
            talks.push_back(item->Data().As<UIStoryStript_List_Item::ScriptInfo>()->Talk);
    EXPECT_EQ(talks, (std::vector<std::string>{"Two of us speak", "Hello there", "The end"}));
    recorder->SendMessage(ID::Call_UI_Pop);
    RunFrames(30);
    EXPECT_NE(TalkText()->GetText(), typed);
}

// A missing scenario closes the viewer after its error line, and the end message still
// comes, so that a battle or the tutorial goes on; it carries no episode, so the story screen
// does not claim the reward of a scenario that never played.
TEST_F(UIStoryViewerTest, AMissingScenarioStillPostsTheEndWithoutItsEpisode)
{
    OpenFromStory(14);
    EXPECT_EQ(log.Count("Story File Not Exist : [ nowhere ]"), 1u);
    ASSERT_EQ(recorder->Count(ID::Event_Story_ScenarioEnd), 1u);
    EXPECT_TRUE(recorder->Messages().back().data.IsEmpty()) << "the end of a scenario that never played";
    OpenFromBattle("");
    EXPECT_EQ(log.Count("Tutorial File Not Exist : [  ]"), 1u);
    EXPECT_EQ(recorder->Count(ID::Event_Story_ScenarioEnd), 2u);
    RunFrames(3);
    EXPECT_EQ(Viewer(), nullptr);
}

} // namespace
