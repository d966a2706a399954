#include "devtools/UIDevSubButtonList.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_UserEmergency.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"
#include "devtools/UIDevSubButton.h"

namespace
{

using Info = UIDevSubButton::Info;

} // namespace

// ---- UIDevSubButtonList ----

void UIDevSubButtonList::CreateSlots(const std::vector<std::shared_ptr<Info>>& list)
{
    DataList data;
    data.reserve(list.size());
    for (const auto& info : list)
        data.emplace_back(info);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}

void UIDevSubButtonList::UpdateList() { UpdateInfos(); }
