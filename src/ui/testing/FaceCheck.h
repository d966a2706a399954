#pragma once
// Checks that screens' own parts wear the screen kit's faces: the button frame in the part's
// tone, or the panel's gold-trimmed frame.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"

namespace ui_testing
{

/// A part of a screen and the face it should wear: the kit's button or panel frame and, for a
/// button, its tone (a panel's frame keeps its own colours).
struct FaceCase
{
    const char* screen;
    const char* path;
    const char* frame;
    engine::Color tone;
};
inline constexpr const char* ButtonFrame = "Sprites/ui_frame_button";
inline constexpr const char* PanelFrame = "Sprites/ui_frame_panel";

/// How a case's path is looked up below its screen; by default the exact path.
using FindPart = std::function<engine::GameObject*(engine::GameObject* screen, const std::string& path)>;

/// Builds each case's screen under `canvas` and checks that its part wears the case's frame,
/// sliced, in the case's tone.
inline void ExpectFaces(engine::GameObject* canvas, std::span<const FaceCase> cases, const FindPart& find = {})
{
    for (const FaceCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.screen) + " " + c.path);
        engine::GameObject* screen = engine::Templates::Instantiate(c.screen, canvas);
        ASSERT_NE(screen, nullptr);
        const engine::GameObject* part = find ? find(screen, c.path) : screen->Find(c.path);
        ASSERT_NE(part, nullptr);
        const auto* face = part->GetComponent<engine::ui::Image>();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->Sprite(), c.frame);
        EXPECT_EQ(face->Type(), engine::ui::ImageType::Sliced);
        if (std::string(c.frame) == ButtonFrame)
            EXPECT_EQ(face->GetColor(), c.tone);
        engine::GameObject::Destroy(screen);
    }
}

} // namespace ui_testing
