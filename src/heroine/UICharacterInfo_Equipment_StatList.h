#pragma once
// The stat list of the enhancement popup: each stat's value now and at the next level.

#include <memory>
#include <vector>

#include "heroine/UICharacterInfo_Equipment_StatListItem.h"
#include "ui/UIListVertical.h"

class Data_Equipment;

/// Rows for stats 1 to 10: a stat with an own value or an enchant value gets one. The next
/// value is read by setting the piece to the next level and back at once.
class UICharacterInfo_Equipment_StatList : public UIListVertical
{
public:
    float SlotStart_X = 124.0f;
    float SlotStart_Y = -19.5f;
    float SlotSpace_X = 0.0f;
    float SlotSpace_Y = 32.0f;
    static constexpr int ListLine = 1;

    /// The rows of a piece, stat order, unused stats left out.
    static std::vector<UICharacterInfo_Equipment_StatListItem::Info> Rows(Data_Equipment& equipment);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    std::shared_ptr<Data_Equipment> _equipment;
};
