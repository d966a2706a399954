// The bingo panel mid-game and fully open, and the reward popup's two pages, drawn with the
// SDL2 backend over the pack's pictures and compared with the stored PNGs under
// src/events/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "events/BingoFixture.h"
#include "net/Packet_Bingo.h"
#include "resources/testing/BuiltBundles.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using bingo_testing::Board;

class BingoScreens : public bingo_testing::BingoTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        BingoTestOf::SetUp();
        pictures = std::make_unique<boot_testing::BuiltPictures>(
            fs::temp_directory_path() / ("gc_model_test_" + std::to_string(::getpid())));
    }

    void Shoot(const char* name)
    {
        ExpectStoredPicture(name, std::string("src/events/testdata/") + name + ".png");
    }

    std::unique_ptr<boot_testing::BuiltPictures> pictures;
};

TEST_F(BingoScreens, TheBoard)
{
    Make(screen);
    // Row 0 complete (its rewards taken, a bomb at 2), a bomb at 12 with its four neighbours,
    // and a few boxes opened elsewhere with their rewards waiting.
    Board midGame{{{0, 1}, {1, 2}, {2, 0}, {3, 3}, {4, 4}, {12, 0}, {11, 1}, {13, 2}, {7, 3}, {17, 4}, {20, 1}},
                  {0, 1, 3, 4}};
    midGame.completed = 2;
    Reply<Network::Packet_Bingo>(midGame, "", 6);
    RunFrames(120, 0.05);
    Shoot("bingo_board");

    Reply<Network::Packet_Bingo>(Board::AllOpen({{6, 0}, {18, 0}}), "", 6);
    RunFrames(120, 0.05);
    Shoot("bingo_all_open");
}

TEST_F(BingoScreens, ThePopupsPages)
{
    Make(screen);
    Board board;
    board.completed = 3;
    Reply<Network::Packet_Bingo>(board, "", 6);
    engine::GameObject* root = engine::Templates::Instantiate("UI/UIEventPanel_event_Bingo_popup_ZR", screen);
    RunFrames(1, 0.05);
    (void)root;
    Send(MessageID::Event_Bingo_OnClick_BasicReward, {}, 6);
    RunFrames(20, 0.05);
    Shoot("bingo_popup_boxes");
    Send(MessageID::Event_Bingo_OnClick_AllReward, {}, 6);
    RunFrames(20, 0.05);
    Shoot("bingo_popup_all");
}

} // namespace
