#pragma once
// The list of test accounts for running several accounts from a development machine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Test accounts (name, level, device id). In the game itself the manager's operations do
/// nothing: nothing creates its list, and where the list is kept and how it is edited on a
/// development machine is left to that machine's tools.
class EditorGameAccountManager
{
public:
    struct Info
    {
        bool Selection = false;
        std::string Name;
        int32_t Level = 0;
        std::string DeviceID;
    };
    using InfoPtr = std::shared_ptr<Info>;

    /// The entries of the list; an entry is the same entry only as the same object.
    class InfoController
    {
    public:
        /// Draws the number of a new device id, in [0, 999999]; the engine's random source
        /// unless replaced (tests).
        using Draw = std::function<int32_t()>;

        std::vector<InfoPtr> Infos;

        /// Appends an entry with an empty name and a new device id "A" + eight digits. A
        /// number already taken is drawn again, so that no two entries share a device id.
        void AddNew();
        /// Names the first entry of the device id, appending one for it when there is none.
        void SetName(std::string_view name, std::string_view deviceID);
        /// Sets the level of the first entry of the device id; nothing when there is none.
        void SetLevel(int32_t level, std::string_view deviceID);
        /// Selects exactly `info`.
        void Select(const InfoPtr& info);
        void Delete(const InfoPtr& info);
        void SetDraw(Draw draw) { _draw = std::move(draw); }

    private:
        Draw _draw;
    };

    static EditorGameAccountManager& Instance();

    // Without effect in the game.
    void Init() {}
    void Load() {}
    void Select(const InfoPtr&) {}
    void AddNew() {}
    void SetName(std::string_view, std::string_view) {}
    void SetLevel(int32_t, std::string_view) {}
    void Delete(const InfoPtr&) {}
    void Save() {}

    InfoController* Data() { return _infoController.get(); }
    /// The device id of the first selected entry, else of the first entry; empty when there
    /// is no list or no entry.
    std::string GetSelectedDeviceID() const;

private:
    std::unique_ptr<InfoController> _infoController;
};
