/*
 * Drives the clip button and the clip player of the heroine detail together, from the tap to the
 * release of the input. The fixture writes small placeholder clip files into a temporary data
 * folder, opens the detail and shows a heroine by message. The tests then tap the button, advance
 * frames and count the lock and unlock messages on the recorder, which is cleared after the
 * heroine is shown so that only the tap's messages count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "model/Data_Character_Valkyrie.h"
#include "tables/Table_Character.h"
#include "team/CollectionFixture.h"
#include "team/UICollection_CharacterInfo_Button_PlayCelAni.h"
#include "team/UICollection_CharacterInfo_CelAnimationController.h"
#include "team/UICollection_CharacterInfo.h"

namespace
{

namespace fs = std::filesystem;
using Button = UICollection_CharacterInfo_Button_PlayCelAni;
using Player = UICollection_CharacterInfo_CelAnimationController;

/// The detail with clip files in the data folder's content folder for heroines 2 (UR), 4
/// (SSR) and 1 (grade 3, who never offers one).
class CollectionCelTest : public collection_testing::CollectionTest
{
protected:
    // The process id in the folder name keeps test processes that run at the same time from
    // deleting each other's clips.
    CollectionCelTest() : dir(fs::temp_directory_path() / ("gc_collection_cel_" + std::to_string(::getpid())))
    {
        fs::create_directories(dir / "content");
        for (const char* clip : {"cel_ally_brielle_1", "cel_ally_delphine_2", "cel_ally_aster_1"})
            std::ofstream(dir / "content" / (std::string(clip) + ".mp4")) << "a clip";
        engine::Application::SetPersistentDataPath(dir);
    }
    ~CollectionCelTest() override
    {
        // The speed is static state that some tests change, so it is put back for the next test in
        // the process.
        TimeManager::SetNormal();
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        fs::remove_all(dir, error);
    }
    void SetUp() override
    {
        // Opened here and not in the constructor, because the fatal assertions below need a
        // function that can return; a failure in SetUp also skips the test body.
        detail = Open("UICollection_CharacterInfo");
        button = detail->GetComponentInChildren<Button>(true);
        cel = detail->GetComponentInChildren<Player>(true);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(cel, nullptr);
    }
    void Show(int32_t id)
    {
        auto model = this->ModelOf(id);
        Send(MessageID::Call_CollectionCharacterInfo_SetValkyrieData, engine::Payload(model));
    }
    std::shared_ptr<Data_Character_Valkyrie> ModelOf(int32_t id)
    {
        // Heroines missing from the player's data, such as 7 and 8, get a fresh model built from
        // their table row.
        if (auto owned = collection_testing::CollectionTest::player->GetValkyrie(id))
            return owned;
        return std::make_shared<Data_Character_Valkyrie>(Table_Manager::Instance().GetData<Table_Character>(id));
    }
    bool Offered() const { return button->Window->ActiveSelf(); }
    void Tap()
    {
        button->OnClick();
        RunFrames(2);
    }
    bool BackShown() const { return cel->Back->GameObject().ActiveSelf(); }

    fs::path dir;
    engine::GameObject* detail = nullptr;
    Button* button = nullptr;
    Player* cel = nullptr;
};

TEST_F(CollectionCelTest, OnlyOwnedHeroinesOfGradeFourOrMoreWithTheirFileOfferTheClip)
{
    struct Case
    {
        int32_t id;
        bool offered, dimmed;
    };
    // Offered and dimmed are separate looks: a heroine below grade four shows neither, while a
    // high grade without a usable clip shows the dimmed one.
    const Case cases[] = {
        {2, true, false},  // UR, owned, file present
        {1, false, false}, // grade 3: never, though her file is there
        {4, true, false},  // SSR, owned
        {8, false, true},  // SSR without a file, not owned
        {7, false, true},  // UR without a file
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Show(c.id);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(button->Dim->ActiveSelf(), c.dimmed);
        recorder->Clear();
        Tap();
        EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Lock), c.offered ? 1u : 0u);
        // A started clip must end before the next case, or its lock and state would spill over;
        // without a clip this returns at once.
        RunUntil(600, [this] { return cel->CurrentState() == Player::State::None; });
        RunFrames(30);
    }
}

TEST_F(CollectionCelTest, ClipNamesAcceptOnlyLettersDigitsAndUnderscores)
{
    EXPECT_EQ(Button::ClipName("brielle", "1"), "cel_ally_brielle_1");
    EXPECT_EQ(Button::ClipName("Dar_ia9", "x_2"), "cel_ally_Dar_ia9_x_2");
    // The name becomes a file name in the content folder, so separators, dots, blanks, line
    // breaks, non-ASCII letters and empty parts all have to be refused.
    for (const auto& [key, id] : std::vector<std::pair<std::string, std::string>>{
             {"", "1"}, {"brielle", ""}, {"../brielle", "1"}, {"brielle", "1/../../x"}, {"a b", "1"},
             {"brielle", "1\n"}, {"br\\ielle", "1"}, {"brielle", "1.mp4"}, {"héroïne", "1"}})
        EXPECT_FALSE(Button::ClipName(key, id)) << key << " " << id;
}

TEST_F(CollectionCelTest, InputIsLockedFromTheRequestAndReleasedOnceAtTheEnd)
{
    TimeManager::SetBaseSpeed(1.4f);
    Show(2);
    recorder->Clear();
    Tap();
    EXPECT_EQ(cel->CurrentState(), Player::State::Ready);
    EXPECT_TRUE(BackShown());
    EXPECT_FLOAT_EQ(cel->Player()->PlaybackSpeed(), 1.4f);
    ASSERT_TRUE(RunUntil(20, [this] { return cel->CurrentState() == Player::State::Play; }));
    // A second request while playing is ignored.
    recorder->SendMessageImmediate(MessageID::Call_CollectionCharacterInfo_PlayCelAnimation,
                                   std::string("cel_ally_delphine_2"));
    // The lock count of one below also proves that the second request did not lock the input
    // again.
    ASSERT_TRUE(RunUntil(600, [this] { return cel->CurrentState() == Player::State::None; }));
    RunFrames(2);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Lock), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 1u);
    EXPECT_FALSE(BackShown());
}

TEST_F(CollectionCelTest, AtTimeScaleZeroTheClipStillPlaysAtNormalSpeed)
{
    // A clip played at speed zero would never reach its end, and the input would stay locked.
    TimeManager::SetBaseSpeed(0.0f);
    ASSERT_EQ(TimeManager::CurrentTimeScale(), 0.0f);
    Show(2);
    recorder->Clear();
    Tap();
    EXPECT_FLOAT_EQ(cel->Player()->PlaybackSpeed(), 1.0f);
    ASSERT_TRUE(RunUntil(20, [this] { return cel->CurrentState() == Player::State::Play; }));
    ASSERT_TRUE(RunUntil(600, [this] { return cel->CurrentState() == Player::State::None; }));
    RunFrames(2);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 1u);
}

TEST_F(CollectionCelTest, AFailedOrSilentClipReleasesTheInputAfterItsWait)
{
    Show(2);
    // The file went away after the button looked: an error, released 2 real seconds later.
    fs::remove(dir / "content" / "cel_ally_brielle_1.mp4");
    recorder->Clear();
    Tap();
    // With the two frames of Tap this makes 112, about 1.87 seconds at 60 frames a second; the 20
    // frames below pass the two-second mark.
    RunFrames(110);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 0u);
    RunFrames(20);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(cel->CurrentState(), Player::State::None);

    // A decoder that never answers: released at the start time-out.
    Show(4);
    cel->StartTimeout = 1.0f;
    recorder->Clear();
    Tap();
    // Disabled only after the tap, so the request is already under way when the player falls
    // silent.
    cel->Player()->SetEnabled(false);
    RunFrames(55);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 0u);
    RunFrames(10);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 1u);
    EXPECT_FALSE(BackShown());
    cel->Player()->SetEnabled(true);
}

} // namespace
