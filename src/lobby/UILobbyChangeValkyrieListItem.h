#pragma once
// One heroine: her portrait in the default look and the selection frame.

#include <memory>

#include "engine/Ref.h"
#include "lobby/UILobbyChangeValkyrieList.h"
#include "ui/UIListItemBase.h"

class UICommonCharacterSlot;

/// One heroine: her portrait in the default look and the selection frame.
class UILobbyChangeValkyrieListItem : public UIListItemBase
{
public:
    using Info = UILobbyChangeValkyrieListInfo;

    engine::Ref<UICommonCharacterSlot> CharacterSlot;

    void UpdateInfo() override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _currentInfo;
};
