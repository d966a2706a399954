#pragma once
// The reward cell every screen uses for rewards, prices, materials, bag entries and goods.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/Type_Contents.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

class UICommonCharacterSlot;

/// One reward (type, id, count): an icon, a heroine piece or token picture with its grade
/// badge, or a heroine portrait cell, with its amount. Plays an appear animation with grade
/// effects when a reward is granted, and a tap opens the item information popup.
class UICommonRewardSlot : public UIButtonBase
{
public:
    /// The grade of the appear effects.
    enum class Type_FxGrade
    {
        None = 0,
        Noraml = 1,
        Unique = 2,
        Epic = 3
    };

    /// The heroine cell template among the common widget templates.
    static constexpr const char* UICommonCharacterSlot = "UICommonCharacterSlot";

    /// Shows the template's own reward (below) when the cell is created.
    bool Init = false;
    int CurrencyID = 0;
    int ItemID = 0;
    int CountValue = 0;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Back;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> ValkryeImage;
    engine::Ref<engine::ui::Image> ValkryeImageGrade;
    engine::Ref<engine::ui::Text> Count;
    engine::Ref<engine::GameObject> CharacterSlot;
    engine::Ref<engine::skeleton::Animator> Animator; // may be absent
    engine::Ref<engine::GameObject> BackFx;
    engine::Ref<engine::GameObject> FrontFx;
    std::string FxDim;
    /// Front and lingering appear effects by grade; empty when the cell has none.
    std::vector<std::string> Fxs;
    std::vector<std::string> AfterFxs;
    /// The template of the reward-received highlight.
    std::string FxRewardGetObject;
    /// Heroine grade badges by grade − 1.
    std::vector<std::string> Sprites_Grade;

    void Set(int currecyID, int itemID, int count, bool countZeroVisible, bool countBelowOneVisible);
    /// The icon of a content resource row instead of a reward; such a cell opens nothing.
    void Set(Type_ContentResources contentResources, int key, int count, bool countZeroVisible,
             bool countBelowOneVisible);
    /// Shows or hides the back (remembered as the cell's back, or for this time only); a cell
    /// without a picture of its own keeps it either way.
    void SetEnableBack(bool enable);
    void SetBack(bool enable);
    /// White when true, grey when false (icon and count).
    void SetEnable(bool isEnable);
    /// Appears after `delayIndex` × 0.1 real seconds with the effects of `grade`.
    void PlayAnimation(int delayIndex, Type_FxGrade grade);
    /// Appears after `delayIndex` × 0.02 real seconds, without effects.
    void PlayAnimationFast(int delayIndex, Type_FxGrade grade);
    void EnableRewardFX(bool isEnable);

    int ShownCurrencyID() const { return _currecyID; }
    int ShownItemID() const { return _itemID; }
    /// The heroine cell of a heroine reward, if one was made.
    ::UICommonCharacterSlot* CharacterCell() const { return _characterCell.Get(); }

protected:
    void AwakeImpl() override;
    void OnDisable() override;
    void OnClickImpl() override;

private:
    void HideEffects();
    void SetCountText(int count, bool countZeroVisible, bool countBelowOneVisible);
    /// Draws the count at the template's size, or smaller when that is wider than its box.
    void FitCount();
    void ShowBackAsStored();
    /// Holds the button's taps while a delayed appear waits (true), or gives it back its own
    /// interactable state (false).
    void HoldTaps(bool hold);
    /// The cell shows an icon, a heroine picture or a heroine cell.
    bool ShowsPicture() const;
    void Appear(int delayIndex, float step, bool effects, Type_FxGrade grade);
    void Replay(bool effects, Type_FxGrade grade);
    void PlayEffects(Type_FxGrade grade);
    /// The effect of that name, made once under `holder` and shown.
    void ShowEffect(const std::string& name, engine::GameObject* holder);

    engine::Ref<engine::GameObject> _fxRewardGet;
    int _currecyID = 0;
    int _itemID = 0;
    bool _backEnable = false;
    bool _tapsHeld = false;
    bool _interactableBeforeHold = true;
    int _countFontSize = 0; // the count's size in the template, kept before any fit
    std::map<std::string, engine::Ref<engine::GameObject>> _fxs;
    engine::Ref<::UICommonCharacterSlot> _characterCell;
    engine::tween::Tween _delay;
};
