#pragma once
// The collection album: every heroine of the game, five to a row, with the player's pieces,
// awakening reward and new mark, and the controls that choose and order them.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Ref.h"
#include "game/GameDefine.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListVertical.h"
#include "team/TavrinInfo.h"

class Data_Character_Valkyrie;
class Data_User;
class Table_Character;
class UICommonGachaCharacterProduction;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

using TavrinList = std::vector<std::shared_ptr<TavrinInfo>>;

/// One faction of the faction check list.
struct CollectionSortData
{
    Type_Affiliation type = Type_Affiliation::None;
    bool isCheck = true;
};

/// The album list. It rebuilds from the heroine table at every model broadcast and after each
/// sort, filter and check-list message, answers the detail's next and previous buttons in the
/// current choice and order, and plays the recruit reveal and the reward dialogs of the two
/// slot requests.
class UICollection_ListTavrin : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 490.0f;
    static constexpr float SlotStart_Y = -73.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 245.0f;
    static constexpr int ListLine = 1;
    static constexpr int RowCount = 5;
    /// Tokens needed to recruit a heroine: the game's own count, which the server's recruit
    /// takes too.
    static constexpr int32_t RecruitPieces = GameDefine::Valkyrie_MaxPieceCount;

    engine::Ref<engine::ui::Text> TMP_Count;
    engine::Ref<UICommonGachaCharacterProduction> Production;

    /// The album of `user` over `rows` (table order): the checked factions only, by grade,
    /// highest first when `isLess`; equal grades keep table order.
    static TavrinList Build(const Data_User* user, const std::vector<std::shared_ptr<const Table_Character>>& rows,
                            const std::vector<CollectionSortData>& sortList, bool isLess);
    /// The entry after (`step` 1) or before (−1) heroine `id`, wrapping; from a heroine not
    /// in the list, the first or the last. Null for an empty list.
    static std::shared_ptr<TavrinInfo> Step(const TavrinList& list, int32_t id, int step);

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const TavrinList& List() const { return _listTavrin; }
    const std::vector<CollectionSortData>& AffiliationSortList() const { return _affiliationSortList; }
    int32_t PreDiaCount() const { return _preDiaCount; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetListInfo();
    void OnResponse(const engine::Payload& data);

    std::vector<CollectionSortData> _affiliationSortList;
    bool _isLess = true;
    Type_Affiliation _curFilterType = Type_Affiliation::None;
    TavrinList _listTavrin;
    int32_t _preDiaCount = 0;
    std::shared_ptr<Data_User> _user;
};
