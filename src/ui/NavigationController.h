#pragma once
// Moves the player to a content screen named by a navigation target.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EnumDictionary.h"
#include "core/MessageListener.h"
#include "core/Type_Contents.h"
#include "core/Type_Navigation.h"
#include "ui/NavigationTabs.h"

class Data_Character_Valkyrie;
class Data_User;
struct Msg_DeliveryData;

/// Takes requests (Call_Navigation_Goto, Call_Navigation_GotoUnlockContents,
/// Call_Navigation_GotoTutorial), checks whether the move is allowed, raises the transition
/// curtain and sends the target's message list: in the lobby scene at once, from any other
/// scene after the lobby scene has loaded. The curtain falls when the target's window has
/// shown. One instance lives on the persistent root for the whole run.
class NavigationController : public MessageListener
{
public:
    static constexpr const char* CheckNameNewYearStageList = "NewYearStageList";

    /// One entry of the navigation table.
    class NavigationInfo
    {
    public:
        explicit NavigationInfo(std::string windowName, Type_Contents lockCheckContents = Type_Contents::None)
            : WindowName(std::move(windowName)), LockCheckContents(lockCheckContents)
        {
        }

        void AddMessage(MessageID messageID, engine::Payload data);
        /// Replaces the payload of the first record carrying `messageID`: an entry itself, or
        /// the record inside it, or the record inside that one. The change stays in the table.
        void SetMessage(MessageID messageID, engine::Payload data);
        void SetShowCheckUIName(std::string name) { _showCheckUIName = std::move(name); }
        /// The window whose Event_UI_Showed ends the curtain; empty: the move has no curtain.
        const std::string& ShowCheckUIName() const { return _showCheckUIName; }

        /// The name the already-there rule compares with the current window.
        std::string WindowName;
        Type_Contents LockCheckContents;
        std::vector<std::shared_ptr<Msg_DeliveryData>> AddMessageInfos;

    private:
        std::string _showCheckUIName;
    };

    using Table = Tessik::EnumDictionary<Type_Navigation, std::shared_ptr<NavigationInfo>>;

    /// The navigation table as the controller builds it once on creation.
    static Table BuildNavigationTable();

    /// The entry of a target, or null.
    const NavigationInfo* GetNavigationInfo(Type_Navigation navigation) const;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Where the tutorial of every unlock request is reported for analytics
    /// (GameAnalyticsManager's DesignEvent_Tutorial); nothing is reported until one is set.
    /// Null removes it.
    using DesignEventTutorial = std::function<void(int32_t tutorialID)>;
    static void SetDesignEventTutorial(DesignEventTutorial report);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    static void SetNavigationInfo(Table& table, Type_Navigation navigation, const std::string& uiName,
                                  const std::string& checkUIName, bool nickName, Type_Contents lockCheckContents);
    static void AddNavigationInfo(Table& table, Type_Navigation navigation, MessageID messageID,
                                  engine::Payload data);

    /// The target of a request payload; nothing (after one error line) for an unknown value.
    std::optional<std::pair<Type_Navigation, int32_t>> ReadTarget(const engine::Payload& data);
    void Refuse(bool curtainUp);

    void ShowChangeAction(Type_Navigation navigation, MessageID messageID, engine::Payload data);
    bool IsMoveEnable(Type_Navigation navigation);
    void Goto();
    void Goto(Type_Navigation navigation, int32_t value);
    bool CheckWorldLimit(int32_t id);
    void SendMessageInfo();

    void Toast(const std::string& textKey);
    void ToastContentLock(Type_Contents content);
    bool IsWorldTableBlocked(int32_t worldID);
    std::shared_ptr<Data_Character_Valkyrie> HeroineFor(int32_t id);

    bool _messageInfoSend = true;
    std::string _currentSceneName;
    std::string _preUIName;
    std::string _currentUIName;
    MessageID _messageID = MessageID::None;
    engine::Payload _messageData;
    std::shared_ptr<Data_User> _userData;
    std::vector<std::pair<MessageID, engine::Payload>> _messageInfos; // insertion order
    UICharacterInfoTap _valkyrieInfoTap = UICharacterInfoTap::None;
    std::shared_ptr<NavigationInfo> _currentNavigationInfo;
    Table _navigationeInfos;
};
