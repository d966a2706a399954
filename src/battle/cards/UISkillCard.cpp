/*
 * Draws a skill card and turns presses, holds and drags on it into battle messages. Set takes the
 * card data and refreshes art, side, frame and lock from it. For input, OnPress arms the flags,
 * Update measures the drag and the hold, and OnRelease decides whether it was a tap. Cards tell
 * each other about presses by message, so that one is handled at a time. The enable state and the
 * attribution lock meet in ApplyOverlay, which decides whether the card is darkened. View-only
 * cards skip the message handling and Update.
 */
#include "battle/cards/UISkillCard.h"

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "records/Msg_BattleFX.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Tutorial.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
constexpr int32_t MaxCardRank = 3;
constexpr float ArtFadeDuration = 0.05f;

using kit::Show;
} // namespace

// The card travels as a Ref inside a shared pointer. FromPayload unwraps the same type and gives
// null for a payload that holds something else, so both have to change together.
engine::Payload UISkillCard::ToPayload(UISkillCard* card)
{
    return engine::Payload(std::make_shared<engine::Ref<UISkillCard>>(card));
}

UISkillCard* UISkillCard::FromPayload(const engine::Payload& payload)
{
    const auto boxed = payload.As<engine::Ref<UISkillCard>>();
    return boxed ? boxed->Get() : nullptr;
}

void UISkillCard::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // A new card starts darkened and without button input until SetEnable or Issue turns it on.
    SetEnable(false);
}

void UISkillCard::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id :
         {MessageID::Event_Battle_SkillCardPress, MessageID::Event_Battle_SkillCardRelease,
          MessageID::Event_Battle_BeginTeamTurn, MessageID::Event_Battle_SeletAllSkillCards_Ready,
          MessageID::Event_Battle_EndCardMove, MessageID::Event_Battle_TargetSelection})
        AddListener(id);
}

void UISkillCard::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (_onlyViewer)
        return;
    switch (msgID)
    {
    case MessageID::Event_Battle_SkillCardPress:
        // A card's own press also arrives here and must not block it; the flag makes OnPress and
        // OnRelease of the other cards return early.
        if (FromPayload(data) != this)
            _otherCardPress = true;
        break;
    case MessageID::Event_Battle_SkillCardRelease:
        _otherCardPress = false;
        break;
    case MessageID::Event_Battle_BeginTeamTurn:
        _forceLock = false;
        break;
    case MessageID::Event_Battle_SeletAllSkillCards_Ready:
        // Closes the card to presses and new drags from the moment the selection is complete until
        // the next team turn begins.
        _forceLock = true;
        break;
    case MessageID::Event_Battle_EndCardMove:
        // Undoes the enlargement that Update applied when the drag began.
        if (FromPayload(data) == this)
            Transform().SetLocalScale(engine::Vector3{NormalScale, NormalScale, NormalScale});
        break;
    case MessageID::Event_Battle_TargetSelection:
        // The answer to ShowTargetSelection. The data is compared by pointer, so of two cards with
        // the same skill and rank just the one that holds this data reports the selection.
        if (auto card = data.As<Data_Card>(); card && card == _data)
            SendMessage(MessageID::Event_Battle_SelectionCard, engine::Payload(card));
        break;
    default:
        break;
    }
}

void UISkillCard::Set(std::shared_ptr<Data_Card> data, bool onlyCardBack)
{
    _data = std::move(data);
    _onlyCardBack = onlyCardBack;
    ShowArt(_data && _data->SkillData ? _data->SkillData->Image_Card().value_or(std::string()) : std::string());
    Show(Front, !_onlyCardBack);
    Show(Back, _onlyCardBack);
    // A face-down card is enabled here because Issue skips SetEnable for it.
    if (_onlyCardBack)
        SetEnable(true);
    // Comes after _onlyCardBack is stored, since SetFrame picks the front or back frame by it.
    UpdateFrameImage();
    UpdateLockSkillAttribution();
}

// Shows a card from plain values. _data is not touched, so the getters go on answering from
// whatever was set before.
void UISkillCard::Set(Type_Skill skillType, const std::string& cardImage, const std::string& cardIconImage,
                      int32_t rank)
{
    _onlyCardBack = false;
    ShowArt(cardImage);
    Show(Front, true);
    Show(Back, false);
    SetFrame(skillType, rank, cardIconImage);
}

void UISkillCard::Set(const UISkillCard& card)
{
    Set(card.CardData(), card.OnlyCardBack());
}

void UISkillCard::ShowArt(const std::string& name)
{
    if (!CardImage)
        return;
    const bool found = ui_sprite::Apply(*CardImage, ResourceLoad::GetSkillImage(name));
    // Without a sprite the image is hidden, so the art of the previous card does not stay visible.
    CardImage->GameObject().SetActive(found);
}

// Hides the frames of both sides first and then shows the matching one, so a change of rank, type
// or side leaves no old frame behind. _frame becomes 1 to 3 for active skills by rank, 4 for
// awaken and 0 for other types.
void UISkillCard::SetFrame(Type_Skill skillType, int32_t rank, const std::string& skillTypeIcon)
{
    for (auto& frame : ActiveSkillFrameList)
        Show(frame, false);
    for (auto& frame : BackList)
        Show(frame, false);
    Show(AwakenSkillFrame, false);
    const bool face = !_onlyCardBack;
    switch (skillType)
    {
    case Type_Skill::Awaken:
        _frame = 4;
        // The awaken back is the last entry of BackList; the entries from the start belong to
        // ranks 1 and up.
        if (face)
            Show(AwakenSkillFrame, true);
        else if (!BackList.empty())
            Show(BackList.back(), true);
        if (CardMark)
            CardMark->GameObject().SetActive(false);
        break;
    case Type_Skill::Active:
    {
        // Rank 0, as CardLevel gives without data, becomes 1 and uses index 0; rank 5 would become
        // 3 and use index 2.
        _frame = std::clamp(rank, 1, MaxCardRank);
        const auto index = static_cast<size_t>(_frame - 1);
        if (face)
            Show(ActiveSkillFrameList[index], true);
        else if (index < BackList.size())
            Show(BackList[index], true);
        if (CardMark)
        {
            // A missing icon leaves the mark empty: nothing is drawn in its place.
            CardMark->SetEnabled(ui_sprite::Apply(*CardMark, ResourceLoad::GetIcon(skillTypeIcon)));
            CardMark->GameObject().SetActive(true);
        }
        break;
    }
    default:
        _frame = 0;
        if (CardMark)
            CardMark->GameObject().SetActive(false);
        break;
    }
}

void UISkillCard::UpdateFrameImage()
{
    UpdateLockSkillAttribution();
    std::string icon;
    if (_data && _data->SkillData)
        icon = _data->SkillData->GetSkillTypeIconName(CardLevel()).value_or(std::string());
    SetFrame(SkillType(), CardLevel(), icon);
}

void UISkillCard::ShowOverlay(bool shown)
{
    _disableShown = shown;
    Show(Disable, shown);
}

void UISkillCard::SetDisableOff()
{
    ShowOverlay(false);
}

// A lock darkens even a view-only card. Without a lock a view-only card keeps the overlay it had,
// while other cards are darkened when disabled.
void UISkillCard::ApplyOverlay()
{
    if (_isLock)
        ShowOverlay(true);
    else if (!_onlyViewer)
        ShowOverlay(!_enable);
}

bool UISkillCard::Collision(const UISkillCard& otherCard) const
{
    const engine::Vector3 centre = Transform().LocalPosition();
    const engine::Vector3 other = otherCard.Transform().LocalPosition();
    return std::abs(other.x - centre.x) <= BoxSize.x * 0.5f &&
           std::abs(other.y - centre.y) <= BoxSize.y * 0.5f;
}

bool UISkillCard::TutorialDragStep()
{
    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    return tutorial.IsTutorialPlay && tutorial.CurrentTutorial &&
           tutorial.CurrentTutorial->start_event_key == "stage2_dragcard";
}

void UISkillCard::OnPress()
{
    const bool tutorial = TutorialDragStep();
    // Set before the early returns; while it holds, Update does not open the card info.
    _infoLock = tutorial;
    // _isLock is not asked here: a locked card can still be held for its info or dragged, and
    // OnRelease refuses just the tap.
    if (!FrontShown() || _destroyReady || _forceLock || !_buttonEnable || _otherCardPress)
        return;
    if (tutorial)
    {
        BattleCharacter* unit = Character();
        // In this tutorial step the press is taken only for a rank 2 card whose character data has
        // ID 3.
        if (unit == nullptr || !unit->Data() || unit->Data()->ID() != 3 || CardLevel() != 2)
            return;
    }
    SendMessageImmediate(MessageID::Event_Battle_SkillCardPress, ToPayload(this));
    _cardInfoShowCheckSecond = 0.0f;
    _moveSelection = false;
    _cardInfoShowCheck = true;
    _press = true;
    // The tutorial skips the start delay, so there Update can begin the drag at once.
    if (!tutorial)
    {
        _pressCheck = true;
        _pressDelay = 0.0f;
    }
    _moveSelectionBeginePosX = engine::Input::PointerPosition().x;
}

void UISkillCard::OnRelease()
{
    const bool tutorial = TutorialDragStep();
    _infoLock = false;
    // While another card is held, this card's release must not go out as a message, as it would
    // clear _otherCardPress everywhere and open the cards to a second press.
    if (_otherCardPress)
        return;
    _cardInfoShowCheckSecond = 0.0f;
    SendMessage(MessageID::Call_Battle_HideCardInfo);
    SendMessageImmediate(MessageID::Event_Battle_SkillCardRelease, ToPayload(this));
    if (FrontShown() && !_destroyReady && _buttonEnable && !_forceLock)
    {
        const bool wasPressed = _press;
        _press = false;
        _moveSelectionBeginePosX = 0.0f;
        // A tap is a press that was accepted, did not turn into a drag and ended before the info
        // opened, on a card that is not locked.
        if (!_moveSelection && wasPressed && !_isLock && _cardInfoShowCheck)
        {
            // Ends a movement still running on the card before it is played.
            Stop();
            if (!tutorial && _data)
            {
                // With a target needed, the selection goes out later, when TargetSelection comes
                // back to OnMessage with this data; otherwise it is sent right here.
                if (_data->NeedTarget())
                    SendMessage(MessageID::Call_Battle_ShowTargetSelection, engine::Payload(_data));
                else
                    SendMessageImmediate(MessageID::Event_Battle_SelectionCard, engine::Payload(_data));
            }
        }
        _moveSelection = false;
    }
    _cardInfoShowCheck = false;
}

void UISkillCard::Update()
{
    if (_onlyViewer)
        return;
    // Unscaled time, so holding and dragging work while game time is slowed or stopped.
    const float delta = engine::Time::UnscaledDeltaTime();
    if (_pressCheck)
    {
        _pressDelay += delta;
        // Returning here also holds back the info timer, which starts counting in the frame in
        // which the start delay runs out.
        if (_pressDelay <= MoveStartDelay)
            return;
        _pressCheck = false;
    }
    if (_press && !_moveSelection && !_forceLock)
    {
        // At least 1, so the division below holds for a reported width of 0. The distance is a
        // share of the screen width: 54 pixels on a width of 1080 give 0.05. Vertical movement
        // does not count.
        const float width = static_cast<float>(std::max(1, engine::Application::ScreenWidth()));
        if (std::abs(engine::Input::PointerPosition().x - _moveSelectionBeginePosX) / width >
            MoveSelectionMoveXCheck)
        {
            SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_move);
            SendMessageImmediate(MessageID::Event_Battle_BeginCardMove, ToPayload(this));
            Transform().SetLocalScale(engine::Vector3{BigScale, BigScale, BigScale});
            GameObject().SetAsLastSibling();
            _moveSelection = true;
        }
    }
    if (_press && _cardInfoShowCheck && !_infoLock)
    {
        _cardInfoShowCheckSecond += delta;
        if (_cardInfoShowCheckSecond > CardInfoShowDelay)
        {
            SendMessage(MessageID::Call_Battle_ShowCardInfo, engine::Payload(_data));
            // Stops the message from repeating and also tells OnRelease that this press was a look
            // at the info, not a tap.
            _cardInfoShowCheck = false;
        }
    }
}

void UISkillCard::SpawnFx(std::string_view name, bool autoDestroy)
{
    auto fx = std::make_shared<Msg_BattleFX>();
    fx->FXName = std::string(name);
    // SetDestroy makes the same choice of anchor to find the effects again, so the two must stay
    // alike.
    fx->Parent = FxParent ? FxParent.Get() : &GameObject();
    fx->AutoDestroy = autoDestroy;
    SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(fx));
}

BattleCharacter* UISkillCard::Character() const
{
    return _data ? _data->Character.Get() : nullptr;
}

int32_t UISkillCard::SkillID() const
{
    return _data && _data->SkillData ? _data->SkillData->ID() : 0;
}

Type_Skill UISkillCard::SkillType() const
{
    // Without a skill the type counts as Active, so such a card is drawn with a rank frame and no
    // icon name from data.
    return _data && _data->SkillData ? _data->SkillData->Type : Type_Skill::Active;
}

int32_t UISkillCard::CardLevel() const
{
    return _data ? _data->Rank : 0;
}

// Writes the rank into the card data without a range check and without redrawing the frame.
// SetLevel limits the value first but does not redraw either; SetLevelUpDown does both.
void UISkillCard::SetLink(int32_t link)
{
    if (_data)
        _data->Rank = link;
    UpdateLockSkillAttribution();
}

void UISkillCard::SetLevel(int32_t level)
{
    if (SkillType() != Type_Skill::Active)
        return;
    SetLink(std::clamp(level, 1, MaxCardRank));
}

void UISkillCard::SetLevelUpDown(int32_t addLevel)
{
    if (SkillType() != Type_Skill::Active)
        return;
    // The result stays within 1 to 3: rank 3 plus 1 stays 3, rank 1 minus 1 stays 1. Effect and
    // sound follow addLevel, so they play even when the rank did not move.
    SetLink(std::clamp(CardLevel() + addLevel, 1, MaxCardRank));
    UpdateFrameImage();
    SpawnFx(addLevel >= 1 ? GameDefine::InGame_Fx_CardRankUp : GameDefine::InGame_Fx_CardRankDown, true);
    MessageManager::SendMessage(MessageID::Call_Audio_PlayFX, addLevel >= 1
                                                                  ? Audio::cd_sound_ui_skill_rank_up
                                                                  : Audio::cd_sound_ui_skill_rank_down);
}

// Sets the button along with the look. A card that should look enabled but refuse presses needs
// SetButtonEnable(false) after this call.
void UISkillCard::SetEnable(bool enable)
{
    _enable = enable;
    _buttonEnable = enable;
    ApplyOverlay();
}

void UISkillCard::SetLockSkillAttribution(const std::vector<int32_t>& lockList)
{
    if (!_data)
        return;
    // Duplicates are kept on purpose of counting: an attribution locked twice has to be removed
    // twice.
    _data->LockSkillAttributionList.insert(_data->LockSkillAttributionList.end(), lockList.begin(),
                                           lockList.end());
    UpdateLockSkillAttribution();
}

void UISkillCard::RemoveLockSkillAttribution(const std::vector<int32_t>& lockList)
{
    if (!_data)
        return;
    auto& list = _data->LockSkillAttributionList;
    for (int32_t value : lockList)
        if (auto it = std::find(list.begin(), list.end(), value); it != list.end())
            list.erase(it);
    UpdateLockSkillAttribution();
}

void UISkillCard::UpdateLockSkillAttribution()
{
    if (!_data || !_data->SkillData)
    {
        _isLock = false;
        return;
    }
    const auto& list = _data->LockSkillAttributionList;
    _isLock =
        std::find(list.begin(), list.end(), static_cast<int32_t>(_data->SkillAttribution())) != list.end();
    // A lock changes just the overlay and leaves _enable alone, so unlocking can restore the
    // earlier state. That restore goes through SetEnable and so also resets _buttonEnable to
    // _enable.
    if (_isLock)
        ApplyOverlay();
    else
        SetEnable(_enable);
}

// Compares character and skill but not rank, so rank 1 and rank 3 of one skill are equal. An
// awaken card equals no card, itself included. Two cards without data count as equal.
bool UISkillCard::IsEquals(const UISkillCard& block) const
{
    if (SkillType() == Type_Skill::Awaken || block.SkillType() == Type_Skill::Awaken)
        return false;
    if (Character() != block.Character())
        return false;
    return SkillID() == block.SkillID();
}

// Returns the duration without the delay, also when the card is placed at once. In that case the
// callback runs before this method returns.
float UISkillCard::Move(engine::Vector3 movePos, float duration, float delay,
                        std::function<void()> completeCallback, bool nonAnimation)
{
    if (nonAnimation)
    {
        Transform().SetLocalPosition(movePos);
        if (completeCallback)
            completeCallback();
        return duration;
    }
    BattleCharacter* unit = Character();
    // The sound is for cards of group 2 that really change their x, and it waits for the same
    // delay as the movement.
    if (unit != nullptr && unit->GroupID == 2 && Transform().LocalPosition().x != movePos.x)
        engine::tween::DelayedCall(
            delay, [] { MessageManager::SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_move); });
    auto tween = engine::tween::LocalMove(Transform(), movePos, duration).SetDelay(delay);
    if (completeCallback)
        tween.OnComplete(std::move(completeCallback));
    return duration;
}

void UISkillCard::SetReady(engine::Vector3 beginPos)
{
    // A tween still running would overwrite the position set next.
    Stop();
    Transform().SetLocalPosition(beginPos);
}

// Deals the card to its place in the hand. Just x changes; the height stays as SetReady left it.
// With nonAction the card is placed without movement, sound or awaken effects.
void UISkillCard::Issue(engine::Vector3 endPos, float duration, float delay, bool enable, bool nonAction)
{
    if (CardImage)
    {
        // The art fades in over the flight's start; a silent deal shows it at once.
        engine::tween::KillTarget(CardImage.Get());
        engine::Color colour = nonAction ? engine::Color::White() : CardImage->GetColor();
        colour.a = nonAction ? 1.0f : 0.0f;
        CardImage->SetColor(colour);
        if (!nonAction)
            engine::ui::Fade(*CardImage, 1.0f, ArtFadeDuration);
    }
    Stop();
    if (nonAction)
    {
        engine::Vector3 position = Transform().LocalPosition();
        position.x = endPos.x;
        Transform().SetLocalPosition(position);
    }
    else
    {
        BattleCharacter* unit = Character();
        if (unit != nullptr && unit->GroupID == 2 && Transform().LocalPosition().x != endPos.x)
            engine::tween::DelayedCall(
                delay,
                [] { MessageManager::SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_move); });
        engine::tween::LocalMoveX(Transform(), endPos.x, duration).SetDelay(delay);
    }
    GameObject().SetAsFirstSibling();
    // A face-down card keeps the enabled state that Set gave it.
    if (!_onlyCardBack)
        SetEnable(enable);
    if (nonAction || SkillType() != Type_Skill::Awaken || _onlyCardBack)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_get_awaken);
    // Null for a card without a character or with another kind of character data; it then gets
    // just the general effect.
    if (auto* heroine =
            dynamic_cast<Data_Character_Valkyrie*>(Character() ? Character()->Data().get() : nullptr))
    {
        static constexpr std::string_view FactionFx[] = {
            GameDefine::InGame_Fx_CardAwaken_Appear_1, GameDefine::InGame_Fx_CardAwaken_Appear_2,
            GameDefine::InGame_Fx_CardAwaken_Appear_3, GameDefine::InGame_Fx_CardAwaken_Appear_4,
            GameDefine::InGame_Fx_CardAwaken_Appear_5};
        const auto faction = static_cast<int32_t>(heroine->AffiliationType());
        // The table starts at 0, so faction 3 uses entry 2. Values outside 1 to 5 get no faction
        // effect.
        if (faction >= 1 && faction <= 5)
            SpawnFx(FactionFx[faction - 1], true);
    }
    // Not destroyed by itself: it stays with the card until SetDestroy hands it back.
    SpawnFx(GameDefine::InGame_Fx_CardAwaken, false);
}

void UISkillCard::Stop()
{
    engine::tween::KillTarget(&GameObject());
}

void UISkillCard::SetReadyDestroy()
{
    // Makes OnPress ignore the card from now on; the object is hidden but still exists.
    _destroyReady = true;
    GameObject().SetActive(false);
}

void UISkillCard::SetDestroy(float delay)
{
    _destroyReady = true;
    // Effects go back to their pool before the card goes; each hand-back takes the effect out
    // of the anchor, so the walk takes the first child until none is left.
    engine::GameObject* anchor = FxParent ? FxParent.Get() : &GameObject();
    // The guard is the child count at the start, so with 3 children there are at most 3 passes,
    // even if a handler leaves the list as it was.
    for (size_t guard = anchor->ChildCount(); anchor->ChildCount() > 0 && guard > 0; --guard)
    {
        engine::GameObject* fx = anchor->GetChild(0);
        // Sent immediately because the check below needs the handler's result.
        SendMessageImmediate(MessageID::Call_Battle_DespawnFx,
                             engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(fx)));
        if (anchor->ChildCount() > 0 && anchor->GetChild(0) == fx)
            fx->SetParent(nullptr); // nobody took it: keep it from going with the card
    }
    if (delay <= 0.0f)
    {
        engine::GameObject::Destroy(&GameObject());
        return;
    }
    // The card may already be destroyed by other means when the delay ends, so the callback holds
    // a Ref and tests it instead of using this.
    engine::Ref<engine::GameObject> object(&GameObject());
    engine::tween::DelayedCall(delay,
                               [object]
                               {
                                   if (object)
                                       engine::GameObject::Destroy(object.Get());
                               });
}
