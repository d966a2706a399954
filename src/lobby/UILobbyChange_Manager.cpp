/*
 * Runs the lobby customisation screen around two things: the save, which holds the chosen heroine,
 * skin, wallpaper and placement, and the heroine's root object, which arrives by message.
 * Selections are written to the save first and the panel is then redrawn from it. Presets tween
 * the root, while LateUpdate drags it after OnPress, limits its scale and stores the placement
 * when the pointer is released. Until the root has arrived, presets and dragging do nothing.
 * Destruction posts the hide message and sends the saved heroine and skin to the server.
 */
#include "lobby/UILobbyChange_Manager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/Msg_LobbyCharacterSelection.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyCharacterPlacement.h"
#include "lobby/LobbyTouchGesture.h"
#include "lobby/UILobbyChangeTap.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_ProfileHero.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Character.h"

namespace
{

constexpr int32_t LobbyChangeTutorial = 3;

/// Fades the hint to `alpha` over `duration`; the hint hides when it ends at 0.
engine::tween::Tween FadeHint(engine::ui::Image& image, float alpha, float duration)
{
    // The callbacks test this reference each time they run; if it is empty they read white and
    // write nothing.
    engine::Ref<engine::ui::Image> hint = &image;
    auto tween = engine::tween::ToAlpha([hint] { return hint ? hint->GetColor() : engine::Color::White(); },
                                        [hint](engine::Color c) {
                                            if (hint)
                                                hint->SetColor(c);
                                        },
                                        alpha, duration);
    tween.SetTarget(image);
    // Only a fade to 0 switches the object off at its end; a fade to 1 must leave it active.
    if (alpha <= 0.0f)
        tween.OnComplete([hint] {
            if (hint)
                hint->GameObject().SetActive(false);
        });
    return tween;
}

} // namespace

void UILobbyChange_Manager::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Starts inactive and fully transparent, so that the first ShowZoomHint has an alpha of 0 to
    // fade in from.
    if (ZoomInOutAnimation)
    {
        ZoomInOutAnimation->GameObject().SetActive(false);
        engine::Color c = ZoomInOutAnimation->GetColor();
        c.a = 0.0f;
        ZoomInOutAnimation->SetColor(c);
    }
}

void UILobbyChange_Manager::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_Click_SelectionValkyrie);
    AddListener(MessageID::Event_LobbyChange_ChangeCharacterSize);
    AddListener(MessageID::Event_LobbyChange_MainCharacterTransform);
    AddListener(MessageID::Event_LobbyChange_Click_BackGround);
}

void UILobbyChange_Manager::Start()
{
    SendMessage(MessageID::Event_LobbyChange_Show);
    GameUtil_Rules::CheckAndGoTutorial(LobbyChangeTutorial);
}

void UILobbyChange_Manager::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    // DrawPanel needs the user data the base call has just taken, as it looks the heroine up
    // there. The tab message then gives the tab buttons their first selection.
    DrawPanel();
    SendMessage(MessageID::Event_LobbyChange_ChagedTap, UILobbyChangeTap::Tap::TavrinList);
}

void UILobbyChange_Manager::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_LobbyChange_Click_SelectionValkyrie:
        if (const auto choice = data.As<Msg_LobbyCharacterSelection>())
        {
            // Both values are saved before DrawPanel, which takes no argument and reads the
            // heroine's ID back from the save.
            SaveManager::SetInt(SaveManager::Key::Lobby_Character, choice->ID);
            SaveManager::SetInt(SaveManager::Key::Lobby_Character_Skin, choice->Skin);
            DrawPanel();
        }
        break;
    case MessageID::Event_LobbyChange_Click_BackGround:
        if (const auto row = data.As<Table_Background_img_info>())
        {
            // Only an owned wallpaper is stored; the wallpaper is rebuilt either way.
            if (_userData && std::ranges::find(_userData->WallpaperIDs(), row->index) != _userData->WallpaperIDs().end())
                SaveManager::SetInt(SaveManager::Key::Lobby_Image, row->index);
            SendMessage(MessageID::Event_LobbyChange_ChangeBackground);
        }
        break;
    case MessageID::Event_LobbyChange_ChangeCharacterSize:
        if (const Type_LobbyChangeSize* type = data.As<Type_LobbyChangeSize>())
            ChangeSize(*type);
        break;
    case MessageID::Event_LobbyChange_MainCharacterTransform:
        // Both the reference in the payload and the object it points to are tested. The gesture
        // component gets the same root, so drags, gestures and presets all act on one object.
        if (const auto root = data.As<engine::Ref<engine::GameObject>>(); root && *root)
        {
            _character = *root;
            if (Gesture)
                Gesture->Target = _character;
            ShowZoomHint();
        }
        break;
    default:
        break;
    }
}

void UILobbyChange_Manager::DrawPanel()
{
    // Falls back to heroine 1 so that the panel has someone to show; OnDestroyImpl reads the same
    // key with 0, to recognise that nothing was stored.
    const int32_t id = SaveManager::GetInt(SaveManager::Key::Lobby_Character, 1);
    const auto heroine = _userData ? _userData->GetValkyrie(id) : nullptr;
    if (!heroine)
        return;
    if (ValkyrieName)
        ValkyrieName->SetText(heroine->Name());
    const int32_t grade = static_cast<int32_t>(heroine->Grade());
    // Grades count from 1 and sprites from 0: with five sprites, grade 3 takes index 2, while
    // grades 0 and 6 leave the image as it was.
    if (ValkyrieGrade && grade >= 1 && static_cast<size_t>(grade) <= GradeMarkSprites.size())
    {
        ValkyrieGrade->SetSprite(GradeMarkSprites[static_cast<size_t>(grade - 1)]);
        ValkyrieGrade->GameObject().SetActive(true);
    }
    // The credit is shown as the table holds it, not as a text key.
    if (ValkyrieCVName && heroine->TableData())
        ValkyrieCVName->SetText(heroine->TableData()->cv);
}

void UILobbyChange_Manager::ChangeSize(Type_LobbyChangeSize type)
{
    if (!_character)
        return;
    engine::Transform& root = _character->Transform();
    // Stops tweens still running on the root, so that a second preset pressed within Duration does
    // not compete with the first.
    engine::tween::KillTarget(root);
    // 0 means no preset scale. Free takes the default branch, so the scale and its saved value
    // stay, yet the position and rotation below are still reset.
    float size = 0.0f;
    switch (type)
    {
    case Type_LobbyChangeSize::Small: size = Small; break;
    case Type_LobbyChangeSize::Mediume: size = Mediume; break;
    case Type_LobbyChangeSize::Large: size = Large; break;
    default: break;
    }
    if (size > 0.0f)
    {
        engine::tween::Scale(root, size, Duration);
        // Saves the scale the tween is heading for; reading the root here would give the scale it
        // starts from.
        SaveManager::SetString(SaveManager::Key::MainCharacterSize, LobbyCharacterPlacement::FormatNumber(size));
    }
    engine::tween::LocalMove(root, engine::Vector3{}, Duration);
    engine::Ref<engine::GameObject> character = _character;
    // Rotation is tweened as a plain number of degrees through a getter and a setter. Nothing in
    // that links it to the root, so SetTarget is what lets KillTarget above find it on the next
    // preset.
    engine::tween::To([character] { return character ? character->Transform().LocalRotation() : 0.0f; },
                      [character](float degrees) {
                          if (character)
                              character->Transform().SetLocalRotation(degrees);
                      },
                      0.0f, Duration)
        .SetTarget(root);
    SaveManager::SetString(SaveManager::Key::MainCharacterRot, "0");
    SaveManager::SetString(SaveManager::Key::MainCharacterPos, LobbyCharacterPlacement::FormatPosition({}));
}

void UILobbyChange_Manager::KillHintTweens()
{
    _zoomInOutAnimationShowTween.Kill();
    _zoomInOutAnimationHideTween.Kill();
}

void UILobbyChange_Manager::ShowZoomHint()
{
    // A repeated call restarts the timeline; without this, an earlier delayed fade-out could hide
    // the hint too soon.
    KillHintTweens();
    if (!ZoomInOutAnimation)
        return;
    ZoomInOutAnimation->GameObject().SetActive(true);
    // Both delays count from now: the hint fades in from 0.3 to 0.5 and out from 2.5 to 2.7, after
    // which FadeHint deactivates it.
    _zoomInOutAnimationShowTween = FadeHint(*ZoomInOutAnimation, 1.0f, Duration);
    _zoomInOutAnimationShowTween.SetDelay(ZoomInOutShowDelay);
    _zoomInOutAnimationHideTween = FadeHint(*ZoomInOutAnimation, 0.0f, ZoomInOutHideDuration);
    _zoomInOutAnimationHideTween.SetDelay(ZoomInOutHideDelay);
}

void UILobbyChange_Manager::HideZoomHint()
{
    KillHintTweens();
    // After the kill no fade-out is pending, so a hint that is still active needs a new one,
    // started without delay. An inactive hint is left alone.
    if (ZoomInOutAnimation && ZoomInOutAnimation->GameObject().ActiveSelf())
        _zoomInOutAnimationHideTween = FadeHint(*ZoomInOutAnimation, 0.0f, ZoomInOutHideDuration);
}

engine::Vector3 UILobbyChange_Manager::PointerWorld() const
{
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the raw pointer coordinates serve as world coordinates.
    return camera != nullptr ? camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f})
                             : engine::Vector3{pointer.x, pointer.y, 0.0f};
}

void UILobbyChange_Manager::OnPress()
{
    // Sets the point from which the first LateUpdate of the drag measures; a leftover value from
    // an earlier drag would make the heroine jump.
    _prePos = PointerWorld();
    _moveMode = true;
    HideZoomHint();
}

void UILobbyChange_Manager::StorePlacement()
{
    // Needs a valid _character, which LateUpdate checks before calling. The x scale is enough,
    // because the scales set in this class are equal on all axes.
    const engine::Transform& root = _character->Transform();
    SaveManager::SetString(SaveManager::Key::MainCharacterPos, LobbyCharacterPlacement::FormatPosition(root.LocalPosition()));
    SaveManager::SetString(SaveManager::Key::MainCharacterSize, LobbyCharacterPlacement::FormatNumber(root.LocalScale().x));
    SaveManager::SetString(SaveManager::Key::MainCharacterRot, LobbyCharacterPlacement::FormatNumber(root.LocalRotation()));
}

void UILobbyChange_Manager::LateUpdate()
{
    const bool held = engine::Input::PointerHeld();
    // True for the single frame in which the pointer goes from held to not held. The flag is
    // updated before the _character test, so it stays current while there is no heroine.
    const bool released = _pointerWasHeld && !held;
    _pointerWasHeld = held;
    if (!_character)
        return;
    engine::Transform& root = _character->Transform();
    // The store on release comes before this frame's clamp.
    if (released)
    {
        _moveMode = false;
        StorePlacement();
    }
    // Keeps the scale between Min and Max whatever set it: 2.5 is brought back to 2.0.
    const float scale = root.LocalScale().x;
    if (scale < Min)
        root.SetLocalScale({Min, Min, Min});
    else if (scale > Max)
        root.SetLocalScale({Max, Max, Max});
    if (_moveMode)
    {
        _movePos = PointerWorld();
        // The difference is old minus new, so subtracting it follows the finger: from (1, 1) to
        // (3, 2), d is (-2, -1) and the root moves by (+2, +1). Its z is kept.
        const engine::Vector3 d = _prePos - _movePos;
        _charPos = root.Position();
        root.SetPosition({_charPos.x - d.x, _charPos.y - d.y, _charPos.z});
        // The next frame measures from here; otherwise the same travel would be added again.
        _prePos = _movePos;
    }
}

void UILobbyChange_Manager::OnDestroyImpl()
{
    // Posted ahead of the early return, so that UILobbyCharacter turns multi-touch off even when
    // no heroine is stored.
    MessageManager::SendMessage(MessageID::Event_LobbyChange_Hide);
    // Without a stored heroine (a fresh install, or a login without a profile heroine) the
    // request would name heroine 0, which no heroine is: the server keeps its own instead.
    const int32_t heroine = SaveManager::GetInt(SaveManager::Key::Lobby_Character, 0);
    if (heroine == 0)
        return;
    auto packet = std::make_shared<Network::Packet_ProfileHero>();
    const int32_t skin = SaveManager::GetInt(SaveManager::Key::Lobby_Character_Skin, 0);
    packet->RequestData()->profile_hero_id = heroine;
    packet->RequestData()->profile_hero_skin_id = skin;
    // Records the worn skin's ID as text in the Event_NewSkin list; the default look is recorded
    // too, as "0".
    SaveManager::AddStringListItem(SaveManager::Key::Event_NewSkin, std::to_string(skin));
    // The cast makes the payload carry a Packet_Base pointer rather than the concrete packet type.
    MessageManager::SendMessage(MessageID::Request_Net_Packet,
                                engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}
