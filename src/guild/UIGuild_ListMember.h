#pragma once
// The info popup's member list: the members with their ranks and last activity. Its rows, the
// applicant list and the owner's member setting panel live in their own files.

#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIBase.h"
#include "ui/UIListVertical.h"
#include "guild/UIGuild_List_ItemMember.h"

class Data_Guild;
class UIGuild_MemberSetting;

/// The members, owner first, then the managers (a later one before an earlier one), then the
/// others in the order received. Rows one per line from (225, -52.9), 100 apart.
class UIGuild_ListMember : public UIListVertical
{
public:
    engine::Ref<UIGuild_MemberSetting> MemberSetting;

    void SetMemberList(const std::shared_ptr<Data_Guild>& guild, const std::string& myId);
    void CreateSlots(DataList dataList);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const DataList& Rows() const { return _listInfo; }

    /// The row data in display order, by the insertion rule above.
    static std::vector<std::shared_ptr<UIGuild_List_ItemMember::Info_GuildMember>> Ordered(const Data_Guild& guild,
                                                                                            const std::string& myId);

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Guild> _data;
    DataList _listInfo;
};
