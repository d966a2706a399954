// A player's hand drawn from the card template with the SDL2 backend under the dummy video
// driver: rank 1 to 3 faces, an awakening face, a face-down card, a locked card and a card
// whose art is missing. Card art from a bundle is drawn as the backend's labelled
// placeholder; the frames and backs are built-in sprites the test writes.
//
// The stored picture is src/battle/cards/screenshot/testdata/card_hand.png. When it is
// missing the test writes it and says so; delete it to accept a deliberate change of the look.

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/cards/CardTemplates.h"
#include "battle/cards/CardTestSupport.h"
#include "resources/testing/BundleFolder.h"
#include "engine/Resources.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/testing/ScreenshotFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "model/Data_Skill.h"
#include "tables/Table_Skill_info.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

namespace fs = std::filesystem;

// A card-sized sprite: a coloured rim around a clear middle, or filled throughout.
void WriteSprite(const fs::path& file, uint8_t r, uint8_t g, uint8_t b, bool filled)
{
    ASSERT_TRUE(engine::testing::WriteTestPicture(file, 90, 120, [&](int x, int y) {
        const bool rim = x < 5 || y < 5 || x >= 90 - 5 || y >= 120 - 5;
        const bool stripe = filled && ((x + y) / 8) % 2 == 0;
        const auto part = [&](uint8_t rimValue, uint8_t middle) {
            return rim ? rimValue : stripe ? uint8_t(rimValue / 2) : middle;
        };
        return engine::testing::Rgba{part(r, 30), part(g, 30), part(b, 50), rim || filled ? uint8_t(255) : uint8_t(0)};
    }));
}

class CardHandScreen : public engine::testing::ScreenshotFixture<cards_testing::CardTest>
{
protected:
    void SetUp() override
    {
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value,"
                                     "skill_card_image\n"
                                     "101,1#1#1,1#1#1,1#1#1,1000,card_blob_101\n"
                                     "109,1#1#1,1#1#1,101#101#101,0,card_blob_109\n"
                                     "201,2#2#2,2#2#2,2#2#2,1000,card_blob_missing\n"
                                     "209,2#2#2,2#2#2,102#102#102,0,\n"
                                     "301,1#1#1,4#4#4,6#6#6,1000,card_blob_301\n302,3#3#3,1#1#1,1#1#1,1000,\n");
        tables.Load();
        AssetBundleManager::Instance().Init({});
        bundles.Write("blob", {{"card_blob_101.png", boot_testing::PngHeader(78, 104)},
                               {"card_blob_109.png", boot_testing::PngHeader(78, 104)},
                               {"card_blob_301.png", boot_testing::PngHeader(78, 104)}});
        const fs::path sprites = engine::Resources::Root() / "Sprites";
        WriteSprite(sprites / "ingame_card_frame_1.png", 150, 150, 150, false);
        WriteSprite(sprites / "ingame_card_frame_2.png", 70, 120, 220, false);
        WriteSprite(sprites / "ingame_card_frame_3.png", 235, 180, 40, false);
        WriteSprite(sprites / "ingame_card_frame_awaken.png", 220, 60, 200, false);
        for (const char* name : {"1", "2", "3", "awaken"})
            WriteSprite(sprites / (std::string("ingame_card_back_") + name + ".png"), 90, 60, 40, true);
        RegisterCardTemplates();

        OpenScreen(640, 360);
        engine::ui::InstallUi(*engine);
    }

    boot_testing::BundleFolder bundles{"card_hand_screen"};
};

TEST_F(CardHandScreen, AHandOfRanksAnAwakeningCardABackALockAndMissingArt)
{
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::ui::Canvas>();
    screen->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
    screen->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(24, 28, 44));

    BattleCharacter* a = Unit(3);
    BattleCharacter* b = Unit(4);
    BattleCharacter* d = Unit(6);
    UIBattleCardController* hand = Hand({a, b, d});
    hand->SkillCardObject = SkillCardTemplate;
    hand->BlockRoot = ui_template::Placed("BlockRoot", screen, {0.5f, 0.5f}, {0, 0}, {720, 160});

    Put(hand, 0, a, 1)->SetEnable(true);
    Put(hand, 1, b, 2)->SetEnable(true); // its art is missing
    Put(hand, 2, a, 3)->SetEnable(true);
    Put(hand, 3, a, 1, Type_Skill::Awaken)->SetEnable(true);
    Put(hand, 4, d, 2)->SetEnable(true);
    UISkillCard* locked = Put(hand, 5, d, 1);
    locked->SetEnable(true);
    locked->SetLockSkillAttribution({1}); // skill 301 heals: its attribution at rank 1 is 1
    Put(hand, 6, d, 1, Type_Skill::Active, 1)->SetEnable(false); // no art named; the overlay shown
    auto back = std::make_shared<Data_Card>(a, a->Data()->GetSkillDataByType(Type_Skill::Active).at(0));
    hand->CreateCard(7, back, 0.0f, true, true, false);
    RunFrames(2);

    ExpectStoredPicture("card_hand", "src/battle/cards/screenshot/testdata/card_hand.png");
}

} // namespace
