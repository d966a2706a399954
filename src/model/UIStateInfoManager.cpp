/*
 * Works on one map in a single shared instance, so a value set by one caller is seen by the next.
 */
#include "model/UIStateInfoManager.h"

UIStateInfoManager& UIStateInfoManager::Instance()
{
    static UIStateInfoManager instance;
    return instance;
}

bool UIStateInfoManager::ContainsKey(Key key) const
{
    return _infoDic.find(key) != _infoDic.end();
}

void UIStateInfoManager::SetInfo(Key key, engine::Payload value)
{
    _infoDic[key] = std::move(value);
}

engine::Payload UIStateInfoManager::GetInfo(Key key) const
{
    const auto it = _infoDic.find(key);
    // Looks up with find, since operator[] would insert the key and make ContainsKey true.
    return it == _infoDic.end() ? engine::Payload() : it->second;
}

void UIStateInfoManager::Remove(Key key)
{
    _infoDic.erase(key);
}

void UIStateInfoManager::Clear()
{
    _infoDic.clear();
}
