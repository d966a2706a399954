#pragma once
// The guild request stages "UIGuild_Request": the list beside the shared battle-ready panel,
// free starts up to the day's limit and then starts for guild coins through "UIUseGuildCoin";
// and the joined window's request button.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Guild;
class Data_Stage;
class Table_Guild_request_info;
class UICommonSDReadyBattle;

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

/// The list and its start. Entries are the request table's rows that have a stage row, in
/// table order; the selection is a table position (an entry's Index), looked up among the
/// entries wherever it is used, so a row left out for a missing stage never shifts it.
class UIGuildRequest_List : public UIListVertical
{
public:
    engine::Ref<UICommonSDReadyBattle> ReadyBattle;
    engine::Ref<engine::ui::Text> TMP_Count;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickStart();

    int32_t CurIndex() const { return _curIndex; }
    bool StageReady() const { return _stageReady; }
    const std::vector<std::shared_ptr<UIGuildRequest_List_Item::RequestInfo>>& Entries() const { return _listInfo; }
    /// The entry of the selected table position, or null.
    std::shared_ptr<UIGuildRequest_List_Item::RequestInfo> SelectedEntry() const;

    /// Free starts left today: the daily free plays less those made, not below 0.
    static int32_t FreePlaysLeft(const Data_User& userData);

protected:
    void AddMessageListener() override;

private:
    void SetEntries();
    void ShowSelected();
    void Select(int32_t index);
    void ShowCount();
    void SendStart(const std::shared_ptr<Data_Stage>& stage);

    std::shared_ptr<Data_Guild> _dataGuild;
    int32_t _curIndex = 0;
    int32_t _curTeamIndex = 0;
    bool _teamSet = false;
    bool _stageReady = false;
    std::vector<std::shared_ptr<UIGuildRequest_List_Item::RequestInfo>> _listInfo;
};

/// "UIUseGuildCoin": the coin cost of a paid start; OK runs the start the list handed over.
/// It does not close itself: the battle scene that follows the start replaces the screens.
class UIUseGuildCoin_Popup : public UIBase
{
public:
    static constexpr const char* PopupName = "UIUseGuildCoin";

    struct UseCoinInfo : engine::PayloadObject
    {
        std::shared_ptr<const Table_Guild_request_info> Table_Request;
        std::shared_ptr<Data_Stage> DataStage;
        std::function<void()> CallBack;
    };

    engine::Ref<engine::ui::Button> Button_OK;
    engine::Ref<engine::ui::Button> Button_Close;
    engine::Ref<engine::ui::Text> TMP_Count;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickOK();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<UseCoinInfo> _info;
};

/// The joined window's request button: the request stages at the first entry.
class UIGuild_Button_Request : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
