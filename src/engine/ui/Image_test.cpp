/*
 * Checks what Image sends to the render backend and how it learns a sprite's size. The draw tests
 * set up an image, run one frame and compare the recorded calls: rectangles, clips, colours and
 * the grayscale flag. The size tests write small PNG headers into a temporary resource folder or
 * the image store, as no pixels are needed to find a width and height. The folder is set as the
 * resource root before sizes are looked up and reset before it is deleted.
 */
#include "engine/ui/Image.h"

#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/ImageStore.h"
#include "engine/Resources.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

class ImageTest : public testing::UiTest
{
protected:
    Image* Make(Rect r)
    {
        return Box("Image", nullptr, r)->AddComponent<Image>();
    }
};

struct FillCase
{
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    Rect shown;
};

class ImageFill : public ImageTest, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(ImageFill, SolidFillDrawsThePart)
{
    const FillCase& c = GetParam();
    Image* image = Make({0, 0, 200, 20});
    image->SetType(ImageType::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    RunFrames(1);
    // Without a sprite the filled part is one plain rectangle, so no clip calls are recorded
    // around it.
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].rect, c.shown);
}

// A quarter of 200 is 50 wide; from the right edge it starts at 200 - 50 = 150. The amount 7 is
// clamped to 1 and so fills the whole rectangle.
INSTANTIATE_TEST_SUITE_P(Fills, ImageFill,
                         ::testing::Values(
                             //       name         method                 origin amount shown
                             FillCase{"left", FillMethod::Horizontal, 0, 0.25f, {0, 0, 50, 20}},
                             FillCase{"right", FillMethod::Horizontal, 1, 0.25f, {150, 0, 50, 20}},
                             FillCase{"bottom", FillMethod::Vertical, 0, 0.5f, {0, 0, 200, 10}},
                             FillCase{"overfull", FillMethod::Horizontal, 0, 7.0f, {0, 0, 200, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, FilledSpriteIsClippedNotSquashed)
{
    Image* image = Make({0, 0, 200, 20});
    image->SetSprite("UI/gauge");
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.5f);
    image->SetGrayscale(true);
    RunFrames(1);
    // The calls are push, draw and pop. The clip is half the width while the sprite is drawn at
    // the full 200, which keeps its proportions.
    ASSERT_EQ(recorder->calls.size(), 3u);
    EXPECT_EQ(recorder->calls[0].kind, "push");
    EXPECT_EQ(recorder->calls[0].rect, (Rect{0, 0, 100, 20}));
    EXPECT_EQ(recorder->calls[1].rect, (Rect{0, 0, 200, 20}));
    EXPECT_TRUE(recorder->calls[1].grayscale);
    EXPECT_EQ(image->DebugText(), "sprite=UI/gauge color=#ffffffff fill=0.5 gray");
}

struct GrayCase
{
    const char* name;
    const char* sprite;
    bool grayscale;
    const char* kind;   // the draw call
    Color drawn;
    bool drawnGray;     // the backend's grayscale flag
};

class ImageGray : public ImageTest, public ::testing::WithParamInterface<GrayCase>
{
};

// A sprite goes gray in the backend with its tint unchanged; a solid box takes the
// luminance of its colour (0.299 r + 0.587 g + 0.114 b).
TEST_P(ImageGray, ReachesTheBackend)
{
    const GrayCase& c = GetParam();
    Image* image = Make({0, 0, 20, 20});
    image->SetSprite(c.sprite);
    image->SetColor({1, 0.5f, 0, 0.8f});
    image->SetGrayscale(c.grayscale);
    RunFrames(1);
    ASSERT_EQ(recorder->calls.size(), 1u);
    const auto& call = recorder->calls[0];
    EXPECT_EQ(call.kind, c.kind);
    EXPECT_FLOAT_EQ(call.color.r, c.drawn.r);
    EXPECT_FLOAT_EQ(call.color.g, c.drawn.g);
    EXPECT_FLOAT_EQ(call.color.b, c.drawn.b);
    EXPECT_FLOAT_EQ(call.color.a, c.drawn.a);
    EXPECT_EQ(call.grayscale, c.drawnGray);
}

// The gray solid is 0.299 * 1 + 0.587 * 0.5 + 0.114 * 0 = 0.5925 in all three channels, with the
// alpha kept. Its backend flag stays false because the image works out the gray itself before
// filling the rectangle.
INSTANTIATE_TEST_SUITE_P(
    Grays, ImageGray,
    ::testing::Values(
        //       name          sprite        gray   kind     drawn                               backend gray
        GrayCase{"sprite", "UI/icon", true, "image", {1, 0.5f, 0, 0.8f}, true},
        GrayCase{"colourSprite", "UI/icon", false, "image", {1, 0.5f, 0, 0.8f}, false},
        GrayCase{"solid", "", true, "rect", {0.5925f, 0.5925f, 0.5925f, 0.8f}, false},
        GrayCase{"colourSolid", "", false, "rect", {1, 0.5f, 0, 0.8f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, NativeSizeFromThePngHeader)
{
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("gc_ui_image_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Sprites");
    {
        std::ofstream out(dir / "Sprites" / "icon.png", std::ios::binary);
        // Width and height are the big-endian numbers after "IHDR": 0x012C is 300 and 0x40 is 64.
        // The lookup reads the first 24 bytes, which end with the height.
        const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0, 0, 0x01, 0x2C, 0, 0, 0, 0x40, 8, 6, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
    }
    Resources::SetRoot(dir);
    Image* image = Make({0, 0, 10, 10});
    image->SetSprite("Sprites/icon");
    EXPECT_TRUE(image->SetNativeSize());
    EXPECT_EQ(image->RectTransform().Size(), (Vector2{300, 64}));
    // Neither the folder nor the store has this name, so the call fails and the rectangle keeps
    // the 300 by 64 of the sprite before.
    image->SetSprite("Sprites/missing");
    EXPECT_FALSE(image->SetNativeSize());
    EXPECT_EQ(image->RectTransform().Size(), (Vector2{300, 64}));
    // A picture the resource folder lacks but the image store holds (a bundle's) has the size
    // of the stored data, so that it frames and sizes as a built-in one does.
    ImageStore::Put("Sprites/stored", std::make_shared<const std::vector<uint8_t>>(
                                          std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                                               'I', 'H', 'D', 'R', 0, 0, 0, 48, 0, 0, 0, 20, 8, 6}));
    image->SetSprite("Sprites/stored");
    EXPECT_TRUE(image->SetNativeSize());
    EXPECT_EQ(image->RectTransform().Size(), (Vector2{48, 20}));
    Resources::SetRoot({});
    std::filesystem::remove_all(dir);
}

// A frame's corners keep their drawn size, its edges stretch along themselves and its middle
// both ways; each part is the whole sprite scaled and clipped to the part.
TEST_F(ImageTest, SlicedFrameKeepsItsCornersAndStretchesItsEdges)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("gc_ui_image_sliced_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Sprites");
    {
        // A 32 x 32 picture: only its header is read.
        std::ofstream out(dir / "Sprites" / "frame.png", std::ios::binary);
        const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0, 0, 0, 32, 0, 0, 0, 32, 8, 6, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
    }
    Resources::SetRoot(dir);
    Image* image = Make({0, 0, 100, 40});
    image->SetSprite("Sprites/frame");
    image->SetType(ImageType::Sliced);
    // 8 sprite pixels are drawn as 4, so a corner shows the 32 pixel sprite at half scale, 16 by
    // 16. The middle stretches 32 - 2 * 8 = 16 sprite pixels over 100 - 8 = 92, a scale of 5.75:
    // the sprite is drawn 184 wide from 4 - 8 * 5.75 = -42. Vertically the scale is 32 / 16 = 2,
    // giving 64 from -12.
    image->SetSliceBorder(8, 4);
    RunFrames(1);
    ASSERT_EQ(recorder->calls.size(), 27u) << "nine parts, each clipped";
    struct Part
    {
        const char* name;
        size_t index;
        Rect clip, drawn;
    };
    // Parts are drawn row by row, three to a row, so index 4 is the middle. A part takes three
    // calls (push, draw, pop), hence the factor 3 below.
    for (const Part& part : {Part{"top left", 0, {0, 0, 4, 4}, {0, 0, 16, 16}},
                             Part{"top edge", 1, {4, 0, 92, 4}, {-42, 0, 184, 16}},
                             Part{"middle", 4, {4, 4, 92, 32}, {-42, -12, 184, 64}},
                             Part{"bottom right", 8, {96, 36, 4, 4}, {84, 24, 16, 16}}})
    {
        SCOPED_TRACE(part.name);
        EXPECT_EQ(recorder->calls[part.index * 3].kind, "push");
        EXPECT_EQ(recorder->calls[part.index * 3].rect, part.clip);
        EXPECT_EQ(recorder->calls[part.index * 3 + 1].rect, part.drawn);
    }
    // A sprite whose size is unknown is drawn stretched, as a simple image.
    recorder->calls.clear();
    // With no size the border cannot be scaled, so the slice settings are ignored and a single
    // unclipped draw covers the rectangle.
    image->SetSprite("Sprites/missing");
    RunFrames(1);
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].rect, (Rect{0, 0, 100, 40}));
    Resources::SetRoot({});
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace engine::ui
