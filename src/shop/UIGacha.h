#pragma once
// The summon screen "UIGacha".

#include <cstdint>
#include <memory>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "model/EventController.h"
#include "ui/UIBase.h"
#include "ui/UICommonGachaCharacterProduction.h"

namespace engine
{
class GameObject;
}
class Gacha;

#define GC_LIST_UIGacha_Type_Gacha(X) X(Single, 0) X(Multi, 1) X(Free, 2)

/// Turns the summon messages of the banners, the banner list and the lobby tutorial into
/// server requests and presents a result: the production animation, the introduction of each
/// heroine, the reveal popup "UIGachaReward" and, at most once a day, the review prompt.
/// A paid summon turns the request queue's own error dialog off so that its shortfall
/// reaches this screen; every reply, and the screen's destruction, turns it on again.
class UIGacha : public UIBase
{
public:
    GC_NESTED_ENUM(Type_Gacha, GC_LIST_UIGacha_Type_Gacha);

    engine::Ref<Gacha> TestGacha;
    engine::Ref<UICommonGachaCharacterProduction> GachaReward;
    engine::Ref<engine::GameObject> UI;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void SetGachaProduction(Gacha* gacha);
    void RequestGacha(int32_t id, Type_Gacha type);
    void ResponseGachaPachet(const std::vector<int32_t>& gacha_hero_ids);

    bool IsPresenting() const { return _presenting; }
    bool IsEvaluation() const { return _isEvaluation; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void SetErrorPopupEnable(bool enable);
    void StartPresentation(const std::vector<int32_t>& ids, bool forced);
    void OnProductionEnd(const std::vector<int32_t>& ids, bool forced);
    void OnIntroductionEnd(std::shared_ptr<std::vector<UICommonGachaCharacterProduction::CharInfo>> reveal);
    void BackToIdle();
    void OnNetError(const engine::Payload& data);
    void ShowProduction(bool shown);

    bool _isEvaluation = false;
    std::vector<int32_t> _newValkyries;
    bool _presenting = false;
    // The request queue's error dialog was turned off by a paid summon and not on again.
    bool _errorPopupOff = false;
    std::vector<EventController::GameEventInfo> _gameEvents;
};
