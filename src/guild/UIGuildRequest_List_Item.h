#pragma once

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

class Data_Guild;
class Data_Stage;
class Table_Guild_request_info;

/// One request stage: the boss's portrait, the stage name, the coin cost, the guild level that
/// opens it, and the lock, free, cost and selection marks. A locked item cannot be tapped.
class UIGuildRequest_List_Item : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuildRequest_List_Item";

    struct RequestInfo : engine::PayloadObject
    {
        /// The row's position in the request table.
        int32_t Index = 0;
        std::shared_ptr<const Table_Guild_request_info> Table_Request;
        std::shared_ptr<Data_Guild> DataGuild;
        std::shared_ptr<Data_User> DataUser;
        /// A stage model built from the row's stage for display.
        std::shared_ptr<Data_Stage> DataStage;
        bool Selected = false;
    };

    engine::Ref<engine::ui::Image> Image_Portrait;
    engine::Ref<engine::ui::Text> TMP_StageName;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<engine::ui::Text> TMP_OpenCondition;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Free;
    engine::Ref<engine::GameObject> Cost;
    engine::Ref<engine::GameObject> Selected;

    void UpdateInfo() override;
    const std::shared_ptr<RequestInfo>& Info() const { return _info; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<RequestInfo> _info;
};
