/*
 * Base for skill panels that are either open or locked: the derived class passes its kind to the
 * constructor and supplies the drawing.
 */
#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Data_Skill_Valkyrie;

/// The leader or passive skill panel: `Normal` when her awakening has opened the skill, else
/// `Lock`.
class UICharacterInfo_Skill_LockedPanel : public UIBase
{
public:
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Lock;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    explicit UICharacterInfo_Skill_LockedPanel(bool leader) : _leader(leader) {}
    void AwakeImpl() override;
    void AddMessageListener() override;
    // Runs after `Normal` is shown; the skill can be null and is only lent for the call.
    virtual void DrawOpen(const Data_Skill_Valkyrie* skill) = 0;
    virtual void DrawLocked() {}

private:
    void Draw();

    const bool _leader;
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    // True until a message has led to a redraw.
    bool _firstMessage = true;
};
