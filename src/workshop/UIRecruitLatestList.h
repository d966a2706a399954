#pragma once
// The popup of the latest heroine productions, each with the recipe it used.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "workshop/UIRecruitLatestListSlot.h"

class Table_Item;
class UICommonCharacterSlot;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One column of the entries, in the order received.
class UIRecruitLatestList : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 490.0f;
    static constexpr float SlotStart_Y = -62.5f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 107.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int Count() const { return _count; }

protected:
    void AddMessageListener() override;

private:
    void Fill(const UIRecruitLatestListSlot::InfoList& entries);

    int _count = 0;
};
