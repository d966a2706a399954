#pragma once
// The one-message buttons of the top bar and of many screens.

#include <memory>

#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Table_Skill_info;

/// Shows the large menu; off while the lobby customisation screen is shown.
class UICommonGlobal_Button_Menu : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsOn() const { return _enable; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    bool _enable = true;
};

/// Opens the monthly reward popup.
class UICommonGlobal_Button_MonthyReward : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the settings popup.
class UICommonGlobal_Button_Option : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens help at `HelpIndex`; every help button on screen takes Call_Help_Index_Change.
class UICommonHelpButton : public UIButtonBase
{
public:
    int32_t HelpIndex = 1;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// Explains the status conditions of a skill; shown only for skills that have an explanation.
class UICommonAbnormalStateButton : public UIButtonBase
{
public:
    void SetConditionInfo(std::shared_ptr<const Table_Skill_info> table);

protected:
    void OnClickImpl() override;

private:
    bool HasExplanation() const;
    std::shared_ptr<const Table_Skill_info> _info;
};

/// The common screen background: always the plain version.
class UICommonBack : public MessageListener
{
public:
    engine::Ref<engine::GameObject> BlurBack;
    engine::Ref<engine::GameObject> NormalBack;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// Closes the current window.
class UICommonBack_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
