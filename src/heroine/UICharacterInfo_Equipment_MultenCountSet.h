#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The count popup: offers its five counts to the toggles, keeps the one chosen, and on its
/// click starts the run with that count and closes.
class UICharacterInfo_Equipment_MultenCountSet : public UIButtonBase
{
public:
    /// The attempts offered, by toggle index.
    static constexpr std::array<int32_t, 5> Counts{3, 5, 10, 15, 30};

    engine::Ref<engine::ui::Text> TitleText;
    engine::Ref<engine::ui::Text> HistoryText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t SelectedCount() const;

protected:
    void AddMessageListener() override;
    /// The offer goes out once every toggle of the template listens.
    void Start() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<std::map<int32_t, int32_t>> _setNum = std::make_shared<std::map<int32_t, int32_t>>();
    int32_t _selectIndex = 0;
};
