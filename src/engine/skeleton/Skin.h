#pragma once
// A skin: which attachment each slot shows.

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine::skeleton
{

/// A named set of attachments by slot name. Skins can be combined: AddSkin copies another
/// skin's attachments over this one's, as a figure made of several parts does.
class Skin
{
public:
    Skin() = default;
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetAttachment(std::string slot, std::string attachment) { _attachments[std::move(slot)] = std::move(attachment); }
    /// The attachment for `slot`, or null.
    const std::string* GetAttachment(std::string_view slot) const
    {
        auto it = _attachments.find(slot);
        return it == _attachments.end() ? nullptr : &it->second;
    }
    void AddSkin(const Skin& other)
    {
        for (const auto& [slot, attachment] : other._attachments)
            _attachments[slot] = attachment;
    }
    const std::map<std::string, std::string, std::less<>>& Attachments() const { return _attachments; }

private:
    std::string _name;
    std::map<std::string, std::string, std::less<>> _attachments;
};

} // namespace engine::skeleton
