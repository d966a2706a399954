/*
 * Turns the given entries into slot data and lays them out with the header's fixed spacing.
 */
#include "devtools/UIDevSubButtonList.h"

#include <utility>

#include "model/Data_Character_Valkyrie.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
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
    // Reset comes before Set, so the new layout does not build on the state of an earlier call.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}

void UIDevSubButtonList::UpdateList() { UpdateInfos(); }
