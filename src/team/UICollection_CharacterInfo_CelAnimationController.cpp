/*
 * Runs a clip through a small state machine: a message starts Play, which locks input, shows the
 * backdrop and prepares the video, and Update then polls the player until EndClip closes it. The
 * state goes from None to Ready, to Play once the video is seen running, and back to None. Errors
 * only raise a flag and restart the timer; Update does the closing. The video player object is
 * made on first use and kept for later clips.
 */
#include "team/UICollection_CharacterInfo_CelAnimationController.h"

#include "team/UICollection_CharacterInfoParts.h"
#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "core/LogManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/AssetBundleManager.h"
#include "tables/Table_Character.h"

using collection_info::ClipPath;

using engine::video::VideoPlayer;

void UICollection_CharacterInfo_CelAnimationController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (Back)
        Back->GameObject().SetActive(false);
    if (CelAnimationImage)
        CelAnimationImage->GameObject().SetActive(false);
}

void UICollection_CharacterInfo_CelAnimationController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_PlayCelAnimation);
}

void UICollection_CharacterInfo_CelAnimationController::OnMessage(MessageID msgID, MessageListener* sender,
                                                                  const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A request that comes while a clip is running is dropped, not queued; this also keeps Play
    // from taking the input lock twice.
    if (msgID != MessageID::Call_CollectionCharacterInfo_PlayCelAnimation || _state != State::None)
        return;
    if (const auto* name = data.As<std::string>())
        Play(*name);
}

void UICollection_CharacterInfo_CelAnimationController::Play(const std::string& name)
{
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    if (Back)
    {
        Back->SetAlpha(1.0f);
        Back->GameObject().SetActive(true);
    }
    if (CelAnimationImage)
        CelAnimationImage->GameObject().SetActive(false);
    _currentAniName = name;
    if (!_currentVideoPlayer)
    {
        engine::GameObject* object = engine::GameObject::Create(name, &GameObject());
        object->SetActive(false);
        auto* player = object->AddComponent<VideoPlayer>();
        player->SetLooping(false);
        player->AddPrepareCompleted([](VideoPlayer& p) { p.Play(); });
        // The callback is held by the player and may outlive this controller, so it goes through a
        // Ref that is tested first.
        engine::Ref<UICollection_CharacterInfo_CelAnimationController> self(this);
        player->AddErrorReceived(
            [self](VideoPlayer&, const std::string& message)
            {
                if (self)
                    self->ErrorEventHandler(message);
            });
        _currentVideoPlayer = player;
    }
    VideoPlayer* player = _currentVideoPlayer.Get();
    // No player means no clip and no later EndClip, so the lock and the backdrop are undone here.
    if (player == nullptr)
    {
        _state = State::None;
        if (Back)
            Back->GameObject().SetActive(false);
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        return;
    }
    // State, timer and flag are set before Prepare, so that an error raised by it is not wiped by
    // the reset.
    _state = State::Ready;
    _waited = 0.0f;
    _failed = false;
    // A paused game (time scale 0) would never start the clip and keep the input locked.
    const float scale = TimeManager::CurrentTimeScale();
    player->SetPlaybackSpeed(scale > 0.0f ? scale : 1.0f);
    player->SetUrl(ClipPath(name).string());
    player->GameObject().SetActive(true);
    player->Prepare();
}

void UICollection_CharacterInfo_CelAnimationController::ErrorEventHandler(const std::string& message)
{
    LogManager::LogError("PlayStreamingClip ErrorEventHandler:" + message);
    _failed = true;
    // The wait counts from the error: one that comes 1.5 s after the start closes the clip at
    // about 3.5 s.
    _waited = 0.0f;
}

void UICollection_CharacterInfo_CelAnimationController::Update()
{
    MessageListener::Update();
    if (_state == State::None)
        return;
    VideoPlayer* player = _currentVideoPlayer.Get();
    // Unscaled time keeps both waits running while the game is paused.
    _waited += engine::Time::UnscaledDeltaTime();
    if (_failed)
    {
        if (_waited >= ErrorWaitSeconds)
            EndClip();
        return;
    }
    if (_state == State::Ready)
    {
        if (player != nullptr && player->IsPlaying())
        {
            SendMessage(MessageID::Event_Battle_CelAnimation_Begin, _currentAniName);
            SendMessageImmediate(MessageID::Event_BattleSound_SkillCelAniBegin);
            if (CelAnimationImage)
            {
                // The texture is handed over only once playback is seen, so the image stays hidden
                // behind the backdrop phase until then.
                CelAnimationImage->SetTexture(player->Texture());
                CelAnimationImage->GameObject().SetActive(true);
            }
            _state = State::Play;
        }
        else if (_waited >= StartTimeout)
        {
            LogManager::LogError(fmt::format("PlayStreamingClip: {} neither started nor failed in {:g} s",
                                             _currentAniName, StartTimeout));
            EndClip();
        }
        return;
    }
    // Looping is off, so a player that has stopped is taken as the clip's end; a player that no
    // longer exists ends it too.
    if (player == nullptr || !player->IsPlaying())
        EndClip();
}

// Releases the lock taken in Play, so it must run once per started clip; Update keeps to this by
// returning early in state None.
void UICollection_CharacterInfo_CelAnimationController::EndClip()
{
    if (CelAnimationImage)
        CelAnimationImage->GameObject().SetActive(false);
    if (VideoPlayer* player = _currentVideoPlayer.Get())
        player->GameObject().SetActive(false);
    _state = State::None;
    _failed = false;
    if (Back)
        Back->GameObject().SetActive(false);
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
}
