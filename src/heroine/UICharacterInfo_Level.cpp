/*
 * Turns the steps of a held potion into an immediate preview and one server request. A press
 * message runs ReadyLevelUp, whose local request is answered inside the send and reaches
 * StepResult; a release message runs RequestLevelUp with the summed count. _levelUpRequest locks
 * both paths: StepResult opens it after a local step, and the server's reply or error opens it
 * after a real request. Snapshots are kept by heroine id until the reply, which drops them, or an
 * error, which puts them back.
 */
#include "heroine/UICharacterInfo_Level.h"

#include <algorithm>
#include <string>

#include "core/Msg_UICharacter_Leveltem_Count.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/ObjectSpawnPool.h"
#include "game/TextManager.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroConsumable.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tavrin_lv_exp.h"
#include "tables/Table_Voice.h"
#include "ui/UIProgressBarBase.h"

namespace
{

// Builds the packet for both uses: the local one carries one step's potions, the real one the
// whole hold's.
std::shared_ptr<Network::Packet_HeroConsumable> ConsumablePacket(int32_t heroId, int32_t itemId, int32_t quantity)
{
    auto packet = std::make_shared<Network::Packet_HeroConsumable>(heroId);
    Network::ItemInfo item;
    item.item_id = itemId;
    item.quantity = quantity;
    packet->RequestData()->items = {item};
    return packet;
}

// Responses to other packets arrive under the same message ids, so both response cases check the
// packet's id first.
bool IsConsumable(const engine::Payload& data)
{
    auto packet = data.As<Network::Packet_Base>();
    return packet && packet->PacketID == Network::PacketID::HeroConsumable;
}

} // namespace

// Counts potions one by one. With a need of 250, potions of 100 and a step of 10, the need goes
// 150, 50, -50 and the result is 3. A need of 200 also gives 3, since reaching exactly 0 does not
// stop the loop. A step of 2 ends at 2, and a step of 0 gives 0.
int32_t UICharacterInfo_Level::CountPotions(int64_t need, int32_t potionExp, int32_t stepCount)
{
    int32_t i = 1;
    while (stepCount >= i)
    {
        need -= potionExp;
        ++i;
        if (need < 0)
            break;
    }
    return i - 1;
}

// Sums the table rows from her level up to, but not including, the maximum, then takes off the
// experience she already has. At level 3 of 5 with rows of 100 and 150 and 40 experience, the need
// is 210. A level without a row adds nothing.
int64_t UICharacterInfo_Level::NeedExp(const Data_Character_Valkyrie& valkyrie)
{
    int64_t need = 0;
    for (int32_t level = valkyrie.Level; level < valkyrie.MaxLevel; ++level)
        if (auto row = Table_Manager::Instance().GetData<Table_Tavrin_lv_exp>(level))
            need += row->account_exp_maximum;
    return need - valkyrie.Exp;
}

void UICharacterInfo_Level::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_ValkyrieData, MessageID::Event_CharacterInfo_UserData,
                         MessageID::Event_CharacterInfo_SetValkyrieData, MessageID::Event_CharacterInfo_Level_Press_LevelUp,
                         MessageID::Event_CharacterInfo_Level_Release_LevelUp, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error, MessageID::Response_LocalNet_Packet})
        AddListener(id);
}

// Stops the two delayed toasts, which could otherwise come due after the tab is gone.
void UICharacterInfo_Level::OnDestroyImpl()
{
    _levelUpNotice.Kill();
    _maxLevelNotice.Kill();
    UIBase::OnDestroyImpl();
}

void UICharacterInfo_Level::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            SetValkyrie(std::move(valkyrie));
        break;
    case MessageID::Event_CharacterInfo_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_CharacterInfo_Level_Press_LevelUp:
        if (auto step = data.As<Msg_UICharacter_Leveltem_Count>())
            ReadyLevelUp(*step);
        break;
    case MessageID::Event_CharacterInfo_Level_Release_LevelUp:
        RequestLevelUp();
        break;
    case MessageID::Response_LocalNet_Packet:
        if (IsConsumable(data))
        {
            // ReadyLevelUp reads this flag as soon as its send returns, to learn whether the step
            // was applied.
            _stepAnswered = true;
            StepResult();
        }
        break;
    case MessageID::Response_Net_Packet:
        if (IsConsumable(data))
        {
            _selectionItem.reset();
            _levelUpRequest = false;
            // The server has accepted the count, so the state from before the preview is no longer
            // needed.
            if (const auto heroine = TakeRequest(data.As<Network::Packet_Base>()))
                _snapshots.erase(*heroine);
        }
        break;
    case MessageID::Response_Net_Error:
        _levelUpRequest = false;
        // An error may belong to another screen's packet; just one that matches a request recorded
        // here undoes a preview.
        if (const auto heroine = TakeRequest(data.As<Network::Packet_Base>()))
            Restore(*heroine);
        break;
    default:
        break;
    }
}

void UICharacterInfo_Level::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Redraw();
}

// Starts a fresh count for the new heroine. The snapshots and the requests in flight stay, because
// they belong to their own heroines and a late error must still find them.
void UICharacterInfo_Level::SetValkyrie(std::shared_ptr<Data_Character_Valkyrie> valkyrie)
{
    _currentValkyrie = std::move(valkyrie);
    _itmeCount = 0;
    _selectionItem.reset();
    _levelUpRequest = false;
    Redraw();
    if (ObjectSpawnPool* pool = PotionFxPool.Get())
        pool->DespawnAll();
}

void UICharacterInfo_Level::Redraw()
{
    if (!_currentValkyrie)
        return;
    _preLevel = _currentValkyrie->Level;
    const float rate = _currentValkyrie->ExpRate();
    if (UIProgressBarBase* bar = ExpRateBar.Get())
        bar->SetValue(rate);
    if (Level)
        Level->SetText(std::to_string(_currentValkyrie->Level));
    if (ExpRateValue)
        ExpRateValue->SetText(GameUtil::RateToPercentString(rate));
}

// Applies one step of a hold. It is dropped while an earlier step or request is unanswered, or
// when the heroine, potion or player model is missing.
void UICharacterInfo_Level::ReadyLevelUp(const Msg_UICharacter_Leveltem_Count& step)
{
    if (_levelUpRequest || !_currentValkyrie || !step.ItemData || !_userData)
        return;
    const int32_t potionID = step.ItemData->id;
    const int32_t held = _userData->GetItemCount(potionID);
    if (held < 1)
    {
        _levelUpRequest = false;
        return;
    }
    if (!_selectionItem || !_selectionItem->ItemData || _selectionItem->ItemData->id != potionID)
    {
        // The potions of the other kind were applied on the device already: the server must
        // hear of them before this kind is counted. This press waits for that reply.
        if (_selectionItem && _itmeCount > 0)
        {
            RequestLevelUp();
            return;
        }
        _itmeCount = 0;
    }
    // Works on a copy, so the sender's message keeps its count. A step of 10 with 4 potions held
    // is cut to 4 here and may be cut further by CountPotions.
    auto kept = std::make_shared<Msg_UICharacter_Leveltem_Count>(step);
    kept->ItemCount = std::min(step.ItemCount, held);
    _selectionItem = kept;
    if (_currentValkyrie->IsMaxLevel())
    {
        // Tells the list items to stop repeating. The selection and the count stay, so the release
        // can still send what was taken before the cap.
        SendMessageImmediate(MessageID::Event_CharacterInfo_MaxLevel);
        _levelUpRequest = false;
        return;
    }
    _levelUpRequest = true;
    const int32_t taken = CountPotions(NeedExp(*_currentValkyrie), kept->ItemData->value1, kept->ItemCount);
    // Must come before the local request, which changes her level, experience and potions. A
    // snapshot already stored is kept, since it holds the earlier state.
    if (_itmeCount == 0 && !_snapshots.count(_currentValkyrie->ID()))
    {
        Snapshot snapshot;
        snapshot.Valkyrie = _currentValkyrie;
        snapshot.Level = _currentValkyrie->Level;
        snapshot.Exp = _currentValkyrie->Exp;
        snapshot.Potions[potionID] = held;
        _snapshots[_currentValkyrie->ID()] = std::move(snapshot);
    }
    // These values are set before the send because StepResult runs inside it: the toast uses this
    // count, and the level notice compares against _preLevel.
    kept->ItemCount = taken;
    _itmeCount += taken;
    _preLevel = _currentValkyrie->Level;
    _stepAnswered = false;
    SendMessageImmediate(MessageID::Request_LocalNet_Packet,
                         engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                             ConsumablePacket(_currentValkyrie->ID(), potionID, taken))));
    if (!_stepAnswered)
    {
        // No on-device answer came (the model lacks her): nothing was applied, so nothing
        // is counted either.
        _levelUpRequest = false;
        _itmeCount -= taken;
    }
}

// Sends the whole hold as one request: steps of 1, 1 and 5 give one packet of 7. With nothing
// counted it sends nothing. The lock it sets stays until the server's reply or error, or until
// another heroine is set.
void UICharacterInfo_Level::RequestLevelUp()
{
    if (_levelUpRequest || !_selectionItem || !_selectionItem->ItemData || _itmeCount < 1 || !_currentValkyrie)
        return;
    _levelUpRequest = true;
    auto request = std::static_pointer_cast<Network::Packet_Base>(
        ConsumablePacket(_currentValkyrie->ID(), _selectionItem->ItemData->id, _itmeCount));
    // Recorded before the send, so that the answer can be matched to its heroine whenever it
    // comes.
    _requests.emplace_back(request, _currentValkyrie->ID());
    SendMessageImmediate(MessageID::Request_Net_Packet, engine::Payload(request));
    // With the count cleared, a second release for the same hold sends nothing.
    _itmeCount = 0;
    _selectionItem.reset();
}

// Reports a step that the model has already taken in. A step of 3 potions worth 100 each shows 300
// in the toast.
void UICharacterInfo_Level::StepResult()
{
    TextManager& texts = TextManager::Instance();
    if (_selectionItem && _selectionItem->ItemData)
        SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                             kit::FillPlaces(texts.GetText("ui_consume_use"),
                                                      {GameUtil::ToNumberText(_selectionItem->ItemData->value1 *
                                                                              _selectionItem->ItemCount)}));
    if (_currentValkyrie && _currentValkyrie->Level > _preLevel)
    {
        // The text is built now and captured by value, because the next step overwrites _preLevel.
        // A step from level 4 to 7 gives one notice naming both.
        const std::string notice = kit::FillPlaces(
            texts.GetText("ui_levelup_notice"), {std::to_string(_preLevel), std::to_string(_currentValkyrie->Level)});
        // Quick steps replace a notice still waiting, so just the latest is shown.
        _levelUpNotice.Kill();
        engine::Ref<UICharacterInfo_Level> self(this);
        _levelUpNotice = engine::tween::DelayedCall(0.2f,
                                                    [self, notice]
                                                    {
                                                        if (UICharacterInfo_Level* level = self.Get())
                                                            level->SendMessage(MessageID::Call_Popup_ShowToast, notice);
                                                    });
        if (auto voice = Table_Manager::Instance().GetData<Table_Voice>(_currentValkyrie->ID()))
            SendMessage(MessageID::Call_Audio_Voice_One,
                        GameUtil::GetRandomText(voice->ui_lvup, engine::Random::Presentation()));
        SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_up_level);
        SendMessage(MessageID::Event_CharacterInfo_ValkyrieDataLevelUp);
    }
    if (_currentValkyrie && _currentValkyrie->IsMaxLevel())
    {
        const std::string notice = texts.GetText("ui_maxlevel_notice");
        _maxLevelNotice.Kill();
        engine::Ref<UICharacterInfo_Level> self(this);
        // The longer delay puts this notice after the level notice of the same step.
        _maxLevelNotice = engine::tween::DelayedCall(0.4f,
                                                     [self, notice]
                                                     {
                                                         if (UICharacterInfo_Level* level = self.Get())
                                                             level->SendMessage(MessageID::Call_Popup_ShowToast, notice);
                                                     });
    }
    if (ObjectSpawnPool* pool = PotionFxPool.Get())
        if (engine::GameObject* fx = pool->Spawn())
            pool->Despawn(fx, FxDuation);
    // Opens the lock for the next step of the hold; while it is set, the release would be refused
    // as well.
    _levelUpRequest = false;
}

// Matches by the packet object itself, not by its contents, so two requests with equal items stay
// apart. A null or unknown packet gives no heroine.
std::optional<int32_t> UICharacterInfo_Level::TakeRequest(const std::shared_ptr<Network::Packet_Base>& packet)
{
    for (auto it = _requests.begin(); it != _requests.end(); ++it)
        if (packet && it->first == packet)
        {
            // Copied out first, since erasing the entry ends the life of what the iterator points
            // to.
            const int32_t heroine = it->second;
            _requests.erase(it);
            return heroine;
        }
    return std::nullopt;
}

// Undoes a refused preview on the heroine kept in the snapshot, who need not be the one on show.
// Without a snapshot it does nothing.
void UICharacterInfo_Level::Restore(int32_t heroineID)
{
    const auto found = _snapshots.find(heroineID);
    if (found == _snapshots.end())
        return;
    const Snapshot snapshot = std::move(found->second);
    _snapshots.erase(found);
    if (snapshot.Valkyrie)
    {
        snapshot.Valkyrie->SetLevel(snapshot.Level);
        snapshot.Valkyrie->SetExp(snapshot.Exp);
    }
    if (_userData)
        for (const auto& [id, count] : snapshot.Potions)
            _userData->SetItem(id, count);
    SendMessage(MessageID::Event_InfoUpdate_UserData, engine::Payload(_userData));
}
