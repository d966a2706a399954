#pragma once
// The guild request stages "UIGuild_Request": the list beside the shared battle-ready panel,
// free starts up to the day's limit and then starts for guild coins through "UIUseGuildCoin".
// Its rows, the coin popup and the joined window's request button live in their own files.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListVertical.h"
#include "guild/UIGuildRequest_List_Item.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class Data_Guild;
class Data_Stage;
class UICommonSDReadyBattle;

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
