/*
 * Runs a looping strip of pictures on three reused slots. SetUserData and each notices reply fill
 * _listBannerInfo; SetLayout derives the dots and tap targets from it, and _curIndex picks the
 * current page. Next and Prev slide two slots, move the third to the far side and rotate Banners
 * so that index 1 is the centre again. Update calls Next on a timer, while OnClickDown and
 * OnClickUp turn a press and release into a swipe or a tap.
 */
#include "lobby/UILobby_Banner.h"

#include <cmath>
#include <memory>

#include "core/LogManager.h"
#include "core/Msg_Navigation.h"
#include "core/Type_Navigation.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UILobby_BannerImage.h"
#include "lobby/UILobby_BannerNavi.h"
#include "model/Data_User.h"
#include "net/Packet_Notices.h"

namespace
{

constexpr int32_t NavigationEvent = static_cast<int32_t>(Type_Navigation::Event);

// A number counts as known when EnumToString has a non-empty name for it.
bool IsKnownNavigation(int32_t value)
{
    return !EnumToString(static_cast<Type_Navigation>(value)).empty();
}

// A slot's place in the strip is its anchored x.
float SlotX(UILobby_BannerImage& slot)
{
    return engine::ui::RectTransform::Of(slot.GameObject()).AnchoredPosition().x;
}

// Stops a running slide first; its next step would otherwise overwrite the new x.
void JumpTo(UILobby_BannerImage& slot, float x)
{
    engine::tween::KillTarget(slot.GameObject());
    engine::ui::RectTransform::Of(slot.GameObject()).SetAnchoredPosition({x, 0});
}

// Starts from wherever the slot is now, so a move during a slide carries on from there. SetTarget
// ties the tween to the slot's object, which lets KillTarget find it on the next move.
void SlideTo(UILobby_BannerImage& slot, float x, float duration)
{
    engine::tween::KillTarget(slot.GameObject());
    engine::ui::RectTransform* rect = &engine::ui::RectTransform::Of(slot.GameObject());
    engine::tween::To([rect] { return rect->AnchoredPosition().x; },
                      [rect](float value) { rect->SetAnchoredPosition({value, rect->AnchoredPosition().y}); }, x,
                      duration)
        .SetEase(engine::tween::Ease::OutQuad)
        .SetTarget(slot.GameObject());
}

} // namespace

// The strip ------------------------------------------------------------------------------------

void UILobby_Banner::AwakeImpl()
{
    UIBase::AwakeImpl();
    TakeSlotPositions();
}

// Called from AwakeImpl and again from SetLayout, so positions can still be taken later if a slot
// was not set at first. Next and Prev use them as the fixed left, centre and right places.
void UILobby_Banner::TakeSlotPositions()
{
    // Taken once, while the slots still stand where the template put them.
    if (_positionsTaken || !Banners[0] || !Banners[1] || !Banners[2])
        return;
    for (size_t i = 0; i < Banners.size(); ++i)
        _listItemPos[i] = SlotX(*Banners[i]);
    _positionsTaken = true;
}

void UILobby_Banner::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UILobby_Banner::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    for (const auto& sprite : Sprites_Banner)
        _listBannerInfo.push_back({sprite, std::string(), NavigationEvent});
    SetLayout();
}

void UILobby_Banner::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = std::dynamic_pointer_cast<Network::Packet_Notices>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return;
    _listBannerInfo.clear();
    // Picture 0 advertises the newbie attendance: it shows while days of it are left.
    bool newbieRuns = false;
    if (_userData && _userData->AttendanceInfo())
    {
        const auto& attendance = *_userData->AttendanceInfo();
        // With 7 rewards, day 6 still shows the picture and day 7 does not; missing attendance
        // info hides it too.
        newbieRuns = attendance.newbie_attendance_info &&
                     attendance.newbie_attendance_day <
                         static_cast<int32_t>(attendance.newbie_attendance_info->rewards.size());
    }
    for (size_t i = 0; i < Sprites_Banner.size(); ++i)
        if (i != 0 || newbieRuns)
            _listBannerInfo.push_back({Sprites_Banner[i], std::string(), NavigationEvent});
    for (const auto& notice : packet->ResponseData()->notices)
        if (!notice.image_url.empty())
            _listBannerInfo.push_back({std::string(), notice.image_url, notice.game_link});
    // The new list may be shorter than the old index, so the strip starts again at its first page.
    _curIndex = 0;
    SetLayout();
}

void UILobby_Banner::SetDot(int32_t index, bool isOn)
{
    if (index >= 0 && static_cast<size_t>(index) < _listNavi.size() && _listNavi[static_cast<size_t>(index)])
        _listNavi[static_cast<size_t>(index)]->SetOnOff(isOn);
}

void UILobby_Banner::SetLayout()
{
    TakeSlotPositions();
    _listNavi.clear();
    _listBanner.clear();
    if (LayOutNavi)
    {
        std::vector<engine::GameObject*> dots;
        // The children are collected before any is destroyed, so the index walk does not run over
        // a list that may change.
        for (size_t i = 0; i < LayOutNavi->ChildCount(); ++i)
            dots.push_back(LayOutNavi->GetChild(i));
        for (engine::GameObject* dot : dots)
            dot->Destroy();
    }
    for (const auto& info : _listBannerInfo)
    {
        if (LayOutNavi)
            if (engine::GameObject* dot = engine::Templates::Instantiate(Navi, LayOutNavi.Get()))
            {
                dot->Transform().SetLocalScale({1, 1, 1});
                if (auto* navi = dot->GetComponent<UILobby_BannerNavi>())
                {
                    navi->SetOnOff(false);
                    _listNavi.emplace_back(navi);
                }
            }
        _listBanner.push_back({info.NavigationID});
    }
    if (_listBannerInfo.empty())
        return;
    // The neighbours are loaded along with the centre so that a slide has its picture ready. At
    // page 0 the left slot asks InfoAt for -1, and on the last page the right one asks for the
    // list's size.
    SetDot(_curIndex, true);
    if (Banners[1])
        Banners[1]->SetImage(InfoAt(_curIndex));
    if (Banners[0])
        Banners[0]->SetImage(InfoAt(_curIndex - 1));
    if (Banners[2])
        Banners[2]->SetImage(InfoAt(_curIndex + 1));
}

void UILobby_Banner::Next()
{
    if (_listBannerInfo.empty())
        return;
    SetDot(_curIndex, false);
    // With 3 banners, page 2 goes to (2 + 1) % 3 = 0; with one banner the index stays 0.
    _curIndex = (_curIndex + 1) % static_cast<int32_t>(_listBannerInfo.size());
    SetDot(_curIndex, true);
    // Reset here and in Prev, so a swipe also restarts the full wait of _moveTime.
    _deltaTime = 0.0f;
    // The left slot is off screen, so it can jump to the right end while the other two slide one
    // place left.
    if (Banners[0])
        JumpTo(*Banners[0], _listItemPos[2]);
    if (Banners[1])
        SlideTo(*Banners[1], _listItemPos[0], _bannerMoveTime);
    if (Banners[2])
        SlideTo(*Banners[2], _listItemPos[1], _bannerMoveTime);
    // Matches the array to the new places: the old centre is now left, the old right is centre,
    // and the slot that jumped is right and alone needs a new picture.
    Banners = {Banners[1], Banners[2], Banners[0]};
    if (Banners[2])
        Banners[2]->SetImage(InfoAt(_curIndex + 1));
}

void UILobby_Banner::Prev()
{
    if (_listBannerInfo.empty())
        return;
    SetDot(_curIndex, false);
    // Going back from page 0 of 3 lands on page 2; a bare % would not do, because -1 % 3 is -1 in
    // C++.
    _curIndex = _curIndex - 1 < 0 ? static_cast<int32_t>(_listBannerInfo.size()) - 1 : _curIndex - 1;
    SetDot(_curIndex, true);
    _deltaTime = 0.0f;
    if (_listBanner.empty())
        return;
    if (Banners[2])
        JumpTo(*Banners[2], _listItemPos[0]);
    if (Banners[0])
        SlideTo(*Banners[0], _listItemPos[1], _bannerMoveTime);
    if (Banners[1])
        SlideTo(*Banners[1], _listItemPos[2], _bannerMoveTime);
    // Mirror of Next: the old right slot now stands at the left end and takes the picture before
    // the current one.
    Banners = {Banners[2], Banners[0], Banners[1]};
    if (Banners[0])
        Banners[0]->SetImage(InfoAt(_curIndex - 1));
}

void UILobby_Banner::Update()
{
    UIBase::Update();
    if (_listBannerInfo.empty())
        return;
    _deltaTime += engine::Time::DeltaTime();
    if (_deltaTime >= _moveTime)
        Next();
}

void UILobby_Banner::OnClickDown(engine::Vector2 screenPosition)
{
    _clickedPos = screenPosition;
}

void UILobby_Banner::OnClickUp(engine::Vector2 screenPosition)
{
    if (_listNavi.empty() && _listBanner.empty())
        return;
    // A press at 300 released at 240 gives -60 and moves on, released at 360 it goes back, and at
    // 297 it is a tap. A distance between TapDistance and SwipeDistance does nothing.
    const float dx = screenPosition.x - _clickedPos.x;
    if (dx >= SwipeDistance)
        Prev();
    else if (dx <= -SwipeDistance)
        Next();
    else if (std::fabs(dx) <= TapDistance)
        Tap();
}

void UILobby_Banner::Tap()
{
    if (_curIndex < 0 || static_cast<size_t>(_curIndex) >= _listBanner.size())
        return;
    const int32_t target = _listBanner[static_cast<size_t>(_curIndex)].NaviID;
    // The target comes from the server's notices: only a screen this client knows is opened.
    if (!IsKnownNavigation(target))
    {
        LogManager::LogError("UILobby_Banner: unknown navigation target " + std::to_string(target));
        return;
    }
    SendMessage(MessageID::Call_Navigation_Goto,
                std::make_shared<Msg_Navigation>(static_cast<Type_Navigation>(target), 0));
}
