#pragma once
// The shop's goods lists: the goods shop's sub-tab lists, the common lists of one place type
// and their goods widget.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "shop/ShopGoods.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class UICommonRewardSlot;

/// A goods list the shop's windows fill with the model.
class UIShopGoodsList : public UIListHorizontal
{
public:
    /// The sub-tab (sub-tab lists) or the main tab (common lists) the list serves.
    int32_t Type = 0;
    engine::Ref<engine::ui::Text> TMP_Duration;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    /// Rebuilds the entries and restarts the list; nothing without a model.
    void SetListInfo(const std::shared_ptr<Data_User>& userData);
    const std::vector<shop_goods::PackageInfo>& Entries() const { return _entries; }

protected:
    virtual std::vector<shop_goods::PackageInfo> Build(const std::shared_ptr<Data_User>& userData) = 0;
    std::vector<shop_goods::PackageInfo> _entries;
};

namespace shop_goods
{
/// Calls `action` on `target` on each click of `button` while the target lives.
template <class T> void BindClick(engine::ui::Button* button, T* target, void (T::*action)())
{
    if (button == nullptr)
        return;
    engine::Ref<T> self(target);
    button->OnClick().AddListener([self, action] {
        if (T* t = self.Get())
            (t->*action)();
    });
}

/// Replaces the children of `parent` with a copy of the bundle object "icon_fx/" + `name`;
/// false (and `parent` hidden) when there is none. A name that is not a plain object name is
/// refused.
bool PlaceIconFx(engine::GameObject* parent, const std::string& name);
} // namespace shop_goods
