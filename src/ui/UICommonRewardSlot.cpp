/*
 * Draws one reward cell, plays its appearance and opens the item popup on a tap. Both Set
 * overloads hide the previous pictures and effects, choose a new picture, fall back to the plain
 * back if none is visible, and finish with the count. PlayAnimation and PlayAnimationFast go
 * through Appear, which may wait for the cell's turn with its window hidden and its button held.
 * _currecyID and _itemID link Set to the tap, while _backEnable remembers whether the back is
 * wanted across refills.
 */
#include "ui/UICommonRewardSlot.h"

#include <cmath>
#include <memory>

#include "resources/ResourceLoad.h"
#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_ItemInfo.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
const engine::Color Grey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color Red(1.0f, 0.0f, 0.0f, 1.0f);
// The smallest size a count is drawn at to keep to its box.
constexpr int MinCountFontSize = 10;

// The sprite of a reward image as GameUtil describes it.
ResourceLoad::SpritePtr LoadRewardSprite(int type, int itemID)
{
    const auto sprite = GameUtil::GetRewardSprite(type, itemID);
    if (!sprite)
        return nullptr;
    // A portrait is looked up by name and skin, while the other kinds are plain icons.
    if (sprite->kind == GameUtil::RewardSprite::Kind::Portrait)
        return ResourceLoad::GetCharacterPotraitImage(sprite->name, sprite->skin);
    return ResourceLoad::GetIcon(sprite->name);
}
} // namespace

void UICommonRewardSlot::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Read before the preset reward below is drawn, because Set switches the back on and off
    // itself.
    _backEnable = Back && Back->ActiveSelf();
    if (Init)
        Set(CurrencyID, ItemID, CountValue, false, true);
    // Kept off until Replay, so the appearance does not run by itself when the cell wakes.
    if (Animator)
        Animator->SetEnabled(false);
}

void UICommonRewardSlot::OnDisable()
{
    UIButtonBase::OnDisable();
    // A waiting appearance must not fire on a disabled cell. Since its callback would have given
    // the taps back, the hold is lifted here instead.
    engine::tween::KillTarget(GameObject());
    HoldTaps(false);
}

void UICommonRewardSlot::HideEffects()
{
    // The effects are only hidden and stay in _fxs, so ShowEffect can use them again.
    for (const auto& [name, fx] : _fxs)
        kit::Show(fx, false);
}

void UICommonRewardSlot::ShowBackAsStored() { kit::Show(Back, _backEnable); }

void UICommonRewardSlot::Set(int currecyID, int itemID, int count, bool countZeroVisible, bool countBelowOneVisible)
{
    HideEffects();
    _currecyID = currecyID;
    _itemID = itemID;
    // A reused cell may still show another kind of reward, so each picture is hidden and the
    // switch turns on the one it needs.
    kit::Show(Icon, false);
    kit::Show(ValkryeImage, false);
    kit::Show(CharacterSlot, false);

    Table_Manager& tables = Table_Manager::Instance();
    switch (currecyID)
    {
    case ID_Currency::ValkyriePiece:
    case ID_Currency::ValkyrieAvatar:
        // A known heroine's piece draws its own framed picture in place of the back (an id
        // without a row keeps the back: see the check after the switch).
        if (auto row = tables.GetData<Table_Character>(itemID); row && ValkryeImage)
        {
            kit::Show(Back, false);
            kit::Show(ValkryeImage, true);
            ui_sprite::Apply(*ValkryeImage, currecyID == ID_Currency::ValkyriePiece
                                                ? ResourceLoad::GetValkyriePieceImage(row->image_key)
                                                : ResourceLoad::GetValkyrieTokenImage(row->image_key));
            if (ValkryeImageGrade)
            {
                // Grades count from 1 and the list from 0, so grade 3 asks for entry 2. Without an
                // entry the badge gets an empty sprite name.
                const std::string* badge =
                    ui_sprite::EntryOrLast(Sprites_Grade, row->grade - 1, "grade badge", GameObject().Name());
                ValkryeImageGrade->SetSprite(badge ? *badge : std::string());
            }
        }
        break;
    case ID_Currency::ValkyrieSkin:
        ShowBackAsStored();
        if (auto row = tables.GetData<Table_Character_skin>(itemID))
        {
            // The icon appears only if its sprite could be applied; if not, it stays hidden and
            // the check after the switch brings the back in.
            if (Icon)
                kit::Show(Icon, ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(row->icon_name)));
        }
        break;
    case ID_Currency::Valkyrie:
        if (auto row = tables.GetData<Table_Character>(itemID); row && CharacterSlot)
        {
            kit::Show(CharacterSlot, true);
            // One heroine cell per reward cell: a cell reused for another heroine redraws the
            // one it made instead of stacking a new one over it.
            if (!_characterCell)
                if (auto asset = ResourceLoad::GetCommonUI(UICommonCharacterSlot))
                    if (engine::GameObject* cell = asset->Instantiate(CharacterSlot.Get()))
                        _characterCell = cell->GetComponent<::UICommonCharacterSlot>();
            if (_characterCell)
                _characterCell->Set(0, row->grade, 0, 0, row->image_key, 0, false, 0);
        }
        break;
    default:
        ShowBackAsStored();
        if (Icon)
            kit::Show(Icon, ui_sprite::Apply(*Icon, LoadRewardSprite(currecyID, itemID)));
        break;
    }
    // A cell that draws no picture of its own (an id without a row, a missing sprite) keeps its
    // back, so it is still seen where it stands and takes its tap.
    if (!ShowsPicture())
        kit::Show(Back, true);
    SetCountText(count, countZeroVisible, countBelowOneVisible);
}

void UICommonRewardSlot::Set(Type_ContentResources contentResources, int key, int count, bool countZeroVisible,
                             bool countBelowOneVisible)
{
    HideEffects();
    // Content of this kind has no item popup: a zero here makes OnClickImpl stop before opening
    // one.
    _currecyID = 0;
    kit::Show(Icon, false);
    kit::Show(ValkryeImage, false);
    kit::Show(CharacterSlot, false);
    ShowBackAsStored();
    if (Icon)
    {
        const auto name = GameUtil::GetContentIconName(contentResources, key);
        kit::Show(Icon, ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(name.value_or(std::string()))));
    }
    if (!ShowsPicture())
        kit::Show(Back, true);
    SetCountText(count, countZeroVisible, countBelowOneVisible);
}

void UICommonRewardSlot::SetCountText(int count, bool countZeroVisible, bool countBelowOneVisible)
{
    if (!Count)
        return;
    // Text and visibility are decided apart. With both flags off, 5 is shown, while 1 is written
    // but hidden and 0 gives an empty, hidden text. A red "0" needs countZeroVisible for the text
    // and countBelowOneVisible to be seen.
    if (count == 0 && countZeroVisible)
    {
        Count->SetText("0");
        Count->SetColor(Red);
    }
    else
    {
        Count->SetText(count < 1 ? std::string() : GameUtil::ToNumberText(count));
        Count->SetColor(engine::Color::White());
    }
    // Measures the text, so it has to come after SetText.
    FitCount();
    kit::Show(Count, count > 1 || countBelowOneVisible);
}

void UICommonRewardSlot::FitCount()
{
    // A large amount ("2,147,483,647") keeps to the one line of its box, drawn smaller,
    // instead of wrapping onto a second line under the icon.
    if (_countFontSize == 0)
        _countFontSize = Count->FontSize();
    // Each fit starts from the remembered original size, so a short count after a long one is
    // drawn large again.
    Count->SetFontSize(_countFontSize);
    const float width = Count->RectTransform().Size().x;
    // The size of a mirrored scale is taken without its sign, and a zero scale is replaced by 1
    // for the measurement.
    const float placed = std::abs(Count->RectTransform().CachedPlacement().scale.x);
    const float scale = placed > 0.0f ? placed : 1.0f;
    const auto wide = [&] {
        const auto& lines = Count->LayoutLines(0.0f, scale);
        return !lines.empty() && lines.front().width > width;
    };
    // Goes down one size at a time and stops at 10 even if the text is still too wide. A count
    // whose original size is 10 or less is not shrunk.
    while (Count->FontSize() > MinCountFontSize && wide())
        Count->SetFontSize(Count->FontSize() - 1);
}

bool UICommonRewardSlot::ShowsPicture() const
{
    // Looks at each part's own active flag, so callers must have switched the parts before they
    // ask.
    for (const auto* part : {&Icon, &ValkryeImage})
        if (part->Get() != nullptr && (*part)->GameObject().ActiveSelf())
            return true;
    return CharacterSlot && CharacterSlot->ActiveSelf();
}

void UICommonRewardSlot::SetEnableBack(bool enable)
{
    // Stored for later refills, whereas SetBack alone lasts only until the next Set restores the
    // stored choice.
    _backEnable = enable;
    SetBack(enable);
}

void UICommonRewardSlot::SetBack(bool enable)
{
    // A cell whose id had no row shows no picture of its own: its back stays, so the cell is
    // seen where it stands and takes its tap.
    kit::Show(Back, enable || !ShowsPicture());
}

void UICommonRewardSlot::SetEnable(bool isEnable)
{
    const engine::Color color = isEnable ? engine::Color::White() : Grey;
    if (Icon)
        Icon->SetColor(color);
    // This replaces the red of a zero count, and SetCountText colours the count anew on each
    // refill, so a greyed cell needs this call after Set.
    if (Count)
        Count->SetColor(color);
}

// The cells of a list appear one after another: with a delayIndex of 3 this one waits 0.3 seconds.
void UICommonRewardSlot::PlayAnimation(int delayIndex, Type_FxGrade grade) { Appear(delayIndex, 0.1f, true, grade); }

void UICommonRewardSlot::PlayAnimationFast(int delayIndex, Type_FxGrade grade)
{
    // The same index of 3 waits only 0.06 seconds here, and neither effects nor their sound are
    // played.
    Appear(delayIndex, 0.02f, false, grade);
}

void UICommonRewardSlot::Appear(int delayIndex, float step, bool effects, Type_FxGrade grade)
{
    // Comes before the Animator check, so a cell without one is still made visible, just without
    // an appearance.
    GameObject().SetActive(true);
    if (!Animator)
        return;
    if (delayIndex < 1)
    {
        Replay(effects, grade);
        return;
    }
    kit::Show(Window, false);
    // A cell asked to appear again while waiting drops the earlier call, so only the latest one
    // reveals it.
    _delay.Kill();
    HoldTaps(true);
    // The callback holds a reference and tests it, because the cell may be gone when the delay
    // ends. SetTarget ties the call to the game object, which is how KillTarget in OnDisable finds
    // it.
    _delay = engine::tween::DelayedCall(
                 static_cast<float>(delayIndex) * step,
                 [self = engine::Ref<UICommonRewardSlot>(this), effects, grade]
                 {
                     if (!self)
                         return;
                     kit::Show(self->Window, true);
                     self->HoldTaps(false);
                     self->Replay(effects, grade);
                 },
                 true)
                 .SetTarget(&GameObject());
}

void UICommonRewardSlot::HoldTaps(bool hold)
{
    // Until its turn the cell draws nothing: a tap there is not one on the cell, so its button
    // takes none, and takes them again as it was once the cell shows.
    if (Button == nullptr || hold == _tapsHeld)
        return;
    if (hold)
        _interactableBeforeHold = Button->Interactable();
    Button->SetInteractable(hold ? false : _interactableBeforeHold);
    _tapsHeld = hold;
}

void UICommonRewardSlot::Replay(bool effects, Type_FxGrade grade)
{
    if (engine::skeleton::Animator* animator = Animator.Get())
    {
        // Switched off in AwakeImpl, so it is enabled before the replay.
        animator->SetEnabled(true);
        animator->Replay(0);
    }
    if (effects)
        PlayEffects(grade);
}

void UICommonRewardSlot::ShowEffect(const std::string& name, engine::GameObject* holder)
{
    if (name.empty())
        return;
    // One instance is kept per effect name, under the holder it was first created for. If that
    // instance has been destroyed, its reference reads as null and a new one takes its place.
    engine::GameObject* fx = nullptr;
    if (auto it = _fxs.find(name); it != _fxs.end())
        fx = it->second.Get();
    if (fx == nullptr)
    {
        auto asset = ResourceLoad::GetFx(name);
        fx = asset ? asset->Instantiate(holder) : nullptr;
        if (fx == nullptr)
            return;
        fx->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        _fxs[name] = fx;
    }
    fx->SetActive(true);
}

void UICommonRewardSlot::PlayEffects(Type_FxGrade grade)
{
    // A cell without front effects plays nothing at all, which includes the dim effect and the
    // sound.
    if (Fxs.empty())
        return;
    ShowEffect(FxDim, BackFx.Get());
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_effect_get));

    // An index past the end gives an empty name, which ShowEffect skips, so the lists may be
    // shorter than the grades. With two entries in Fxs, Epic asks for entry 2 and gets no front
    // effect.
    auto entry = [](const std::vector<std::string>& names, size_t i) -> std::string
    { return i < names.size() ? names[i] : std::string(); };
    std::string front;
    std::string after;
    switch (grade)
    {
    case Type_FxGrade::None:
        front = entry(Fxs, 0);
        break;
    case Type_FxGrade::Noraml:
        front = entry(Fxs, 0);
        after = entry(AfterFxs, 0);
        break;
    case Type_FxGrade::Unique:
        front = entry(Fxs, 1);
        after = entry(AfterFxs, 1);
        break;
    case Type_FxGrade::Epic:
        front = entry(Fxs, 2);
        after = entry(AfterFxs, 2);
        break;
    }
    ShowEffect(front, FrontFx.Get());
    ShowEffect(after, BackFx.Get());
}

void UICommonRewardSlot::EnableRewardFX(bool isEnable)
{
    if (!isEnable)
    {
        kit::Show(_fxRewardGet, false);
        return;
    }
    // Created on first use and afterwards only shown or hidden. It is not in _fxs, so HideEffects
    // leaves it alone when the cell is refilled.
    if (!_fxRewardGet)
        _fxRewardGet = engine::Templates::Instantiate(FxRewardGetObject, &GameObject());
    if (!_fxRewardGet)
    {
        LogManager::LogError("EnableRewardFX NULL!!");
        return;
    }
    _fxRewardGet->SetActive(true);
}

void UICommonRewardSlot::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    if (_currecyID == 0 || _currecyID == ID_Currency::Booster)
        return;
    // The popup is pushed first and the item details follow, wrapped in a Msg_DeliveryData that
    // names the message to pass on. Both are sent immediately, which keeps this order.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, engine::Payload(std::string("UIItemInfo")));
    auto info = std::make_shared<Msg_ItemInfo>();
    info->CurrentcyID = _currecyID;
    info->ItemID = _itemID;
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Call_ItemInfo_Info,
                                                                            engine::Payload(std::move(info)))));
}
