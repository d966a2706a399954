/*
 * Opens and closes the battle detail screen from battle messages and a pointer polled in Update.
 * Messages set the flags that allow or block the hold; Update starts or ends a check, and Watch
 * finds the unit under the pointer and adds up the time. ShowDetail and HideDetail are a pair
 * joined by _detailShown: the first lifts the unit and pushes the window, and the window's hide
 * message leads to the second. Turn and card messages may arrive in between, so ClearSelection
 * keeps the unit while the screen is shown.
 */
#include "battle/view/detail/BattleDetailInfoController.h"

#include <memory>
#include <string>
#include <string_view>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/CharacterGroupID.h"
#include "battle/view/detail/UIBattleDetailInfo.h"
#include "battle/view/unit/BattleCharacterInfoBarController.h"
#include "battle/view/unit/UIBattleCharacterInfoBar.h"
#include "core/Msg_DeliveryData.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "model/GameUtil_Rules.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Tutorial.h"

using ID = MessageID;

namespace
{

/// The unit's companion figures take its local position and layer.
void PlaceCompanions(BattleCharacter& unit, int layer)
{
    // Copies the unit's position as it is now, so callers move the unit first. Either companion
    // may be missing.
    for (BattleCharacter* sub : {unit.SubCharacter1(), unit.SubCharacter2()})
        if (sub != nullptr)
        {
            sub->Transform().SetLocalPosition(unit.Transform().LocalPosition());
            sub->GameObject().SetLayerRecursively(layer);
        }
}

} // namespace

void BattleDetailInfoController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SetDetailViewActive(false);
}

void BattleDetailInfoController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_BeginTeamAction, ID::Event_Battle_AutoPlay,
                  ID::Event_Battle_BeginCardMove, ID::Event_Battle_EndCardMove, ID::Call_Tutorial_ShowDetailView,
                  ID::Event_UI_Hide, ID::Event_Battle_CreatedAlly, ID::Event_Battle_CreatedEnemy})
        AddListener(id);
}

void BattleDetailInfoController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_BeginTeamTurn:
        _enable = data.ValueOr<int32_t>(0) == CharacterGroupID::Ally && !_detailShown;
        if (data.ValueOr<int32_t>(0) != CharacterGroupID::Ally)
        {
            // HideDetail reads this to keep the hold off when the player's turn ended behind the
            // open screen.
            _turnEndedWhileShown = _detailShown;
            ClearSelection();
        }
        break;
    case ID::Event_Battle_BeginTeamAction:
        _enable = false;
        _turnEndedWhileShown = _detailShown;
        ClearSelection();
        break;
    case ID::Event_Battle_AutoPlay:
        _autoPlay = data.ValueOr<bool>(false);
        if (_autoPlay)
            ClearSelection();
        break;
    case ID::Event_Battle_BeginCardMove:
        ClearSelection();
        _cardMoving = true;
        // The press that drags the card must not go on as a hold, so a new press is needed after
        // the move.
        _checking = false;
        break;
    case ID::Event_Battle_EndCardMove:
        _cardMoving = false;
        ClearSelection();
        _checking = false;
        break;
    case ID::Call_Tutorial_ShowDetailView:
        if (!_detailShown) // a second call would leave the first unit lifted
        {
            // This way in skips Watch, so neither the hold time nor the turn matters; a null unit
            // ends at ShowDetail's first check.
            _selectedCharacter = BattleCharacter::FromPayload(data);
            ShowDetail();
        }
        break;
    case ID::Event_UI_Hide:
        if (data.ValueOr<std::string>({}) == UIBattleDetailInfo::WindowName)
            HideDetail();
        break;
    case ID::Event_Battle_CreatedAlly:
    case ID::Event_Battle_CreatedEnemy:
        AddTouchArea(BattleCharacter::FromPayload(data));
        break;
    default:
        break;
    }
}

void BattleDetailInfoController::AddTouchArea(BattleCharacter* unit)
{
    // A null unit also leaves here, since dynamic_cast of null gives null. The collider test keeps
    // a repeated message from adding a second area.
    if (dynamic_cast<BattleCharacterValkyrie*>(unit) == nullptr ||
        unit->GetComponent<engine::BoxCollider2D>() != nullptr)
        return;
    auto* area = unit->GameObject().AddComponent<engine::BoxCollider2D>();
    const engine::Vector2 size = unit->Size();
    // A figure without a usable size keeps the collider's own default. The offset below is taken
    // from the area's size, so it fits both cases: a height of 2 gives an offset of 1 and an area
    // from 0 to 2 above the origin.
    if (size.x > 0.0f && size.y > 0.0f)
        area->size = size;
    area->offset.y = area->size.y * 0.5f; // the figure stands on its origin
}

void BattleDetailInfoController::OnPress()
{
    ClearSelection();
    _checkCharacterID = 0;
    _showCheckTime = 0.0f;
    _checking = true;
}

void BattleDetailInfoController::OnRelease()
{
    _checking = false;
}

void BattleDetailInfoController::ClearSelection()
{
    if (_detailShown)
        return; // the shown unit stays selected until the screen hides
    _selectedCharacter = nullptr;
}

bool BattleDetailInfoController::TutorialAllowsDetail()
{
    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    if (!tutorial.IsTutorialPlay)
        return true;
    if (!tutorial.CurrentTutorial)
        return false;
    const std::string_view key = tutorial.CurrentTutorial->start_event_key;
    return key == "stage2_attack1" || key == "stage2_attack2" || key == "stage3_attack2";
}

// The press is the battlefield's when it reaches no screen element: a press on a card or a
// button over a unit is not a hold on the unit.
bool BattleDetailInfoController::PressReachedBattlefield()
{
    if (engine::Input::Locked())
        return false;
    const engine::GameObject* target = engine::Input::LastPressTarget();
    return target == nullptr || target->GetComponent<engine::ui::RectTransform>() == nullptr;
}

void BattleDetailInfoController::Update()
{
    MessageListener::Update();
    // Press and release are handled before Watch, so the frame of the press already looks for a
    // unit and a released pointer adds no more time.
    if (engine::Input::GetPointerDown() && PressReachedBattlefield())
        OnPress();
    else if (_checking && !engine::Input::PointerHeld())
        OnRelease();
    Watch();
}

void BattleDetailInfoController::Watch()
{
    if (_cardMoving || _autoPlay || !_enable || !_checking || !TutorialAllowsDetail())
        return;
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr)
        return;
    const engine::Vector2 screen = engine::Input::PointerPosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    if (const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0.0f, 1.0f}, RayLength))
    {
        BattleCharacter* unit = hit.collider->GameObject().GetComponentInParent<BattleCharacter>();
        _selectedCharacter = unit;
        if (unit != nullptr)
        {
            // _checkCharacterID stays 0 until the first hit, so a press may start on empty ground
            // and slide onto a unit. After that, moving to a unit with another ID, or off the
            // units, clears _checking, and the next Watch returns at once: 3 then 5 ends the
            // check.
            if (_checkCharacterID != 0 && _checkCharacterID != unit->CharacterID())
                _checking = false;
            _checkCharacterID = unit->CharacterID();
        }
        else if (_checkCharacterID != 0)
            _checking = false;
    }
    else if (_checkCharacterID != 0)
        _checking = false;

    // Time runs from the first hit, not from the press.
    if (!_selectedCharacter)
        return;
    _showCheckTime += engine::Time::UnscaledDeltaTime();
    // Reaching the limit is not enough: with frames of 0.125 s the fourth makes exactly 0.5 and
    // the fifth opens the screen.
    if (_showCheckTime > ShowCheckSeconds)
    {
        _checking = false;
        ShowDetail();
    }
}

void BattleDetailInfoController::ShowDetail()
{
    BattleCharacter* unit = _selectedCharacter.Get();
    if (unit == nullptr || _detailShown)
        return;
    // A unit without an info bar leaves this empty, and both ShowDetail and HideDetail then skip
    // the bar.
    _selectedCharacterHpBar = nullptr;
    if (BattleCharacterInfoBarController* bars = BarController.Get())
        for (UIBattleCharacterInfoBar* bar : bars->InfoBars())
            if (bar->Character() == unit)
            {
                _selectedCharacterHpBar = &bar->GameObject();
                break;
            }

    unit->GameObject().SetLayerRecursively(DetailUnitLayer);
    unit->Transform().SetLocalPosition(GameUtil_Rules::GetCharacterLocalPosition(DetailSlotX, DetailSlotY));
    PlaceCompanions(*unit, DetailUnitLayer);
    if (engine::GameObject* bar = _selectedCharacterHpBar.Get())
    {
        bar->SetLayerRecursively(DetailInfoBarLayer);
        bar->SetParent(DetailUICanvas.Get(), false);
    }
    SetDetailViewActive(true);
    // Set before the messages go out, so that a hide message from here on gets past HideDetail's
    // first check and ClearSelection keeps the unit.
    _detailShown = true;

    SendMessage(ID::Call_UI_Push, std::string(UIBattleDetailInfo::WindowName));
    SendMessage(ID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_BattleDetail_SelectionCharacter,
                                                                   BattleCharacter::ToPayload(unit))));
    SendMessage(ID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_BattleDetail_Show, engine::Payload())));
    _enable = false;
}

void BattleDetailInfoController::HideDetail()
{
    if (!_detailShown)
        return; // nothing was lifted
    _detailShown = false;
    // With no turn end noted, closing gives the hold back; otherwise it waits for the next ally
    // turn.
    _enable = !_turnEndedWhileShown;
    _turnEndedWhileShown = false;
    SetDetailViewActive(false);
    if (BattleCharacter* unit = _selectedCharacter.Get())
    {
        unit->GameObject().SetLayerRecursively(UnitLayer);
        // The place is worked out from the slot the unit has now, not from a position saved in
        // ShowDetail.
        unit->Transform().SetLocalPosition(GameUtil_Rules::GetCharacterLocalPosition(unit->SlotX, unit->SlotY));
        PlaceCompanions(*unit, UnitLayer);
    }
    if (engine::GameObject* bar = _selectedCharacterHpBar.Get())
    {
        bar->SetParent(BarController ? &BarController->GameObject() : nullptr, false);
        bar->SetLayerRecursively(InfoBarLayer);
    }
    _checking = false;
    _selectedCharacter = nullptr;
    _selectedCharacterHpBar = nullptr;
    // Sent last, when the selection is already empty and the view is off.
    SendMessage(ID::Event_BattleDetail_Hide);
}

void BattleDetailInfoController::SetDetailViewActive(bool on)
{
    // Parts that were not set are skipped.
    for (const auto* part : {&DetailCamera, &DetailUICamera, &DetailUICanvas})
        if (*part)
            (*part)->SetActive(on);
}
