/*
 * Runs a list of heroines as a small state machine driven by Update and the skip buttons. Set
 * stores the list and shows entry 0; ShowCharacter starts the first-get or the result animator,
 * and Update swaps the first for the second once it has played through. OnClickSkip moves
 * _curIndex on and, past the end, fires the callback. _curAni gates both: while it is null, Update
 * and OnClickSkip do nothing. The IsNew flag in the stored list also records which of the two
 * views is showing.
 */
#include "ui/UICommonGachaCharacterProduction.h"

#include <string>
#include <utility>

#include "resources/ResourceLoad.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tables/Table_Character.h"
#include "ui/UICommonIntroductionCharacter.h"
#include "ui/UISprite.h"

namespace
{
constexpr int Affiliations = 6;

// Gives null for an index past the end as well as for an empty reference, so callers need one
// check only.
template <class T> T* EntryOf(const std::vector<engine::Ref<T>>& list, size_t index)
{
    return index < list.size() ? list[index].Get() : nullptr;
}
} // namespace

size_t UICommonGachaCharacterProduction::AffiliationIndex(int affiliation)
{
    if (affiliation >= 1 && affiliation <= Affiliations)
        return static_cast<size_t>(affiliation - 1);
    // A new heroine outside the range logs this twice, since ShowCharacter and Update each look
    // her index up.
    engine::Log::Warning("UICommonGachaCharacterProduction: affiliation " + std::to_string(affiliation) +
                         " has no reveal of its own; the first one plays");
    return 0;
}

void UICommonGachaCharacterProduction::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_UI_Hide);
    AddListener(MessageID::Call_Workshop_Trans_GradeChange_Mark);
    // The click handlers capture a Ref and test it on each click, so a Ref that has become empty
    // turns the click into a no-op.
    engine::Ref<UICommonGachaCharacterProduction> self(this);
    if (Button_SKip)
        Button_SKip->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickSkip();
            });
    if (Button_SkipOld)
        Button_SkipOld->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickSkipOld();
            });
}

void UICommonGachaCharacterProduction::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_UI_Hide)
    {
        if (data.ValueOr<std::string>({}) == "UIGachaReward")
        {
            GameObject().SetActive(false);
            HideAll();
        }
    }
    else if (msgID == MessageID::Call_Workshop_Trans_GradeChange_Mark)
    {
        // Counterpart of TranscendenceSet: the grade mark unlocks the skip button and ends the
        // mode, so later cards use the default state and the plain Set.
        if (Button_SKip)
            Button_SKip->SetInteractable(true);
        _isTrans = false;
    }
}

// Switches off the animators' objects only; the list, the index and the callback stay as they are.
void UICommonGachaCharacterProduction::HideAll()
{
    for (const auto* list : {&Animators_New, &Animators_Result})
        for (const auto& animator : *list)
            if (animator)
                animator->GameObject().SetActive(false);
}

void UICommonGachaCharacterProduction::Set(std::vector<CharInfo> listChar, IntroduceEndCallback callback, bool IsGacha)
{
    // An empty list changes nothing here: the callback is neither stored nor called.
    if (listChar.empty())
        return;
    _isInit = false;
    // Drops the previous sequence's animator, because ShowCharacter assigns a new one only when
    // the entry has one.
    _curAni = nullptr;
    _callback = std::move(callback);
    _listChar = std::move(listChar);
    _isGacha = IsGacha;
    _curIndex = 0;
    HideAll();
    ShowCharacter(0);
    // A summon that opens on an owned heroine offers skip-owned at once. One that opens on a new
    // heroine leaves _isInit false, and Update makes the offer when her first-get animation ends.
    if (_isGacha && !_listChar.front().IsNew)
    {
        _isInit = true;
        if (SkipOld)
            SkipOld->SetActive(true);
    }
}

void UICommonGachaCharacterProduction::TranscendenceSet(std::vector<CharInfo> listChar,
                                                        std::shared_ptr<Data_User> userdata,
                                                        IntroduceEndCallback callback, bool IsGacha)
{
    // The mode and the user data must be in place before Set runs, because PlayResult and FillCard
    // read them while it shows the first heroine.
    _isTrans = true;
    if (Button_SKip)
        Button_SKip->SetInteractable(false);
    _userData = std::move(userdata);
    Set(std::move(listChar), std::move(callback), IsGacha);
}

void UICommonGachaCharacterProduction::FillCard(const engine::skeleton::Animator& animator, const CharInfo& info)
{
    // The card component sits on the animator's parent object, not on the animator's own.
    engine::GameObject* parent = animator.GameObject().Parent();
    auto* card = parent != nullptr ? parent->GetComponent<UICommonIntroductionCharacter>() : nullptr;
    if (card == nullptr || !info.CharTable)
        return;
    if (_isTrans && _userData)
        card->TransSet(*info.CharTable, *_userData);
    else
        card->Set(*info.CharTable);
}

void UICommonGachaCharacterProduction::ShowCharacter(size_t index)
{
    if (index >= _listChar.size() || !_listChar[index].CharTable)
        return;
    const CharInfo& info = _listChar[index];
    const size_t entry = AffiliationIndex(info.CharTable->affiliation);
    if (info.IsNew)
    {
        engine::skeleton::Animator* animator = EntryOf(Animators_New, entry);
        if (animator != nullptr)
        {
            animator->GameObject().SetActive(true);
            animator->Play(animator->DefaultState(), 0, 0.0f);
            _curAni = animator;
        }
        SendMessage(MessageID::Call_Audio_PlayGacha, Audio::ui_gacha_get_first);
        if (animator != nullptr)
            FillCard(*animator, info);
    }
    else
        PlayResult(info, entry);

    // Both images get the sprite now, so the result view that a new heroine moves on to already
    // has her background; PlayResult sets none.
    const std::string name = entry < StoryBackgroundNames.size() ? StoryBackgroundNames[entry] : std::string();
    const auto sprite = ResourceLoad::GetStoryBackgroundImage(name);
    for (engine::ui::Image* image : {EntryOf(StoryBackground1, entry), EntryOf(StoryBackground2, entry)})
        if (image != nullptr)
            ui_sprite::Apply(*image, sprite);
}

void UICommonGachaCharacterProduction::PlayResult(const CharInfo& info, size_t entry)
{
    engine::skeleton::Animator* animator = EntryOf(Animators_Result, entry);
    if (animator != nullptr)
    {
        animator->GameObject().SetActive(true);
        // A result animator without the transcendence state falls back to its default one.
        if (_isTrans && animator->HasState(TranscendenceState))
            animator->Play(TranscendenceState, 0, 0.0f);
        else
            animator->Play(animator->DefaultState(), 0, 0.0f);
        _curAni = animator;
    }
    SendMessage(MessageID::Call_Audio_PlayGacha, Audio::ui_gacha_get_base);
    if (animator != nullptr)
        FillCard(*animator, info);
}

void UICommonGachaCharacterProduction::Update()
{
    engine::skeleton::Animator* animator = _curAni.Get();
    if (animator == nullptr || _curIndex < 0 || static_cast<size_t>(_curIndex) >= _listChar.size())
        return;
    CharInfo& info = _listChar[static_cast<size_t>(_curIndex)];
    if (!info.IsNew || animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
        return;
    if (!_isInit)
    {
        // Limits the offer to once per Set, so a later new heroine does not bring the button back
        // after OnClickSkipOld has hidden it.
        _isInit = true;
        if (_isGacha && SkipOld)
            SkipOld->SetActive(true);
    }
    // Clearing the flag keeps the next Update from repeating the switch and lets OnClickSkip
    // accept a click.
    info.IsNew = false;
    animator->GameObject().SetActive(false);
    PlayResult(info, AffiliationIndex(info.CharTable ? info.CharTable->affiliation : 1));
}

void UICommonGachaCharacterProduction::OnClickSkip()
{
    if (!_curAni || _curIndex < 0 || static_cast<size_t>(_curIndex) >= _listChar.size() ||
        _listChar[static_cast<size_t>(_curIndex)].IsNew)
        return;
    _curAni = nullptr;
    ++_curIndex;
    SendMessage(MessageID::Call_Audio_Stop_Voice_LastOne);
    if (static_cast<size_t>(_curIndex) >= _listChar.size())
    {
        if (_callback)
        {
            // The sequence ends here: the callback runs once.
            IntroduceEndCallback callback = std::move(_callback);
            // The member is emptied before the call, so a callback that starts a new sequence
            // through Set keeps the callback it stores there.
            _callback = nullptr;
            callback();
        }
        return;
    }
    HideAll();
    ShowCharacter(static_cast<size_t>(_curIndex));
}

void UICommonGachaCharacterProduction::OnClickSkipOld()
{
    if (SkipOld)
        SkipOld->SetActive(false);
    if (_curIndex < 0 || static_cast<size_t>(_curIndex) >= _listChar.size())
        return;
    // Keeps the current heroine and the new ones after her. With ten heroines, the third and
    // seventh new and the first on screen, the list becomes first, third, seventh.
    std::vector<CharInfo> rest{_listChar[static_cast<size_t>(_curIndex)]};
    for (size_t i = static_cast<size_t>(_curIndex) + 1; i < _listChar.size(); ++i)
        if (_listChar[i].IsNew)
            rest.push_back(_listChar[i]);
    _listChar = std::move(rest);
    _curIndex = 0;
    // The current heroine stays at index 0 so that the ordinary skip can step past her. If no new
    // one follows, the list has one entry and this skip ends the sequence.
    OnClickSkip();
}
