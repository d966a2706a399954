/*
 * Declares the package picker, which keeps the filtered shop rows together with the position of
 * the one on display.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Table_Shop;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
} // namespace ui
} // namespace engine

class UIAccountReward_GoodsInfo;

/// The packages still to buy, one at a time, with arrows when there are several.
class UIAccountReward_GoodsList : public UIBase
{
public:
    // Package rows have consecutive shop ids from here, so offset 2 reads row 1002.
    static constexpr int32_t _firstShopID = 1000;

    engine::Ref<UIAccountReward_GoodsInfo> GoodsInfo;
    engine::Ref<engine::GameObject> AllBuy;
    engine::Ref<engine::GameObject> Pre;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<engine::ui::Button> Button_Pre;
    engine::Ref<engine::ui::Button> Button_Next;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void SetGoodsList();
    void OnClickNext();
    void OnClickPre();
    const std::vector<std::shared_ptr<const Table_Shop>>& Offered() const { return _goodsList; }

protected:
    void AwakeImpl() override;

private:
    void ShowCurrent();
    // Index into `_goodsList`, valid while that list is not empty; `SetGoodsList` puts it back to
    // 0.
    int32_t _curIndex = 0;
    // Rows that passed the purchase, item and vault checks, in shop id order.
    std::vector<std::shared_ptr<const Table_Shop>> _goodsList;
};
