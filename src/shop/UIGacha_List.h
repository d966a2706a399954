#pragma once
// The banner carousel of the summon screen.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Ref.h"
#include "model/EventController.h"
#include "net/GachaInfo.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
}
} // namespace engine
class Table_Gacha_basic;
class UIGacha_Item;

/// Decides which banners the player sees and in which order, keeps the server's state of
/// each, shows one panel at a time with arrows and swipes, applies the summon discount of a
/// running game event, keeps the per-account count of summons left on limited banners and
/// relays the rewarded-video summons.
class UIGacha_List : public UIBase, public engine::PointerHandler
{
public:
    static constexpr int32_t FirstTutorialGachaID = 3;
    static constexpr int32_t TutorialGachaTableID = 18;
    static constexpr float _dragLenght = 40.0f;

    /// The panel template each banner's panel is built from.
    std::string ItemObject;
    engine::Ref<engine::GameObject> ItemParent;
    engine::Ref<engine::ui::Button> Button_Pre;
    engine::Ref<engine::ui::Button> Button_Next;
    engine::Ref<engine::GameObject> Pre;
    engine::Ref<engine::GameObject> Next;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void SetTutorialGachaTableList();
    void SetGachaTableList();
    void ShowCurrentGachaItem(bool showAnimation);
    void UpdateGachaInfo(const Network::GachaInfo& info);
    void UpdateGameEvent();
    void OnClickPre();
    void OnClickNext();
    void MoveGachaItem(bool next);

    bool OnBeginDrag(const engine::PointerEvent& event) override;
    bool OnDrag(const engine::PointerEvent& event) override;
    bool OnEndDrag(const engine::PointerEvent& event) override;

    const std::vector<std::shared_ptr<const Table_Gacha_basic>>& Banners() const { return _listGacha; }
    int CurrentIndex() const { return _curIndex; }
    bool IsMoving() const { return _isMoving; }
    UIGacha_Item* CurrentItem() const;
    int32_t DiscountRate() const { return _gachaDiscountRate; }
    int32_t LocalCount(int32_t id) const;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::shared_ptr<const Network::GachaInfo> StateOf(int32_t id) const;
    bool Hidden(const Table_Gacha_basic& row) const;
    void ClearItems();
    void Step(int delta);
    void OnSummonReply(int32_t id, const std::vector<int32_t>& heroes,
                       const std::shared_ptr<Network::GachaInfo>& state, bool paid);

    std::vector<std::shared_ptr<const Table_Gacha_basic>> _listGacha;
    std::vector<engine::Ref<UIGacha_Item>> _gachaItems;
    int _curIndex = 0;
    int _preIndex = 0;
    bool _isMoving = false;
    engine::Vector2 _beginDragPos;
    std::vector<Network::GachaInfo> _listNetGachaInfo;
    std::map<int32_t, int32_t> _gachaEanbleCount;
    int32_t _requestGachaID = 0;
    int32_t _freeGachID = 0;
    int32_t _lastGachaID = 0;
    std::vector<int32_t> _lastHeroGachaIDs;
    std::vector<EventController::GameEventInfo> _listGameEvent;
    int32_t _gachaDiscountRate = 0;
    bool _tutorialGacha = false;
    int32_t _tutorialGachaID = 0;
};
