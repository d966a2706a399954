#pragma once
// Part of the vault list of the shop's vault tab.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "net/VaultInfo.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One vault line: the gift box, the entry's title, collect and detail.
class UIShopWindow_List_ItemLocker : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Button> Button_Get;
    engine::Ref<engine::ui::Button> Button_Detail;

    void UpdateInfo() override;

protected:
    void AwakeImpl() override;

private:
    void OnGet();
    void OnDetail();
};
