#pragma once
// The lobby's banner strip: built-in pictures and the pictures of the notices, one at a time,
// with page dots, moving on by itself and by swipes; a tap opens the banner's target.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "lobby/UILobby_BannerImage.h"
#include "lobby/UILobby_BannerNavi.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The strip. `Banners` are the left, centre and right slots (the centre one is on screen);
/// the built-in pictures come first, then one banner per notice that carries a picture.
/// Without any banner the strip is inert.
class UILobby_Banner : public UIBase
{
public:
    /// The tap target of a page.
    struct BannerInfo
    {
        int32_t NaviID = 53;
    };

    static constexpr float _moveTime = 5.0f;
    static constexpr float _bannerMoveTime = 0.2f;
    /// Screen pixels a release must move from its press to count as a swipe.
    static constexpr float SwipeDistance = 50.0f;
    /// Screen pixels a release may move from its press and still count as a tap.
    static constexpr float TapDistance = 5.0f;

    std::vector<std::string> Sprites_Banner;
    std::array<engine::Ref<UILobby_BannerImage>, 3> Banners;
    engine::Ref<engine::GameObject> LayOutNavi;
    /// The template name of a page dot (a UILobby_BannerNavi).
    std::string Navi;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    /// The press and release of the strip, in screen pixels.
    void OnClickDown(engine::Vector2 screenPosition);
    void OnClickUp(engine::Vector2 screenPosition);

    int32_t CurIndex() const { return _curIndex; }
    const std::vector<UILobby_BannerImage::BannerInfo>& BannerInfos() const { return _listBannerInfo; }
    const std::vector<engine::Ref<UILobby_BannerNavi>>& NaviDots() const { return _listNavi; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void TakeSlotPositions();
    void SetLayout();
    void Next();
    void Prev();
    void Tap();
    const UILobby_BannerImage::BannerInfo& InfoAt(int32_t index) const;
    void SetDot(int32_t index, bool isOn);

    int32_t _curIndex = 0;
    float _deltaTime = 0.0f;
    engine::Vector2 _clickedPos{};
    std::vector<engine::Ref<UILobby_BannerNavi>> _listNavi;
    std::vector<BannerInfo> _listBanner;
    std::vector<UILobby_BannerImage::BannerInfo> _listBannerInfo;
    std::array<float, 3> _listItemPos{};
    bool _positionsTaken = false;
};
