#pragma once
// An exploration card of the world window's search tab, and the shared completion steps of
// the cards and the status rows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

class Data_User;
class Data_World;
class Table_World;
class MessageListener;

namespace world_search
{

/// Opens the party popup on `world` (the row goes after the push).
void OpenParty(MessageListener& sender, const std::shared_ptr<const Table_World>& world);
/// Posts the completion of `worldId`'s search; with `useCash` at once for diamonds.
void Complete(MessageListener& sender, int32_t worldId, bool useCash);
/// When `data` is the completion reply of `world`, opens the result popup with `members`
/// and says so.
bool OpenResultOnReply(MessageListener& sender, const engine::Payload& data, const std::shared_ptr<const Table_World>& world,
                       const std::shared_ptr<Data_World>& dataWorld, const std::vector<int32_t>& members);
/// The last Beginner stage of `worldId` in table order; 0 without one.
int32_t LastBeginnerStage(int32_t worldId);

} // namespace world_search

/// One exploration card: locked, idle, running with its own count down, or finished; it
/// opens the party popup, completes its world's search (at once for diamonds while it runs)
/// and opens the result popup when its world's completion reply arrives.
class UIWorld_SearchSite : public UIBase
{
public:
    struct SearchInfo
    {
        std::shared_ptr<Data_User> UserData;
        std::shared_ptr<Data_World> WorldData;
        std::shared_ptr<const Table_World> WorldTable;
    };

    /// The emblem icon of a locked card.
    static constexpr const char* LockedEmblemIcon = "icon_search_locked";

    /// 0 for every state but locked, 1 for locked.
    std::vector<engine::Color> Colors_Text;
    /// Faction emblems by faction − 1; entry 4 marks a locked card (icon names).
    std::vector<std::string> Sprites_Emblem;
    engine::Ref<engine::ui::Text> TMP_Status, TMP_Time, TMP_Name, TMP_Percent;
    engine::Ref<engine::ui::Image> Image_Mark;
    engine::Ref<engine::GameObject> Complete, ImmediComplete, Search, Lock;

    /// (Re)draws the card for a world; the window calls it on every model broadcast and tab
    /// switch.
    void SetSearchInfo(SearchInfo info);
    const std::optional<SearchInfo>& Info() const { return _info; }
    bool IsSearching() const { return _isSearching; }
    int32_t SearchTime() const { return _searchTime; }
    const std::vector<int32_t>& HeroIDList() const { return _heroIDList; }

    void OnClickSearch();
    void OnClickLock();
    void OnClickComplete();
    void OnClickImmediComplete();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    enum class Face
    {
        Locked,
        Idle,
        Running,
        Finished
    };
    void ShowFace(Face face);
    void SetStatus(const char* key, int colour);
    void ShowFinished();
    bool IsWorld(int32_t id) const;

    std::optional<SearchInfo> _info;
    bool _isSearching = false;
    int32_t _searchTime = 0;
    float _deltaTime = 0.0f;
    std::vector<int32_t> _heroIDList;
};
