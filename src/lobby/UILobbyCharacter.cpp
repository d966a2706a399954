#include "lobby/UILobbyCharacter.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "core/game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Ease.h"
#include "lobby/LobbyCharacterPlacement.h"
#include "lobby/UILobby_SpeechBalloon.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonIllustImage.h"

namespace
{

void Unreadable(SaveManager::Key key, const std::string& text)
{
    engine::Log::Warning("UILobbyCharacter: the stored " + std::string(EnumToString(key)) + " '" + text +
                         "' cannot be read; the screen's own value stays");
}

// The scale that fits a drawing of the given size into the stage, whole.
float FitScale(engine::Vector2 stage, float width, float height)
{
    if (width <= 0.0f || height <= 0.0f)
        return 1.0f;
    return std::min(stage.x / width, stage.y / height);
}

// Stands the heroine's drawing on the bottom edge of her stage, centred and as large as the
// stage allows. A full illustration is drawn from its own origin at its feet, in units as
// large as its picture, so left alone it would stand in the middle of the stage and reach
// far above the screen; the still picture is as large as its pixels. The stage's own scale
// (the stored size) then grows her from her feet, so no size puts her feet elsewhere.
void StandOnStage(UICommonIllustImage& image)
{
    auto* stage = engine::ui::RectTransform::Find(image.GameObject());
    if (stage == nullptr)
        return;
    const engine::Vector2 size = stage->Size();
    if (engine::skeleton::SkeletonGraphic* spine = image.Spine(); spine && spine->SkeletonDataAsset())
    {
        const engine::Rect bounds = spine->SkeletonDataAsset()->Bounds();
        const float scale = FitScale(size, bounds.width, bounds.height);
        engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(spine->GameObject());
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        // The skeleton's origin is the pivot's point: the bounds' bottom centre goes to the
        // stage's bottom centre.
        rect.SetAnchoredPosition({-(bounds.x + bounds.width / 2.0f) * scale, -bounds.y * scale});
        spine->Transform().SetLocalScale({scale, scale, 1.0f});
        return;
    }
    if (engine::ui::Image* still = image.ImageIllustration.Get(); still && still->GameObject().ActiveSelf())
    {
        engine::ui::RectTransform& rect = still->RectTransform();
        const engine::Vector2 native = rect.Size();
        const float scale = FitScale(size, native.x, native.y);
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
        rect.SetSizeDelta(native);
        rect.SetAnchoredPosition({0.0f, 0.0f});
        still->Transform().SetLocalScale({scale, scale, 1.0f});
    }
}

} // namespace

void UILobbyCharacter::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (CharacterImage)
        CharacterImage->GameObject().SetActive(false);
    if (SpeechBalloon)
        SpeechBalloon->GameObject().SetActive(false);
    if (!CharacterRoot)
        return;
    engine::Transform& root = CharacterRoot->Transform();
    float size = root.LocalScale().x;
    if (const std::string text = SaveManager::GetString(SaveManager::Key::MainCharacterSize); !text.empty())
    {
        if (const auto value = LobbyCharacterPlacement::ParseNumber(text))
            size = *value;
        else
            Unreadable(SaveManager::Key::MainCharacterSize, text);
    }
    if (const std::string text = SaveManager::GetString(SaveManager::Key::MainCharacterPos); !text.empty())
    {
        if (const auto position = LobbyCharacterPlacement::ParsePosition(text))
            root.SetLocalPosition(*position);
        else
            Unreadable(SaveManager::Key::MainCharacterPos, text);
    }
    float rotation = 0.0f;
    if (const std::string text = SaveManager::GetString(SaveManager::Key::MainCharacterRot); !text.empty())
    {
        if (const auto value = LobbyCharacterPlacement::ParseNumber(text))
            rotation = *value;
        else
            Unreadable(SaveManager::Key::MainCharacterRot, text);
    }
    root.SetLocalScale({size, size, size});
    root.SetLocalRotation(rotation);
}

void UILobbyCharacter::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_UI_Showed);
    AddListener(MessageID::Event_LobbyChange_Show);
    AddListener(MessageID::Event_LobbyChange_Hide);
    AddListener(MessageID::Event_LobbyChange_Click_SelectionValkyrie);
}

void UILobbyCharacter::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UI_Showed: {
        const std::string* name = data.As<std::string>();
        if (name == nullptr)
            break;
        if (*name == LobbyWindow && CharacterImage && !CharacterImage->GameObject().ActiveSelf())
            StartChangeCharacter(SaveManager::GetInt(SaveManager::Key::Lobby_Character, 1),
                                 SaveManager::GetInt(SaveManager::Key::Lobby_Character_Skin, 0));
        else if (*name == LobbyChangeWindow && CharacterRoot)
            SendMessage(MessageID::Event_LobbyChange_MainCharacterTransform,
                        std::make_shared<engine::Ref<engine::GameObject>>(CharacterRoot));
        break;
    }
    case MessageID::Event_LobbyChange_Show:
        _multiTouch = true;
        break;
    case MessageID::Event_LobbyChange_Hide:
        _multiTouch = false;
        break;
    case MessageID::Event_LobbyChange_Click_SelectionValkyrie:
        if (const auto choice = data.As<Msg_LobbyCharacterSelection>())
            StartChangeCharacter(choice->ID, choice->Skin);
        break;
    default:
        break;
    }
}

void UILobbyCharacter::LateUpdate()
{
    if (SpeechRoot && SpeechCharacterPos)
        SpeechRoot->Transform().SetPosition(SpeechCharacterPos->Transform().Position());
}

void UILobbyCharacter::StartChangeCharacter(int32_t id, int32_t skin)
{
    StartRoutine(ChangeCharacter(id, skin, true, false));
}

engine::Routine UILobbyCharacter::ChangeCharacter(int32_t id, int32_t skin, bool force, bool /*async*/)
{
    co_await engine::NextFrame();
    const auto row = Table_Manager::Instance().GetData<Table_Character>(id);
    if (!row)
        co_return;
    if (SpeechBalloon)
    {
        SpeechBalloon->GameObject().SetActive(true);
        SpeechBalloon->SetSpeech(force, row->id, GameUtil::GetValkyrie_SpeechTextKey(row->image_key), 0, true);
    }
    if (!CharacterImage)
        co_return;
    CharacterImage->GameObject().SetActive(true);
    CharacterImage->SetIllustraion(row->image_key, skin, false, true, false);
    StandOnStage(*CharacterImage);
    CharacterImage->SetAlpha(0.0f);
    // An earlier fade-in stops; this routine ends here.
    StopRoutine(_showRoutine);
    _showRoutine = StartRoutine(ShowCharacter());
}

engine::Routine UILobbyCharacter::ShowCharacter()
{
    co_await engine::NextFrame();
    if (CharacterImage)
        CharacterImage->SetAlphaByTween(1.0f, 0.1f, engine::tween::Ease::Linear, {});
}
