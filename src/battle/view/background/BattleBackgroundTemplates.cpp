#include "battle/view/background/BattleBackgroundTemplates.h"

#include <string>

#include "battle/view/background/BattleShadow.h"
#include "battle/view/background/BattleStageBackgroundEffect_Shine.h"
#include "battle/view/background/BattleStageBackgroundLayer.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"

namespace
{

struct PieceTemplate
{
    const char* name;
    float width;        // world units; the row's spacing
    float height;
    float y;            // the picture's centre above the ground line
    engine::Color tint;
    int sparkles;
};

// The field's sky and grass: its two far and two near pictures stand side by side on one map,
// so each row keeps one tint and no colour step shows where two of them meet.
constexpr engine::Color FieldSky = {0.35f, 0.55f, 0.75f};
constexpr engine::Color FieldGrass = {0.35f, 0.60f, 0.30f};

// The pieces the background list names: a far and a near row for every kind of map.
constexpr PieceTemplate Pieces[] = {
    {"bg_field_back_01", 20.0f, 7.2f, 1.0f, FieldSky, 3},
    {"bg_field_back_02", 20.0f, 7.2f, 1.0f, FieldSky, 2},
    {"bg_field_front_01", 14.0f, 2.5f, -2.4f, FieldGrass, 0},
    {"bg_field_front_02", 14.0f, 2.5f, -2.4f, FieldGrass, 1},
    {"bg_astron_back_01", 20.0f, 7.2f, 1.0f, {0.25f, 0.20f, 0.45f}, 4},
    {"bg_astron_front_01", 14.0f, 2.5f, -2.4f, {0.45f, 0.40f, 0.55f}, 0},
    {"bg_guild_back_01", 20.0f, 7.2f, 1.0f, {0.55f, 0.45f, 0.35f}, 2},
    {"bg_guild_front_01", 14.0f, 2.5f, -2.4f, {0.50f, 0.40f, 0.30f}, 0},
    {"bg_story_back_01", 20.0f, 7.2f, 1.0f, {0.60f, 0.45f, 0.55f}, 3},
    {"bg_story_front_01", 14.0f, 2.5f, -2.4f, {0.45f, 0.50f, 0.40f}, 0},
    {"bg_cave_back_01", 20.0f, 7.2f, 1.0f, {0.25f, 0.22f, 0.20f}, 2},
    {"bg_cave_front_01", 14.0f, 2.5f, -2.4f, {0.35f, 0.30f, 0.25f}, 1},
    {"bg_ice_back_01", 20.0f, 7.2f, 1.0f, {0.60f, 0.75f, 0.85f}, 4},
    {"bg_ice_front_01", 14.0f, 2.5f, -2.4f, {0.75f, 0.85f, 0.90f}, 0},
};

// The placeholder art, in grays that the pieces tint.
constexpr const char* FarArt = "Sprites/Battle/bg_far";
constexpr const char* NearArt = "Sprites/Battle/bg_near";
constexpr const char* SparkleArt = "Sprites/Battle/sparkle";
constexpr const char* ShadowArt = "Sprites/Battle/shadow";

void BuildPiece(engine::GameObject& root, const PieceTemplate& piece)
{
    root.AddComponent<BattleStageBackgroundLayer>()->Width = piece.width;
    engine::GameObject* picture = engine::GameObject::Create(piece.name, &root);
    picture->Transform().SetLocalPosition({0.0f, piece.y, 0.0f});
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(piece.height > 5.0f ? FarArt : NearArt);
    sprite->SetSize({piece.width, piece.height});
    sprite->SetColor(piece.tint);
    for (int i = 0; i < piece.sparkles; ++i)
    {
        engine::GameObject* sparkle = engine::GameObject::Create("Shine_" + std::to_string(i), &root);
        const float across = piece.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(piece.sparkles);
        sparkle->Transform().SetLocalPosition({across - piece.width * 0.5f, piece.y + piece.height * 0.3f, 0.0f});
        auto* glint = sparkle->AddComponent<engine::SpriteRenderer>();
        glint->SetSprite(SparkleArt);
        glint->SetSize({0.3f, 0.3f});
        sparkle->AddComponent<BattleStageBackgroundEffect_Shine>();
    }
}

} // namespace

void BattleBackgroundTemplates::Register()
{
    for (const PieceTemplate& piece : Pieces)
        engine::Templates::Register(std::string("Backgrounds/") + piece.name,
                                    [&piece](engine::GameObject& root) { BuildPiece(root, piece); });
    engine::Templates::Register(Shadow, [](engine::GameObject& root) {
        auto* shadow = root.AddComponent<BattleShadow>();
        engine::GameObject* image = engine::GameObject::Create("ShadowImage", &root);
        auto* sprite = image->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(ShadowArt);
        sprite->SetSize({1.2f, 0.3f});
        sprite->SetColor({1.0f, 1.0f, 1.0f, 0.6f});
        shadow->ShadowImage = sprite;
    });
}
