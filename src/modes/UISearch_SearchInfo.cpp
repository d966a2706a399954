/*
 * Shows a world's search details and animates the party's income over three gauges of 100 percent
 * each. Event_Search_Enter stores the world and draws it with empty gauges; SetIcomePercent then
 * turns a party's power into a percent, plans the gauge moves and plays them one after another.
 * The last percent is kept, since the next plan depends on whether the value rises or falls.
 * Percent, GaugeSteps and SearchTimeText use nothing but their arguments.
 */
#include "modes/UISearch_SearchInfo.h"

#include <algorithm>
#include <cmath>

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/TutorialDataManager.h"
#include "stage/UIBattleStaistics_TeamInfo.h"
#include "ui/kit/Helpers.h"
#include "modes/SearchUi.h"
#include "net/Packet_WorldSearchStart.h"
#include "resources/ResourceLoad.h"
#include "stage/UIBattleStistics.h"
#include "tables/Table_World.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "modes/UISearch.h"
#include "modes/UISearch_Button_SearchMember.h"
#include "modes/UISearch_Portrait_ListItem.h"

using namespace search_ui;
using Info = UISearch_Portrait_ListItem::Info;
using MemberState = UISearch_Button_SearchMember::MemberState;

// Power is checked first, so an empty party gives 0 even in a world without a recommended power. A
// power of 1001 against 1000 is 100.1 and becomes 101.
int32_t UISearch_SearchInfo::Percent(int32_t power, int32_t recommended)
{
    if (power <= 0)
        return 0;
    if (recommended <= 0)
        return MaxPercent;
    const float ratio = static_cast<float>(power) / static_cast<float>(recommended) * 100.0f;
    const float ceiled = std::ceil(ratio);
    // Compared as a float before the cast, because a huge ratio would not fit into int32_t.
    return ceiled >= static_cast<float>(MaxPercent) ? MaxPercent : static_cast<int32_t>(ceiled);
}

// Rising moves fill the lower gauges first, falling ones empty the upper gauges first. From 0 to
// 250 with empty gauges: gauge 0 to 1, gauge 1 to 1, gauge 2 to 0.5. From 250 to 120 with fills 1,
// 1, 0.5: gauge 2 to 0, then gauge 1 to 0.2.
std::vector<UISearch_SearchInfo::GaugeStep> UISearch_SearchInfo::GaugeSteps(int32_t previous, int32_t percent,
                                                                            const std::array<float, 3>& fills)
{
    std::vector<GaugeStep> steps;
    // Each move starts where the one before it left its gauge; a gauge already at the
    // target is not moved.
    std::array<float, 3> at = fills;
    const auto ifNeeded = [&](int gauge, float target)
    {
        if (at[static_cast<size_t>(gauge)] != target)
        {
            steps.emplace_back(gauge, target);
            at[static_cast<size_t>(gauge)] = target;
        }
    };
    // Used for the partly filled gauge, whose move is added without comparing fills.
    const auto always = [&](int gauge, float target)
    {
        steps.emplace_back(gauge, target);
        at[static_cast<size_t>(gauge)] = target;
    };
    // An unchanged percent counts as falling.
    const bool down = previous >= percent;
    // The remainder is 0 at 100, 200 and 300, so those values have branches of their own that fill
    // the gauge to 1.
    const float f = static_cast<float>(percent % 100) / 100.0f;
    if (percent <= 0)
    {
        ifNeeded(2, 0);
        ifNeeded(1, 0);
        ifNeeded(0, 0);
    }
    else if (percent < 100)
    {
        if (down)
        {
            ifNeeded(2, 0);
            ifNeeded(1, 0);
        }
        always(0, f);
    }
    else if (percent == 100)
    {
        if (down)
        {
            ifNeeded(2, 0);
            ifNeeded(1, 0);
        }
        ifNeeded(0, 1);
    }
    else if (percent < 200)
    {
        if (down)
            ifNeeded(2, 0);
        else
            ifNeeded(0, 1);
        always(1, f);
    }
    else if (percent == 200)
    {
        if (down)
            ifNeeded(2, 0);
        else
            ifNeeded(0, 1);
        ifNeeded(1, 1);
    }
    else if (percent < 300)
    {
        if (!down)
        {
            ifNeeded(0, 1);
            ifNeeded(1, 1);
        }
        always(2, f);
    }
    else
    {
        ifNeeded(0, 1);
        ifNeeded(1, 1);
        ifNeeded(2, 1);
    }
    return steps;
}

// From 60 minutes on the text is split into hours and minutes: 59 stays 59 minutes, 60 gives 1 and
// 0, 90 gives 1 and 30.
std::string UISearch_SearchInfo::SearchTimeText(int32_t minutes)
{
    const std::string time = minutes < 60
                                 ? kit::Format("ui_time_type1_min", minutes)
                                 : kit::Format("ui_time_hour_min", minutes / 60, minutes % 60);
    return Text("ui_searchtime") + " : " + time;
}

void UISearch_SearchInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Search_Enter);
}

// Stops the running animation so that it doesn't go on driving the gauges after this object is
// gone.
void UISearch_SearchInfo::OnDestroyImpl()
{
    if (_gauges)
        _gauges->Kill();
    UIBase::OnDestroyImpl();
}

void UISearch_SearchInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Search_Enter)
        return;
    if (auto world = data.As<const Table_World>())
    {
        _world = std::move(world);
        DrawWorld(*_world);
    }
}

engine::ui::Image* UISearch_SearchInfo::Gauge(int index) const
{
    switch (index)
    {
    case 0:
        return ImageUnder100.Get();
    case 1:
        return ImageUnder200.Get();
    default:
        return ImageUnder300.Get();
    }
}

void UISearch_SearchInfo::DrawWorld(const Table_World& world)
{
    SetText(ReconmmanPower, Text("ui_recommended_power") + " : " +
                                UIBattleStaistics_TeamInfo::PowerText(world.local_attackpoint));
    SetText(IncomePercent, Text("ui_incomepercent") + " :  0%");
    SetText(WorldName, Text(world.local_name));
    if (Image_Background)
        ui_sprite::Apply(*Image_Background, ResourceLoad::GetUIResourceImage(world.info_background));
    SetText(SearchTime, SearchTimeText(world.local_search_time));
    // Set directly, without animation; a gauge that isn't assigned is skipped.
    for (int i = 0; i < 3; ++i)
        if (auto* gauge = Gauge(i))
            gauge->SetFillAmount(0);
}

void UISearch_SearchInfo::SetIcomePercent(int32_t power)
{
    // Without a world the recommended power is 0, so any positive power reads as 300.
    const int32_t percent = Percent(power, _world ? _world->local_attackpoint : 0);
    SetText(IncomePercent, Text("ui_incomepercent") + " : " + std::to_string(percent) + " %");

    // The old animation is stopped before the fills are read, so the new moves start from what is
    // on screen and two sequences never drive the same gauge.
    if (_gauges)
        _gauges->Kill();
    std::array<float, 3> fills{};
    for (int i = 0; i < 3; ++i)
        if (const auto* gauge = Gauge(i))
            fills[static_cast<size_t>(i)] = gauge->FillAmount();
    auto sequence = engine::tween::CreateSequence();
    for (const auto& [index, target] : GaugeSteps(_prePercent, percent, fills))
    {
        engine::Ref<engine::ui::Image> gauge(Gauge(index));
        if (!gauge)
            continue;
        // The lambdas hold their own reference and test it on each use, since the image may be
        // gone while the tween is still running.
        auto step = engine::tween::To([gauge] { return gauge ? gauge->FillAmount() : 0.0f; },
                                      [gauge](float v)
                                      {
                                          if (gauge)
                                              gauge->SetFillAmount(v);
                                      },
                                      target, GaugeStepSeconds);
        step.SetEase(engine::tween::Ease::OutQuad);
        step.SetTarget(&gauge->GameObject());
        // Appended steps run in turn at half a second each, so three moves take 1.5 seconds.
        sequence.Append(step);
    }
    _gauges = sequence;

    // Updated only after GaugeSteps has used the old value, and before the message, so a receiver
    // that asks CurrentPercent gets the percent being announced.
    _prePercent = percent;
    SendMessageImmediate(MessageID::Event_Search_Percent, percent);
}
