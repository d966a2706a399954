// The graphs' effect operations: effects at units' bones and at formation slots.

#include <gtest/gtest.h>

#include "battle/BattleCharacterSpine.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "records/Msg_BattleFX.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;
using Target = BoltMacro_Data_Target;

// Runs the effect operations on a graph object without events and reads back the spawn requests
// that a message recorder caught. Requests are queued, so each test calls the operations first,
// runs one frame and then looks at what arrived.
constexpr std::string_view NoGraph = R"({"format": 1, "events": {}})";

// The using declaration makes the slot lookup callable from a test, so the expected position comes
// from the same calculation the operation uses.
class SlotProbe : public BoltMacro_Func_Skill
{
public:
    using BoltMacro_Func::GetSlotPos;
};

class FuncFxTest : public SkillGraphTest
{
protected:
    // Keeps the order of recording, which lets the tests match the first spawn with the first
    // call.
    std::vector<std::shared_ptr<Msg_BattleFX>> Spawns() const
    {
        std::vector<std::shared_ptr<Msg_BattleFX>> out;
        for (const auto& message : recorder->Messages())
            if (message.id == ID::Call_Battle_SpawnFx)
                out.push_back(message.data.As<Msg_BattleFX>());
        return out;
    }
};

TEST_F(FuncFxTest, ASlotEffectSitsAtTheSlotANudgeNearerTheViewerNextFrame)
{
    BattleCharacter* own = Heroine(30);
    auto* func = GraphObject<SlotProbe>(NoGraph, own, Registry({own}));
    Record({ID::Call_Battle_SpawnFx});
    func->Play_FX_Slot(true, 1, 2, 5, "fx_slot");
    func->Play_FX_Slot(true, 1, 2, 0, "fx_slot");
    EXPECT_TRUE(Spawns().empty()); // delivered on the next frame
    RunFrames(1);
    const auto spawns = Spawns();
    ASSERT_EQ(spawns.size(), 2u);
    const engine::Vector3 slot = func->GetSlotPos(true, 1, 2);
    EXPECT_EQ(spawns[0]->FXName, "fx_slot");
    EXPECT_FLOAT_EQ(spawns[0]->Position.x, slot.x);
    EXPECT_FLOAT_EQ(spawns[0]->Position.y, slot.y);
    EXPECT_FLOAT_EQ(spawns[0]->Position.z, slot.z - 0.01f);
    EXPECT_EQ(spawns[0]->Position, spawns[1]->Position); // the height changes nothing
    EXPECT_TRUE(spawns[0]->AutoDestroy);
}

TEST_F(FuncFxTest, AUnitEffectPlaysAtEachUnitsBoneOffsetInPixels)
{
    BattleCharacter* a = Heroine(30);
    BattleCharacter* b = Heroine(30);
    // Three units apart in x, so an effect placed at the wrong unit would miss its expected
    // position.
    b->GameObject().Transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    auto* func = GraphObject(NoGraph, a);
    Record({ID::Call_Battle_SpawnFx});
    const auto list = std::make_shared<Target>(std::vector<BattleCharacter*>{a, b});
    EXPECT_EQ(func->Play_FX(list, 50, -100, "fx_bone", Type_CharacterBone::Fix_Body), list);
    // A null list comes back as null and adds no request, which is why two spawns are expected and
    // not three.
    EXPECT_EQ(func->Play_FX(nullptr, 0, 0, "fx_bone", Type_CharacterBone::Fix_Body), nullptr);
    RunFrames(1);
    const auto spawns = Spawns();
    ASSERT_EQ(spawns.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        auto* unit = dynamic_cast<BattleCharacterSpine*>(i == 0 ? a : b);
        const engine::Vector3 bone = unit->GetBoneWorldPosition("Fix_Body");
        // Offsets are given in pixels, 100 to a world unit: 50 becomes +0.5 in x and -100 becomes
        // -1.0 in y.
        EXPECT_NEAR(spawns[i]->Position.x, bone.x + 0.5f, 1e-4f) << i;
        EXPECT_NEAR(spawns[i]->Position.y, bone.y - 1.0f, 1e-4f) << i;
    }
}

} // namespace
