#pragma once
// One box of the bingo board.

#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIListItemBase.h"
#include "ui/kit/Theme.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
}
} // namespace engine

/// One box of the board: closed, open with its reward, cleared, or a bomb.
class UIEventPanel_Bingo_BoxList_Item : public UIListItemBase
{
public:
    struct BingoBoxInfo
    {
        bool hasReward = true;
        int32_t state = -1;
        bool isBombClear = false;
    };

    int32_t ButtonIndex = 0;
    engine::Color OpenColor = engine::Color::White();
    engine::Color ClearColor = Theme::TakenGrey;
    engine::Ref<engine::GameObject> BasicButton;
    engine::Ref<engine::GameObject> OpenButton;
    engine::Ref<engine::GameObject> ClearButton;
    engine::Ref<engine::GameObject> BombButton;
    engine::Ref<engine::GameObject> RandomSelectImage;
    engine::Ref<engine::GameObject> SelectAbleImage;
    engine::Ref<UICommonRewardSlot> RewardImg;
    /// The open face's picture, tinted open or cleared.
    engine::Ref<engine::ui::Image> OpenImage;
    /// What the flip tween turns, and how long a flip takes.
    engine::Ref<engine::GameObject> FlipFace;
    float FlipTime = 0.25f;
    BingoBoxInfo ItemInfo;
    int32_t state = -1;

    void SetBox(const BingoBoxInfo& info);
    void ClearData();
    void SetBingoButtonEnable(bool isEnable);
    void RandomAnimation(bool isActive);
    void InitTween();
    void PlayResetAnimation();

protected:
    void OnClickImpl() override;
    void OnDestroyImpl() override;

private:
    engine::tween::Tween _flip;
};
