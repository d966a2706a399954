// A small sample screen drawn with the SDL2 backend, compared with a stored PNG: a panel
// with an image, a rich-text label in Korean and English, a button and a clipped scroll
// list, laid out at the 1280 by 720 reference and scaled to a 640 by 360 screen.
//
// The stored picture is src/engine/ui/testdata/sample_screen.png. When it is missing the
// test writes it and says so; delete it to accept a deliberate change of the look.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScreenshotFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui
{
namespace
{

namespace fs = std::filesystem;

// A 64 by 64 emblem: a diagonal two-colour pattern with a border, drawn here so the test
// needs no art.
void WriteEmblem(const fs::path& file)
{
    ASSERT_TRUE(engine::testing::WriteTestPicture(file, 64, 64, [](int x, int y) {
        const bool border = x < 4 || y < 4 || x >= 60 || y >= 60;
        const bool band = ((x + y) / 8) % 2 == 0;
        if (border)
            return engine::testing::Rgba{250, 210, 60, 255};
        return band ? engine::testing::Rgba{230, 90, 60, 255} : engine::testing::Rgba{40, 120, 220, 255};
    }));
}

GameObject* Node(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject* o = GameObject::Create(name, parent);
    RectTransform& rt = RectTransform::Of(*o);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return o;
}

Text* Label(GameObject* parent, const char* text, int size, TextAnchor align)
{
    GameObject* o = GameObject::Create("Label", parent);
    RectTransform::Of(*o).StretchToParent();
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
}

class SampleScreen : public engine::testing::ScreenshotFixture<engine::testing::EngineTest>
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("gc_ui_sample_screen_" + std::to_string(::getpid()));
        fs::remove_all(root);
        WriteEmblem(root / "Sprites" / "emblem.png");
        Resources::SetRoot(root);
        ASSERT_NO_FATAL_FAILURE(OpenScreen(640, 360));
        ASSERT_FALSE(sdl->FontPath().empty()) << "no CJK font (fonts-noto-cjk)";
        InstallUi(*engine);
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        Resources::SetRoot({});
        fs::remove_all(root);
    }

    void Build()
    {
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>(); // 1280 by 720 onto 640 by 360

        GameObject* panel = Node("Panel", canvasObject, {0.5f, 0.5f}, {0, 0}, {1100, 600});
        panel->AddComponent<Image>()->SetColor(Color::FromBytes(34, 40, 64));

        GameObject* emblem = Node("Emblem", panel, {0, 1}, {40, -40}, {10, 10});
        auto* image = emblem->AddComponent<Image>();
        image->SetSprite("Sprites/emblem");
        ASSERT_TRUE(image->SetNativeSize());
        emblem->Transform().SetLocalScale({2, 2, 1});

        GameObject* title = Node("Title", panel, {0, 1}, {220, -40}, {820, 130});
        Label(title, "<b>보상 획득!</b> Reward <color=#ffcc00>Gold x100</color>\n<size=40>레벨 업</size> "
                     "<color=#66ddff80>Level up</color> <unknown>",
              44, TextAnchor::UpperLeft);

        GameObject* button = Node("Button", panel, {1, 0}, {-40, 40}, {300, 100});
        button->AddComponent<Image>()->SetColor(Color::FromBytes(60, 160, 90));
        button->AddComponent<Button>();
        Label(button, "확인 OK", 40, TextAnchor::MiddleCenter)->SetColor(Color::FromBytes(250, 250, 250));

        GameObject* view = Node("List", panel, {0, 0}, {40, 40}, {620, 360});
        view->AddComponent<Image>()->SetColor(Color::FromBytes(20, 22, 30));
        view->AddComponent<Mask>();
        auto* scroll = view->AddComponent<ScrollRect>();
        GameObject* content = GameObject::Create("Content", view);
        RectTransform& crt = RectTransform::Of(*content);
        crt.SetAnchors({0, 1}, {1, 1});
        crt.SetPivot({0, 1});
        crt.SetSizeDelta({0, 8 * 90});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->SetPadding({10, 10, 10, 10});
        column->SetSpacing(10);
        scroll->SetContent(&crt);
        scroll->SetHorizontal(false);
        for (int i = 0; i < 8; ++i)
        {
            GameObject* row = Node("Row", content, {0, 1}, {}, {600, 80});
            row->AddComponent<Image>()->SetColor(i % 2 ? Color::FromBytes(70, 70, 110) : Color::FromBytes(90, 60, 60));
            Label(row, ("  " + std::to_string(i + 1) + ". 아이템 Item").c_str(), 32, TextAnchor::MiddleLeft);
        }
        engine->RunFrames(1);
        scroll->SetVerticalNormalizedPosition(0.75f); // a row cut by the mask at both ends
    }

    fs::path root;
};

TEST_F(SampleScreen, MatchesTheStoredPicture)
{
    Build();
    engine->RunFrames(2);
    ExpectStoredPicture("ui_sample_screen", "src/engine/ui/testdata/sample_screen.png");
}

} // namespace
} // namespace engine::ui
