/*
 * Puts the lobby heroine on stage and hands her root object to the customisation screen. Waking
 * restores the root's saved scale, position and rotation and hides the picture and the balloon.
 * The lobby window's shown message or a new selection then starts ChangeCharacter, which sets the
 * speech and the picture and leaves the fade-in to ShowCharacter, a second routine. When the
 * customisation window has shown, the root is sent out by message, so that screen edits this very
 * object.
 */
#include "lobby/UILobbyCharacter.h"

#include <memory>
#include <string>

#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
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

} // namespace

void UILobbyCharacter::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // An inactive picture also tells OnMessage that the heroine has not been brought on yet.
    if (CharacterImage)
        CharacterImage->GameObject().SetActive(false);
    if (SpeechBalloon)
        SpeechBalloon->GameObject().SetActive(false);
    if (!CharacterRoot)
        return;
    engine::Transform& root = CharacterRoot->Transform();
    // The scene's own scale is the fallback for an empty or unreadable entry; x stands for all
    // three axes.
    float size = root.LocalScale().x;
    if (const std::string text = SaveManager::GetString(SaveManager::Key::MainCharacterSize); !text.empty())
    {
        if (const auto value = LobbyCharacterPlacement::ParseNumber(text))
            size = *value;
        else
            Unreadable(SaveManager::Key::MainCharacterSize, text);
    }
    // Position is applied straight away and only if it parses; otherwise the root stays where the
    // scene put it.
    if (const std::string text = SaveManager::GetString(SaveManager::Key::MainCharacterPos); !text.empty())
    {
        if (const auto position = LobbyCharacterPlacement::ParsePosition(text))
            root.SetLocalPosition(*position);
        else
            Unreadable(SaveManager::Key::MainCharacterPos, text);
    }
    // The fallback here is 0 degrees and is applied in any case, unlike the position.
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
        // The active test keeps a later showing of the lobby window from bringing the heroine on
        // again while her picture is up.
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
    // Only the world position is copied, so the speech follows a dragged heroine without taking on
    // her scale or rotation.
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
    // An ID without a table row ends the routine before anything changes, leaving the former
    // heroine on view.
    const auto row = Table_Manager::Instance().GetData<Table_Character>(id);
    if (!row)
        co_return;
    // Comes before the picture test, so the speech is set even when there is no CharacterImage.
    if (SpeechBalloon)
    {
        SpeechBalloon->GameObject().SetActive(true);
        SpeechBalloon->SetSpeech(force, row->id, GameUtil::GetValkyrie_SpeechTextKey(row->image_key), 0, true);
    }
    if (!CharacterImage)
        co_return;
    CharacterImage->GameObject().SetActive(true);
    CharacterImage->SetIllustraion(row->image_key, skin, false, true, false);
    CharacterImage->StandOnStage();
    // The new picture starts transparent, and ShowCharacter raises it to full alpha.
    CharacterImage->SetAlpha(0.0f);
    // An earlier fade-in stops; this routine ends here.
    StopRoutine(_showRoutine);
    // The handle is kept so that the next change can stop this fade-in; it has to be stopped
    // before being overwritten here, or it could no longer be reached.
    _showRoutine = StartRoutine(ShowCharacter());
}

engine::Routine UILobbyCharacter::ShowCharacter()
{
    // Leaves the picture at alpha 0 for a frame before the 0.1 fade begins. The image is tested
    // again afterwards, as it may have gone during the wait.
    co_await engine::NextFrame();
    if (CharacterImage)
        CharacterImage->SetAlphaByTween(1.0f, 0.1f, engine::tween::Ease::Linear, {});
}
