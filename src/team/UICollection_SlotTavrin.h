#pragma once
// A heroine's slot of the collection album and the row of five that holds them.

#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "model/AwakenRewardFlag.h"
#include "team/TavrinInfo.h"
#include "ui/UIListItemBase.h"

class UICommonCharacterSlot;
class UIProgressBarBase;

/// One heroine of the album: name, pieces towards her recruit, her portrait, and the recruit,
/// reward and detail buttons (wired by the template to OnClick*).
class UICollection_SlotTavrin : public MessageListener
{
public:
    static constexpr int32_t MaxAwaken = awaken_reward::RewardedAwakening;

    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_PieceCount;
    engine::Ref<engine::ui::Text> TMP_Avatar;
    engine::Ref<UICommonCharacterSlot> Slot;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::GameObject> GetTavrin;
    engine::Ref<engine::GameObject> Mark;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> New;

    void Set(std::shared_ptr<TavrinInfo> data);
    const std::shared_ptr<TavrinInfo>& Data() const { return _data; }
    /// The bar's value as last set.
    float ProgressValue() const { return _progress; }

    void OnClickInfo();
    void OnClickGetTavrin();
    void OnClickReward();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void ShowNew();

    std::shared_ptr<TavrinInfo> _data;
    float _progress = 0.0f;
    bool _moveReady = false;
};
