/*
 * Drives one video clip at a time from request to end. OnMessage hands an accepted name to
 * PlayStreamingClip, which shows the backdrop, sets up a reusable player and starts preparing. The
 * player's callbacks start playback or flag an error; Update polls the player and _failed each
 * frame, and EndClip brings the controller back to idle. _state, _waited and _failed are shared by
 * these steps and must be reset before the player is asked to prepare.
 */
#include "battle/view/cutin/BattleCelAnimationController.h"

#include <fmt/format.h>

#include "resources/AssetBundleManager.h"
#include "core/LogManager.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

using engine::video::VideoPlayer;

bool BattleCelAnimationController::IsSafeClipName(std::string_view name)
{
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "../a"; a single dot
    // passes.
    if (name.empty() || name.find("..") != std::string_view::npos)
        return false;
    for (const char c : name)
    {
        // Plain char may be signed: without the cast a UTF-8 byte such as 0xC3 would be negative,
        // fall below 0x20 and be refused as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

void BattleCelAnimationController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (Back)
        Back->GameObject().SetActive(false);
    if (CelAnimationImage)
        CelAnimationImage->GameObject().SetActive(false);
}

void BattleCelAnimationController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Battle_PlayCelAnimation);
}

void BattleCelAnimationController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Battle_PlayCelAnimation || _state != 0)
        return; // one clip at a time: a request while one prepares or plays is dropped
    if (const auto name = data.As<std::string>())
        PlayStreamingClip(*name);
}

void BattleCelAnimationController::PlayStreamingClip(const std::string& name)
{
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
        // The error callback holds a reference it can test, not a bare this, so a call after the
        // controller is gone does nothing.
        engine::Ref<BattleCelAnimationController> self(this);
        player->AddPrepareCompleted([](VideoPlayer& p) { p.Play(); });
        player->AddErrorReceived([self](VideoPlayer&, const std::string& message) {
            if (self)
                self->ErrorEventHandler(message);
        });
        _currentVideoPlayer = player;
    }
    VideoPlayer* player = _currentVideoPlayer.Get();
    if (player == nullptr)
    {
        _state = 0;
        if (Back)
            Back->GameObject().SetActive(false);
        SendMessage(MessageID::Event_Battle_CelAnimation_End, engine::Payload(name));
        return;
    }

    // Set before the name check and Prepare, because an error from either sets _failed; resetting
    // afterwards would lose it and leave the clip waiting for StartTimeout.
    _state = 1;
    _waited = 0.0f;
    _failed = false;
    if (!IsSafeClipName(name))
    {
        // Refused like a missing file: the name never reaches the file system.
        ErrorEventHandler("Cannot read file " + name);
        return;
    }
    player->SetPlaybackSpeed(TimeManager::CurrentTimeScale());
    player->SetUrl((AssetBundleManager::ContentFolder() / (name + ".mp4")).string());
    player->GameObject().SetActive(true);
    player->Prepare();
}

void BattleCelAnimationController::ErrorEventHandler(const std::string& message)
{
    LogManager::LogError("PlayStreamingClip ErrorEventHandler:" + message);
    _failed = true;
    // Restarts the count, so the error wait runs from the error: one that comes 1.5 s into
    // preparing ends the clip at about 3.5 s.
    _waited = 0.0f;
}

void BattleCelAnimationController::Update()
{
    MessageListener::Update();
    if (_state == 0)
        return;
    VideoPlayer* player = _currentVideoPlayer.Get();
    if (_state == 1)
    {
        _waited += engine::Time::UnscaledDeltaTime();
        if (_failed)
        {
            if (_waited >= ErrorWaitSeconds)
                EndClip();
            return;
        }
        if (player != nullptr && player->IsPlaying())
        {
            // Posted, so it arrives after the immediate sound message below, although it is sent
            // first.
            SendMessage(MessageID::Event_Battle_CelAnimation_Begin, engine::Payload(_currentAniName));
            SendMessageImmediate(MessageID::Event_BattleSound_SkillCelAniBegin);
            if (CelAnimationImage)
            {
                CelAnimationImage->SetTexture(player->Texture());
                CelAnimationImage->GameObject().SetActive(true);
            }
            _state = 2;
            return;
        }
        if (_waited >= StartTimeout)
        {
            LogManager::LogError(fmt::format("PlayStreamingClip: {} neither started nor failed in {:g} s",
                                             _currentAniName, StartTimeout));
            EndClip();
        }
        return;
    }
    if (player == nullptr || !player->IsPlaying())
        EndClip();
}

void BattleCelAnimationController::EndClip()
{
    if (CelAnimationImage)
        CelAnimationImage->GameObject().SetActive(false);
    if (VideoPlayer* player = _currentVideoPlayer.Get())
        player->GameObject().SetActive(false);
    // Idle before the messages go out, so a listener that answers the immediate one with a new
    // request is accepted; that message comes last, so nothing here overwrites the new clip's
    // state.
    _state = 0;
    _failed = false;
    if (Back)
        Back->GameObject().SetActive(false);
    SendMessage(MessageID::Event_Battle_CelAnimation_End, engine::Payload(_currentAniName));
    SendMessageImmediate(MessageID::Event_BattleSound_SkillCelAniEnd);
}
