// The step kinds, each on a small stage of its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/Sequence_Base.h"
#include "story/Sequence_Move.h"
#include "story/Sequence_Text.h"
#include "story/StoryFixture.h"

namespace
{

using engine::GameObject;
using ID = MessageID;

// Cells a test leaves out stay empty. SeqId is 1 in each row built here, which is why the expected
// log lines read "Story: row 1 (...)" whatever the kind.
Conversation_Sequence Row(TargetTag target, ProductionTag kind, std::string key = {}, std::string value = {},
                          std::string resource = {}, std::string emotion = {}, std::string script = {})
{
    Conversation_Sequence row;
    row.SeqId = 1;
    row.TargetObjectTag = target;
    row.ProdTag = kind;
    row.ProductionKey = std::move(key);
    row.Value = std::move(value);
    row.ResourceKey = std::move(resource);
    row.Emotion = std::move(emotion);
    row.ScriptKey = std::move(script);
    return row;
}

// Starts a step from a row and feeds it a chosen number of frames, so that a test can look at the
// state just before and just after a time limit.
class SequenceTest : public story_testing::StoryTest
{
protected:
    // A step of the row's kind, started on `target`.
    std::unique_ptr<Sequence_Base> Start(const Conversation_Sequence& row, GameObject* target)
    {
        // The row is set before Seq_Initialize so that the step has its cells when it starts. The
        // true marks a start on the client, so a text step does not turn to the preview line
        // source.
        auto step = Sequence_Base::Create(row.ProdTag);
        step->SetSequenceInfo(row);
        step->Seq_Initialize(target, true);
        return step;
    }
    // Frames of the runner: the step's updates, then the engine's frame.
    void Play(Sequence_Base& step, int frames, double delta = 1.0 / 60.0)
    {
        // Each turn advances the engine first, so the step's update already sees the new time. A
        // step that has ended gets no more updates while the engine runs on, which lets the tests
        // watch effects that outlive their step.
        for (int i = 0; i < frames; ++i)
        {
            RunFrames(1, delta);
            if (!step.Seq_IsEnd())
            {
                step.Seq_Update();
                step.Seq_LateUpdate();
            }
        }
    }
    GameObject* ImageBox(const char* name, engine::Color color = {1, 1, 1, 1})
    {
        GameObject* o = Box(name, nullptr, {0, 0, 100, 100});
        o->AddComponent<engine::ui::Image>()->SetColor(color);
        return o;
    }
    // A dialogue box: the speaker's plate with its "Talker" text, and the line's text.
    GameObject* DialogueBox()
    {
        GameObject* box = ImageBox("TextBox");
        GameObject* plate = ImageBox("Plate");
        plate->SetParent(box);
        GameObject* talker = Box("Talker", plate, {0, 0, 10, 10});
        talker->AddComponent<engine::ui::Text>();
        GameObject* talk = Box("Talk", box, {0, 0, 10, 10});
        // The text step types into the box's last text that is not "Talker", so this one receives
        // the line. The member points into the newest box only; a test that builds several boxes
        // must check each before building the next.
        line = talk->AddComponent<engine::ui::Text>();
        return box;
    }
    engine::ui::Text* line = nullptr;
};

TEST_F(SequenceTest, MovesConvertTheScreenSizeIntoWorldUnits)
{
    // The test screen is 1280 by 720 pixels.
    GameObject* target = Box("Target", nullptr, {0, 0, 10, 10});
    const float y = target->Transform().Position().y;
    // The cell reads as 2 seconds, 30 across and 0 up or down, so x should end at
    // WorldTarget(1280, 30) and y should not change.
    auto step = Start(Row(TargetTag::Left, ProductionTag::Move, {}, "2#30#0"), target);
    EXPECT_TRUE(step->Seq_IsEnd()); // the move runs on without its step
    // Sixty frames are one second, half of the move. The bounds are wide on purpose: they show
    // that the target is under way without fixing the shape of the motion.
    Play(*step, 60);
    EXPECT_GT(target->Transform().Position().x, 100.0f);
    EXPECT_LT(target->Transform().Position().x, 1400.0f);
    // This makes 121 frames, one more than the 2 seconds need, so that rounding in the summed
    // frame times cannot leave the move just short of its end.
    Play(*step, 61);
    EXPECT_NEAR(target->Transform().Position().x, 1432.48f, 0.01f);
    EXPECT_FLOAT_EQ(target->Transform().Position().y, y);

    struct Case
    {
        float pixels;
        float value;
        float expected;
    };
    // The result does not grow in proportion to the screen: 1432.48 / 30 is about 47.7 units per
    // step of the value at 1280 pixels, and 1080.74 / 20 about 54.0 at 1920, although that screen
    // is 1.5 times as wide. A value of 0 stays 0 and the sign gives the direction.
    for (const Case& c : {Case{1280, 30, 1432.48f}, Case{1920, -20, -1080.74f}, Case{720, 0, 0}})
        EXPECT_NEAR(Sequence_Move::WorldTarget(c.pixels, c.value), c.expected, 0.01f) << c.pixels;
}

TEST_F(SequenceTest, TypingAddsOneCharacterPerIntervalAndAtMostOneAFrame)
{
    LoadStory({{"ScriptData/Script.csv", "k\t\tko\tName\t\t\t가나다라마바사아자차\tabcdefghij\t\t\n"}});
    TextManager::Instance().ChangeLanguage(TextManager::Language::EN, false);
    struct Case
    {
        double fps;
        int frames;      // frames played
        size_t shown;    // characters shown after them
    };
    // At 60 frames a second one frame (0.0167 s) is shorter than the interval of 0.025 s and two
    // are longer, so a character comes every second frame: 8 frames give 4. Carrying the spare
    // time over would give 5. At 20 frames a second each frame lasts two intervals but still adds
    // only one character. The last two cases reach the end of the ten characters, one of them with
    // frames to spare.
    for (const Case& c : {Case{60, 8, 4}, Case{20, 4, 4}, Case{60, 20, 10}, Case{20, 12, 10}})
    {
        SCOPED_TRACE(c.fps);
        GameObject* box = DialogueBox();
        const Conversation_Sequence row = Row(TargetTag::TextBox, ProductionTag::Text, {}, {}, {}, {}, "k");
        auto step = Start(row, box);
        Play(*step, c.frames, 1.0 / c.fps);
        auto& text = static_cast<Sequence_Text&>(*step);
        // substr counts bytes, which equals characters here because the English line is plain
        // ASCII.
        EXPECT_EQ(line->GetText(), std::string("abcdefghij").substr(0, c.shown));
        EXPECT_EQ(text.Rebuilds(), static_cast<int>(c.shown)); // one rebuild per added character
        // Typing the last character stops the play but does not end the step; that takes a
        // completion.
        EXPECT_EQ(step->IsPlay(), c.shown < 10);
        EXPECT_FALSE(step->Seq_IsEnd());
    }
}

TEST_F(SequenceTest, ATapCompletesTheLineAndTheNextEndsItInRealTime)
{
    LoadStory({{"ScriptData/Script.csv", "k\t\t\tAster\t\t\t\tA long line to type\t\t\n"}});
    TextManager::Instance().ChangeLanguage(TextManager::Language::EN, false);
    // The recorder is set up before the step starts, so that a voice played during the start is
    // counted too.
    BusRecorder* audio = Record({ID::Call_Audio_Voice_LastOne, ID::Call_Audio_Stop_Voice_LastOne});
    GameObject* box = DialogueBox();
    const Conversation_Sequence row = Row(TargetTag::TextBox, ProductionTag::Text, {}, "laugh_1", "a", {}, "k");
    auto step = Start(row, box);
    // Two frames leave the line partly typed, so the next completion has to fill in the rest
    // rather than end the step.
    Play(*step, 2);
    step->Seq_Complete();
    EXPECT_EQ(line->GetText(), "A long line to type");
    EXPECT_FALSE(step->IsPlay());
    EXPECT_FALSE(step->Seq_IsEnd());

    TimeManager::Pause(); // game time stands still; the end runs in real time
    step->Seq_Complete();
    step->Seq_Complete(); // ignored: the end is scheduled already
    // 17 frames are 0.283 s, just under the end delay of 0.3 s.
    Play(*step, 17);
    EXPECT_FALSE(step->Seq_IsEnd());
    // 20 frames in all are 0.333 s. The exact limit, frame 18, is not tested because rounding
    // could put it on either side.
    Play(*step, 3);
    EXPECT_TRUE(step->Seq_IsEnd());
    // Another second passes so that a second end, had the ignored tap scheduled one, would send
    // its voice stop before the counts below are read.
    Play(*step, 60);
    TimeManager::Resume();
    EXPECT_EQ(audio->Count(ID::Call_Audio_Voice_LastOne), 1u);
    EXPECT_EQ(audio->Count(ID::Call_Audio_Stop_Voice_LastOne), 1u);
}

TEST_F(SequenceTest, VoicesComeFromTheFirstSpeakersColumn)
{
    struct Case
    {
        const char* resource;
        const char* value;
        const char* clip; // empty: no voice
    };
    const Case cases[] = {
        {"a,b", "laugh_1", "voice_a_laugh"},
        {"b,a", "laugh_1", "voice_b_laugh"},
        {"b#", "laugh_1", ""},     // the field as written: no row "b#"
        {"z", "laugh_1", ""},      // no row of that name
        {"a", "giggle_1", ""},     // no such column
        {"a", "common_2", ""},     // an empty cell
        {",a", "laugh_1", ""},     // no first speaker
    };
    // The five misses give an empty clip, whether the row, the column, the cell or the speaker is
    // what is lacking. Only the comma separates speakers here: "b,a" finds b, while "b#" is looked
    // up whole.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.resource + std::string(" ") + c.value);
        EXPECT_EQ(Sequence_Text::VoiceClip(c.resource, c.value), c.clip);
    }
}

TEST_F(SequenceTest, ColoursKeepOrReachOpacity)
{
    struct Case
    {
        const char* key;
        int frames;
        engine::Color expected;
    };
    const Case cases[] = {
        {"White", 1, {1, 1, 1, 0.5f}},
        {"Black", 1, {0, 0, 0, 0.5f}},
        {"Half", 1, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"White_Slow", 125, {1, 1, 1, 1}},
        {"Black_Slow", 125, {0, 0, 0, 1}},
        {"Pink", 1, {0.2f, 0.4f, 0.6f, 0.5f}}, // unknown: no change, one warning
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        // A fresh recorder for each case, made before the step starts, keeps the warning of one
        // case out of the count of another.
        engine::testing::LogRecorder warnings;
        GameObject* box = ImageBox("TextBox", {0.2f, 0.4f, 0.6f, 0.5f});
        auto step = Start(Row(TargetTag::TextBox, ProductionTag::Color, c.key), box);
        // Even the slow colours end their step at once. Their change runs on in the engine, and
        // 125 frames, about 2.08 s, are enough for it to reach full opacity.
        EXPECT_TRUE(step->Seq_IsEnd());
        Play(*step, c.frames);
        const engine::Color color = box->GetComponent<engine::ui::Image>()->GetColor();
        EXPECT_NEAR(color.r, c.expected.r, 1e-3f);
        EXPECT_NEAR(color.b, c.expected.b, 1e-3f);
        EXPECT_NEAR(color.a, c.expected.a, 1e-3f);
        EXPECT_EQ(warnings.Count("Story: row 1 (Color)"), std::string(c.key) == "Pink" ? 1u : 0u);
    }
}

TEST_F(SequenceTest, AnEarlyCompletedShakePutsTheTargetBack)
{
    GameObject* target = Box("Target", nullptr, {40, 50, 10, 10});
    const engine::Vector3 start = target->Transform().LocalPosition();
    auto step = Start(Row(TargetTag::Background, ProductionTag::Shake, {}, "1#30#20"), target);
    // Ten frames are a sixth of a second, early enough that the shake still holds the target away
    // from its place.
    Play(*step, 10);
    EXPECT_NE(target->Transform().LocalPosition(), start);
    step->Seq_Complete();
    EXPECT_EQ(target->Transform().LocalPosition(), start);
    // Were the shake still running after the completion, these frames would move the target away
    // again.
    Play(*step, 10);
    EXPECT_EQ(target->Transform().LocalPosition(), start);
}

TEST_F(SequenceTest, AWaitCountsGameTime)
{
    auto step = Start(Row(TargetTag::None, ProductionTag::Delay, {}, "1.5"), nullptr);
    TimeManager::Pause();
    // 180 frames are 3 real seconds, twice the wait, yet none of them counts while the game is
    // paused.
    Play(*step, 180);
    EXPECT_FALSE(step->Seq_IsEnd());
    TimeManager::Resume();
    // 89 frames are 1.483 s and the two below bring it to 1.517 s, so the limit of 1.5 s falls
    // between the checks and rounding at frame 90 does not matter.
    Play(*step, 89);
    EXPECT_FALSE(step->Seq_IsEnd());
    Play(*step, 2);
    EXPECT_TRUE(step->Seq_IsEnd());
}

TEST_F(SequenceTest, APortraitWithEmotionNoneIsReloaded)
{
    struct Case
    {
        const char* emotion;
        bool kept; // the picture shown stays
    };
    for (const Case& c : {Case{"", true}, Case{"none", false}})
    {
        SCOPED_TRACE(c.emotion);
        GameObject* portrait = ImageBox("Portrait_Left");
        // The portrait already shows a picture of the row's character, so an empty emotion has
        // nothing to load. "none" loads again even so.
        portrait->GetComponent<engine::ui::Image>()->SetSprite("illustration_half_npc_mira");
        auto step = Start(Row(TargetTag::Portrait_Left, ProductionTag::Fade, "In_Immedi", {}, "mira", c.emotion), portrait);
        // The fixture has no portrait pictures: a reload leaves none, and the portrait hides.
        EXPECT_EQ(!portrait->GetComponent<engine::ui::Image>()->Sprite().empty(), c.kept);
        EXPECT_EQ(portrait->ActiveSelf(), c.kept);
        EXPECT_EQ(portrait->Name(), "mira");
    }
}

// Cells that do not parse, and names that could leave their folder: one line each, the step
// ends and changes nothing.
TEST_F(SequenceTest, BadCellsAndRefusedNamesEndTheirStep)
{
    struct Case
    {
        Conversation_Sequence row;
        const char* logged;
        bool warning; // a warning of the engine log, else an error of the game log
    };
    // Cells that do not parse and unknown keys warn in the engine log; refused names are errors in
    // the game log. An empty picture name is refused for the background, whereas the text box
    // colours tested above work without one.
    const Case cases[] = {
        {Row(TargetTag::Background, ProductionTag::Move, {}, "x#1#2"), "Story: row 1 (Move)", true},
        {Row(TargetTag::Background, ProductionTag::Shake, {}, "1#a#2"), "Story: row 1 (Shake)", true},
        {Row(TargetTag::ScreenChange, ProductionTag::ScreenOut, {}, "slow#1"), "Story: row 1 (ScreenOut)", true},
        {Row(TargetTag::None, ProductionTag::Delay, {}, "soon"), "Story: row 1 (Delay)", true},
        {Row(TargetTag::Background, ProductionTag::Fade, "Inn"), "Story: row 1 (Fade)", true},
        {Row(TargetTag::Background, ProductionTag::Color, "White", {}, "../title"), "the picture name \"../title\" is refused", false},
        {Row(TargetTag::Background, ProductionTag::Color, "White", {}, ""), "the picture name \"\" is refused", false},
        {Row(TargetTag::Portrait_Left, ProductionTag::Fade, "In", {}, "a\\b"), "the character name \"a\\b\" is refused", false},
        {Row(TargetTag::None, ProductionTag::BGM, {}, {}, "bgm/../x"), "the music name \"bgm/../x\" is refused", false},
        {Row(TargetTag::None, ProductionTag::SoundEffect, {}, {}, ""), "the sound name \"\" is refused", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.logged);
        engine::testing::LogRecorder engineLog;
        ui_testing::GameLogRecorder gameLog;
        GameObject* target = ImageBox("Target", {0.3f, 0.3f, 0.3f, 0.7f});
        const engine::Vector3 start = target->Transform().LocalPosition();
        auto step = Start(c.row, target);
        // A few frames give a move, shake or fade that started in spite of the bad cell time to
        // show in the position or opacity checked below.
        Play(*step, 3);
        EXPECT_TRUE(step->Seq_IsEnd());
        // Exactly one line is expected after three frames, so a step must not report its bad cell
        // again on later updates.
        EXPECT_EQ(c.warning ? engineLog.Count(c.logged) : gameLog.Count(c.logged), 1u);
        EXPECT_EQ(target->Transform().LocalPosition(), start);
        EXPECT_FLOAT_EQ(target->GetComponent<engine::ui::Image>()->GetColor().a, 0.7f);
    }
}

} // namespace
